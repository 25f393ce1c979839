// The key-name table must spell every key code exactly like the library's
// KEY_ constant of that value, so the controls dialog names keys the way the
// settings file and the library number them.
#include <allegro.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/keyNames.h"

namespace {

// Pairs a library key code with the spelling the preprocessor made from its constant, so a test
// failure can print both sides of a mismatch.
struct namedKey {
    int code;
    const char* name;
};

// Each constant next to its own spelling; the preprocessor writes the name,
// the library's header gives the value.
#define NAMED(k) {k, #k}
// The table holds 127 constants, KEY_MAX among them, and the second test checks that count, so
// adding or dropping an entry means changing that number too. Every code listed here must fall
// inside key_names, or the first test stops at its range assertions.
const namedKey allKeys[] = {
    NAMED(KEY_A),
    NAMED(KEY_B),
    NAMED(KEY_C),
    NAMED(KEY_D),
    NAMED(KEY_E),
    NAMED(KEY_F),
    NAMED(KEY_G),
    NAMED(KEY_H),
    NAMED(KEY_I),
    NAMED(KEY_J),
    NAMED(KEY_K),
    NAMED(KEY_L),
    NAMED(KEY_M),
    NAMED(KEY_N),
    NAMED(KEY_O),
    NAMED(KEY_P),
    NAMED(KEY_Q),
    NAMED(KEY_R),
    NAMED(KEY_S),
    NAMED(KEY_T),
    NAMED(KEY_U),
    NAMED(KEY_V),
    NAMED(KEY_W),
    NAMED(KEY_X),
    NAMED(KEY_Y),
    NAMED(KEY_Z),
    NAMED(KEY_0),
    NAMED(KEY_1),
    NAMED(KEY_2),
    NAMED(KEY_3),
    NAMED(KEY_4),
    NAMED(KEY_5),
    NAMED(KEY_6),
    NAMED(KEY_7),
    NAMED(KEY_8),
    NAMED(KEY_9),
    NAMED(KEY_0_PAD),
    NAMED(KEY_1_PAD),
    NAMED(KEY_2_PAD),
    NAMED(KEY_3_PAD),
    NAMED(KEY_4_PAD),
    NAMED(KEY_5_PAD),
    NAMED(KEY_6_PAD),
    NAMED(KEY_7_PAD),
    NAMED(KEY_8_PAD),
    NAMED(KEY_9_PAD),
    NAMED(KEY_F1),
    NAMED(KEY_F2),
    NAMED(KEY_F3),
    NAMED(KEY_F4),
    NAMED(KEY_F5),
    NAMED(KEY_F6),
    NAMED(KEY_F7),
    NAMED(KEY_F8),
    NAMED(KEY_F9),
    NAMED(KEY_F10),
    NAMED(KEY_F11),
    NAMED(KEY_F12),
    NAMED(KEY_ESC),
    NAMED(KEY_TILDE),
    NAMED(KEY_MINUS),
    NAMED(KEY_EQUALS),
    NAMED(KEY_BACKSPACE),
    NAMED(KEY_TAB),
    NAMED(KEY_OPENBRACE),
    NAMED(KEY_CLOSEBRACE),
    NAMED(KEY_ENTER),
    NAMED(KEY_COLON),
    NAMED(KEY_QUOTE),
    NAMED(KEY_BACKSLASH),
    NAMED(KEY_BACKSLASH2),
    NAMED(KEY_COMMA),
    NAMED(KEY_STOP),
    NAMED(KEY_SLASH),
    NAMED(KEY_SPACE),
    NAMED(KEY_INSERT),
    NAMED(KEY_DEL),
    NAMED(KEY_HOME),
    NAMED(KEY_END),
    NAMED(KEY_PGUP),
    NAMED(KEY_PGDN),
    NAMED(KEY_LEFT),
    NAMED(KEY_RIGHT),
    NAMED(KEY_UP),
    NAMED(KEY_DOWN),
    NAMED(KEY_SLASH_PAD),
    NAMED(KEY_ASTERISK),
    NAMED(KEY_MINUS_PAD),
    NAMED(KEY_PLUS_PAD),
    NAMED(KEY_DEL_PAD),
    NAMED(KEY_ENTER_PAD),
    NAMED(KEY_PRTSCR),
    NAMED(KEY_PAUSE),
    NAMED(KEY_ABNT_C1),
    NAMED(KEY_YEN),
    NAMED(KEY_KANA),
    NAMED(KEY_CONVERT),
    NAMED(KEY_NOCONVERT),
    NAMED(KEY_AT),
    NAMED(KEY_CIRCUMFLEX),
    NAMED(KEY_COLON2),
    NAMED(KEY_KANJI),
    NAMED(KEY_EQUALS_PAD),
    NAMED(KEY_BACKQUOTE),
    NAMED(KEY_SEMICOLON),
    NAMED(KEY_COMMAND),
    NAMED(KEY_UNKNOWN1),
    NAMED(KEY_UNKNOWN2),
    NAMED(KEY_UNKNOWN3),
    NAMED(KEY_UNKNOWN4),
    NAMED(KEY_UNKNOWN5),
    NAMED(KEY_UNKNOWN6),
    NAMED(KEY_UNKNOWN7),
    NAMED(KEY_UNKNOWN8),
    NAMED(KEY_LSHIFT),
    NAMED(KEY_RSHIFT),
    NAMED(KEY_LCONTROL),
    NAMED(KEY_RCONTROL),
    NAMED(KEY_ALT),
    NAMED(KEY_ALTGR),
    NAMED(KEY_LWIN),
    NAMED(KEY_RWIN),
    NAMED(KEY_MENU),
    NAMED(KEY_SCRLOCK),
    NAMED(KEY_NUMLOCK),
    NAMED(KEY_CAPSLOCK),
    NAMED(KEY_MAX),
};
#undef NAMED

// For each listed constant, the code is first checked to lie in [0, keyNameCount), and ASSERT ends
// the test there so key_names is never read outside its bounds. The entry at that index must then
// equal the stringized constant, so key_names[KEY_A] must read "KEY_A".
TEST(keyNames, everyLibraryKeyConstantIsNamedAtItsValue) {
    for (const namedKey& k : allKeys) {
        ASSERT_GE(k.code, 0);
        ASSERT_LT(k.code, keyNameCount);
        EXPECT_STREQ(key_names[k.code], k.name) << "code " << k.code;
    }
}

// Walks every index of the table. No entry may be null, and std::set::insert returns false for a
// string it already holds, so two codes with the same spelling fail here. Index 0 must read
// "(none)" rather than a constant's name.
TEST(keyNames, tableCoversEveryCodeOnceWithNoneAtZero) {
    EXPECT_EQ(sizeof allKeys / sizeof allKeys[0], 127u);
    EXPECT_STREQ(key_names[0], "(none)");
    std::set<std::string> seen;
    for (int code = 0; code < keyNameCount; ++code) {
        ASSERT_NE(key_names[code], nullptr) << "code " << code;
        EXPECT_TRUE(seen.insert(key_names[code]).second) << "duplicate name " << key_names[code];
    }
}

// For in-range codes, including KEY_MAX, keyName returns the table's entry. Negative codes and
// codes such as 128 or 1000 give "(none)", not a read past either end of the table.
TEST(keyNames, keyNameFallsBackToNoneOutsideTheTable) {
    EXPECT_STREQ(keyName(KEY_T), "KEY_T");
    EXPECT_STREQ(keyName(KEY_CAPSLOCK), "KEY_CAPSLOCK");
    EXPECT_STREQ(keyName(KEY_MAX), "KEY_MAX");
    for (int code : {-1, -500, 128, 1000}) EXPECT_STREQ(keyName(code), "(none)") << "code " << code;
}

// The battle names keys without the constants' prefix.
TEST(keyNames, playerKeyNameDropsTheConstantsPrefix) {
    // Each expected string is the table's name without its leading "KEY_", so KEY_TAB gives "TAB".
    // Code 0 keeps "(none)" as it is, and out-of-range code 500 also gives "(none)".
    const struct {
        int code;
        const char* name;
    } cases[] = {{KEY_TAB, "TAB"}, {KEY_F10, "F10"}, {KEY_ESC, "ESC"}, {KEY_A, "A"}, {0, "(none)"}, {500, "(none)"}};
    for (const auto& c : cases) EXPECT_STREQ(playerKeyName(c.code), c.name) << "code " << c.code;
}

}  // namespace
