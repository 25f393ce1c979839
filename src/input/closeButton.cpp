#include "input/closeButton.h"

#include <allegro.h>

#include <atomic>

namespace {

std::atomic<bool> closeRequested{false};

void onClose() { closeRequested = true; }

}  // namespace

void closeButton::install() { set_close_button_callback(onClose); }

bool closeButton::pressed() { return closeRequested; }

void closeButton::press() { onClose(); }

void closeButton::release() { closeRequested = false; }
