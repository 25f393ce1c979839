#include "input/closeButton.h"

#include <allegro.h>
#include <signal.h>

#include <atomic>

namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> closeRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the close flag must be safe to set from a signal handler");

void onClose() { closeRequested = true; }

void onSignal(int) { closeRequested = true; }

void takeSignal(int number) {
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on; the game notices the flag when it next looks.
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

}  // namespace

void closeButton::install() {
    set_close_button_callback(onClose);
    takeSignal(SIGTERM);
    takeSignal(SIGINT);
    takeSignal(SIGHUP);
}

bool closeButton::pressed() { return closeRequested; }

void closeButton::press() { onClose(); }

void closeButton::release() { closeRequested = false; }
