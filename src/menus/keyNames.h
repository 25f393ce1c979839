#ifndef VORK_MENUS_KEYNAMES_H
#define VORK_MENUS_KEYNAMES_H

#include <string>

// Display names of the library's key codes, spelled like its KEY_ constants:
// entry k names the constant whose value is k; 0 is "(none)", 127 "KEY_MAX".
const int keyNameCount = 128;
extern const char* key_names[keyNameCount];

// The name of a key code, "(none)" for a code outside the table (only a
// hand-edited settings file can hold one).
const char* keyName(int code);

// The same without the constant's "KEY_" prefix, as the battle shows a key
// to the player: "TAB", "F10", "ESC".
const char* playerKeyName(int code);

struct padSource;

// A pad input as the player knows it on an Xbox-style pad as Linux numbers
// it: "A", "RB", "LT", "Left stick up", "D-pad left"; other numbers as
// "Button 9" or "Axis 8+"; "(none)".
std::string padName(const padSource& s);

#endif
