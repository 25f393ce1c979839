/*
 * Counts timer ticks in one atomic counter that the library's callback raises and the game's
 * passes take, drop or wait on. rest waits only once install has succeeded, and tick raises the
 * count by hand.
 */
#include "battle/battleClock.h"

#include <allegro.h>

#include <atomic>

#include "units/logicRate.h"

namespace {

std::atomic<int> ticksDue(0);
bool running = false;

void onTick() { ticksDue += 1; }
END_OF_FUNCTION(onTick)

}  // namespace

bool battleClock::install(int speedPercent) {
    if (!system_driver || system_driver->id == SYSTEM_NONE) return false;
    LOCK_VARIABLE(ticksDue);
    LOCK_FUNCTION(onTick);
    // Installing the same callback again only sets its speed.
    if (install_int_ex(onTick, logicTimerPeriod(speedPercent)) != 0) return false;
    running = true;
    return true;
}

void battleClock::remove() {
    if (running) remove_int(onTick);
    running = false;
}

bool battleClock::installed() { return running; }

// exchange reads and clears in one step, so a tick that arrives between the two is never lost.
int battleClock::take() { return ticksDue.exchange(0); }

void battleClock::drop() { ticksDue = 0; }

int battleClock::due() { return ticksDue; }

void battleClock::rest() {
    if (!running) return;
    while (ticksDue <= 0) ::rest(1);
}

void battleClock::tick() { onTick(); }
