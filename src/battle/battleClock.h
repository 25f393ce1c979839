#ifndef VORK_BATTLE_BATTLECLOCK_H
#define VORK_BATTLE_BATTLECLOCK_H

// The battle timer: the library calls back once a logic frame (at the game
// speed chosen) and the ticks add up here until the top level takes them for
// a pass. The library needs a plain function for its callback, so the count
// is the one piece of state this module keeps for the whole program. The
// battle itself never looks at it: each pass is handed the ticks it takes.
class battleClock {
public:
    // Starts the timer at a game speed in per cent, or sets the speed of the
    // running one. False when the library has no timer to give (SYSTEM_NONE).
    static bool install(int speedPercent);
    static void remove();
    static bool installed();

    // The ticks due since the last take, which are then gone.
    static int take();
    // Throws the ticks due away, so the next pass waits for a fresh one.
    static void drop();
    // The ticks due, left where they are.
    static int due();
    // Rests until a tick is due; returns at once when no timer runs.
    static void rest();
    // What the timer does once a logic frame; for the tests and benches.
    static void tick();
};

#endif
