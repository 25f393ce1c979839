/*
 * Turns key codes and pad inputs into the names the menus show. keyName looks a code up in a table
 * of the library's key names, and any code outside that table gets its first entry, "(none)".
 * playerKeyName shows the same name without its "KEY_" prefix. padName gives pad buttons and axis
 * ends a readable name from two small tables, or a numbered name for inputs past the ends of those
 * tables. Nothing here holds state beyond the constant tables.
 */
#include "menus/keyNames.h"

#include <cstring>

#include "input/padBindings.h"

// A name's position is the key code it stands for, so inserting or dropping an entry would shift
// the name of every later code.
const char* key_names[keyNameCount] = {
    "(none)",              // 0
    "KEY_A",               // 1
    "KEY_B",               // 2
    "KEY_C",               // 3
    "KEY_D",               // 4
    "KEY_E",               // 5
    "KEY_F",               // 6
    "KEY_G",               // 7
    "KEY_H",               // 8
    "KEY_I",               // 9
    "KEY_J",               // 10
    "KEY_K",               // 11
    "KEY_L",               // 12
    "KEY_M",               // 13
    "KEY_N",               // 14
    "KEY_O",               // 15
    "KEY_P",               // 16
    "KEY_Q",               // 17
    "KEY_R",               // 18
    "KEY_S",               // 19
    "KEY_T",               // 20
    "KEY_U",               // 21
    "KEY_V",               // 22
    "KEY_W",               // 23
    "KEY_X",               // 24
    "KEY_Y",               // 25
    "KEY_Z",               // 26
    "KEY_0",               // 27
    "KEY_1",               // 28
    "KEY_2",               // 29
    "KEY_3",               // 30
    "KEY_4",               // 31
    "KEY_5",               // 32
    "KEY_6",               // 33
    "KEY_7",               // 34
    "KEY_8",               // 35
    "KEY_9",               // 36
    "KEY_0_PAD",           // 37
    "KEY_1_PAD",           // 38
    "KEY_2_PAD",           // 39
    "KEY_3_PAD",           // 40
    "KEY_4_PAD",           // 41
    "KEY_5_PAD",           // 42
    "KEY_6_PAD",           // 43
    "KEY_7_PAD",           // 44
    "KEY_8_PAD",           // 45
    "KEY_9_PAD",           // 46
    "KEY_F1",              // 47
    "KEY_F2",              // 48
    "KEY_F3",              // 49
    "KEY_F4",              // 50
    "KEY_F5",              // 51
    "KEY_F6",              // 52
    "KEY_F7",              // 53
    "KEY_F8",              // 54
    "KEY_F9",              // 55
    "KEY_F10",             // 56
    "KEY_F11",             // 57
    "KEY_F12",             // 58
    "KEY_ESC",             // 59
    "KEY_TILDE",           // 60
    "KEY_MINUS",           // 61
    "KEY_EQUALS",          // 62
    "KEY_BACKSPACE",       // 63
    "KEY_TAB",             // 64
    "KEY_OPENBRACE",       // 65
    "KEY_CLOSEBRACE",      // 66
    "KEY_ENTER",           // 67
    "KEY_COLON",           // 68
    "KEY_QUOTE",           // 69
    "KEY_BACKSLASH",       // 70
    "KEY_BACKSLASH2",      // 71
    "KEY_COMMA",           // 72
    "KEY_STOP",            // 73
    "KEY_SLASH",           // 74
    "KEY_SPACE",           // 75
    "KEY_INSERT",          // 76
    "KEY_DEL",             // 77
    "KEY_HOME",            // 78
    "KEY_END",             // 79
    "KEY_PGUP",            // 80
    "KEY_PGDN",            // 81
    "KEY_LEFT",            // 82
    "KEY_RIGHT",           // 83
    "KEY_UP",              // 84
    "KEY_DOWN",            // 85
    "KEY_SLASH_PAD",       // 86
    "KEY_ASTERISK",        // 87
    "KEY_MINUS_PAD",       // 88
    "KEY_PLUS_PAD",        // 89
    "KEY_DEL_PAD",         // 90
    "KEY_ENTER_PAD",       // 91
    "KEY_PRTSCR",          // 92
    "KEY_PAUSE",           // 93
    "KEY_ABNT_C1",         // 94
    "KEY_YEN",             // 95
    "KEY_KANA",            // 96
    "KEY_CONVERT",         // 97
    "KEY_NOCONVERT",       // 98
    "KEY_AT",              // 99
    "KEY_CIRCUMFLEX",      // 100
    "KEY_COLON2",          // 101
    "KEY_KANJI",           // 102
    "KEY_EQUALS_PAD",      // 103
    "KEY_BACKQUOTE",       // 104
    "KEY_SEMICOLON",       // 105
    "KEY_COMMAND",         // 106
    "KEY_UNKNOWN1",        // 107
    "KEY_UNKNOWN2",        // 108
    "KEY_UNKNOWN3",        // 109
    "KEY_UNKNOWN4",        // 110
    "KEY_UNKNOWN5",        // 111
    "KEY_UNKNOWN6",        // 112
    "KEY_UNKNOWN7",        // 113
    "KEY_UNKNOWN8",        // 114
    "KEY_LSHIFT",          // 115, also KEY_MODIFIERS: the first modifier key
    "KEY_RSHIFT",          // 116
    "KEY_LCONTROL",        // 117
    "KEY_RCONTROL",        // 118
    "KEY_ALT",             // 119
    "KEY_ALTGR",           // 120
    "KEY_LWIN",            // 121
    "KEY_RWIN",            // 122
    "KEY_MENU",            // 123
    "KEY_SCRLOCK",         // 124
    "KEY_NUMLOCK",         // 125
    "KEY_CAPSLOCK",        // 126
    "KEY_MAX",             // 127
};

const char* keyName(int code) {
    // Both ends are guarded, so a code of -1 or keyNameCount gives "(none)" and never reads
    // outside the array.
    if (code < 0 || code >= keyNameCount) return key_names[0];
    return key_names[code];
}

const char* playerKeyName(int code) {
    const char* name = keyName(code);
    const char prefix[] = "KEY_";
    // sizeof counts the terminating zero of the literal, so subtracting one gives the prefix's 4
    // visible characters.
    const size_t prefixLength = sizeof prefix - 1;
    // Only names that carry the prefix are cut. Code 1, "KEY_A", shows as "A", while code 0,
    // "(none)", has no prefix and comes back whole.
    return std::strncmp(name, prefix, prefixLength) == 0 ? name + prefixLength : name;
}

namespace {

// Indexed by button number, so button 0 is "A" and button 7 is "Start".
const char* const padButtonNames[] = {"A", "B", "X", "Y", "LB", "RB", "Back", "Start"};
// Each axis's negative and positive end.
const char* const padAxisNames[][2] = {
    {"Left stick left", "Left stick right"}, {"Left stick up", "Left stick down"}, {"LT", "LT"},
    {"Right stick left", "Right stick right"}, {"Right stick up", "Right stick down"}, {"RT", "RT"},
    {"D-pad left", "D-pad right"}, {"D-pad up", "D-pad down"},
};
// Both counts come from the tables themselves, so adding a name to a table widens the named range
// with no other change.
const int namedButtons = sizeof padButtonNames / sizeof padButtonNames[0];
const int namedAxes = sizeof padAxisNames / sizeof padAxisNames[0];

}  // namespace

// Names the pad input that a binding holds: a button, one end of an axis, or nothing.
std::string padName(const padSource& s) {
    switch (s.type) {
        case padSource::button:
            if (s.number < namedButtons) return padButtonNames[s.number];
            // Buttons from 8 up fall past the table: button 8 reads "Button 8".
            return "Button " + std::to_string(s.number);
        case padSource::axis:
            // A direction that is not above zero, including zero, picks the negative end: axis 1
            // with direction -1 gives "Left stick up". The LT and RT rows name both ends alike, so
            // a trigger reads the same whichever way it moved.
            if (s.number < namedAxes) return padAxisNames[s.number][s.direction > 0 ? 1 : 0];
            // Past the table the sign follows the direction: axis 9 pushed positive reads "Axis
            // 9+".
            return "Axis " + std::to_string(s.number) + (s.direction > 0 ? "+" : "-");
        case padSource::none:
            break;
    }
    // Reached by the none case and by any type value that the switch doesn't list.
    return "(none)";
}
