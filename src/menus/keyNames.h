#ifndef VORK_MENUS_KEYNAMES_H
#define VORK_MENUS_KEYNAMES_H

// Display names of the library's key codes, spelled like its KEY_ constants:
// entry k names the constant whose value is k; 0 is "(none)", 127 "KEY_MAX".
const int keyNameCount = 128;
extern const char* key_names[keyNameCount];

// The name of a key code, "(none)" for a code outside the table (only a
// hand-edited settings file can hold one).
const char* keyName(int code);

#endif
