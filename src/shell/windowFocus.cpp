#include "shell/windowFocus.h"

#include <allegro.h>

#include <atomic>

namespace {

// Written by the library's input thread, read by the game's.
std::atomic<bool> focused(true);
std::atomic<bool> lossPending(false);

void onSwitchOut() { windowFocus::switchedOut(); }
END_OF_STATIC_FUNCTION(onSwitchOut)
void onSwitchIn() { windowFocus::switchedIn(); }
END_OF_STATIC_FUNCTION(onSwitchIn)

}  // namespace

bool windowFocus::watch() {
    if (!system_driver || system_driver->id == SYSTEM_NONE) return false;
    // Installing twice would call us twice; the library has only eight slots.
    remove_display_switch_callback(onSwitchOut);
    remove_display_switch_callback(onSwitchIn);
    const bool out = set_display_switch_callback(SWITCH_OUT, onSwitchOut) == 0;
    const bool in = set_display_switch_callback(SWITCH_IN, onSwitchIn) == 0;
    return out && in;
}

bool windowFocus::has() { return focused; }

bool windowFocus::takeLoss() { return lossPending.exchange(false); }

void windowFocus::switchedOut() {
    focused = false;
    lossPending = true;
}

void windowFocus::switchedIn() { focused = true; }
