// The player's input as a test writes it: the test sets which slots are
// down and how far the aim moves, and every poll of the battle turns that
// into a snapshot through the same edges the devices use.
#ifndef VORK_TESTS_SCRIPTEDINPUT_H
#define VORK_TESTS_SCRIPTEDINPUT_H

#include <cstdint>
#include <vector>

#include "input/inputEdges.h"
#include "input/inputSnapshot.h"
#include "input/inputSource.h"

class scriptedInput : public inputSource {
public:
    void hold(int slot, bool down = true) {
        if (down)
            levels = static_cast<uint16_t>(levels | inputSnapshot::bit(slot));
        else
            levels = static_cast<uint16_t>(levels & ~inputSnapshot::bit(slot));
    }
    void letGo(int slot) { hold(slot, false); }
    void letGoAll() { levels = 0; }
    // The mouse buttons as bits: 1 left, 2 right, 4 middle.
    void buttons(int bits) {
        for (int b = 0; b < 3; ++b) hold(slotMouseLeft + b, (bits >> b) & 1);
    }
    // The aim movement of every following poll.
    void aim(int x, int y) {
        aimX = x;
        aimY = y;
    }
    // The mute key goes down in the next poll.
    void pressMute() { mutePending = true; }

    inputSnapshot poll(bool newFrame) override {
        muteNow = mutePending;
        mutePending = false;
        return edges.next(levels, aimX, aimY, newFrame);
    }
    bool mutePressed() override { return muteNow; }

private:
    inputEdges edges;
    uint16_t levels = 0;
    int aimX = 0, aimY = 0;
    bool mutePending = false;
    bool muteNow = false;
};

// Snapshots handed over as they were stored, one a poll; nothing once they run out.
class replayedInput : public inputSource {
public:
    explicit replayedInput(std::vector<inputSnapshot> frames) : frames(std::move(frames)) {}
    inputSnapshot poll(bool) override { return next < frames.size() ? frames[next++] : inputSnapshot(); }

private:
    std::vector<inputSnapshot> frames;
    size_t next = 0;
};

#endif
