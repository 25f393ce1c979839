#ifndef VORK_INPUT_INPUTSOURCE_H
#define VORK_INPUT_INPUTSOURCE_H

#include "input/inputSnapshot.h"

// Where the battle takes its input from, once per pass: the devices, or a
// script (tests, and later a stored run).
class inputSource {
public:
    virtual ~inputSource() = default;
    // The snapshot of one pass; newFrame when a logic frame follows the poll,
    // which ends the span that `pressed` gathers over.
    virtual inputSnapshot poll(bool newFrame) = 0;
    // Whether the last poll saw the sound's mute key go down.
    virtual bool mutePressed() { return false; }
    // Whether the last poll saw the help key go down: the battle then shows
    // the how-to-play page and stands still under it.
    virtual bool helpPressed() { return false; }
    // Asked in place of a poll while the page is up: true once the player
    // has closed it. Nothing of it reaches the next poll's snapshot.
    virtual bool helpClosed() { return true; }
    // A stored run: its snapshots carry the pass flags (passNoFrame,
    // passFocusLost), which then stand in for the timer and the window.
    virtual bool storedPasses() const { return false; }
    // Whether the coming pass runs a logic frame; live sources follow the timer.
    virtual bool frameDue(bool timerTicked) { return timerTicked; }
};

#endif
