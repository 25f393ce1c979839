// Keyboard and mouse polling into snapshots: held levels, presses and
// releases, cursor clamping, the mute and help keys and the key map. These tests of the
// devices drive Allegro's key[] and mouse globals directly; the edges alone
// are tested without them.
#include <allegro.h>
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "input/cursor.h"
#include "input/inputEdges.h"
#include "input/inputObj.h"

namespace {

class InputTest : public testing::Test {
protected:
    void SetUp() override { releaseEverything(); }
    void TearDown() override { releaseEverything(); }

    static void releaseEverything() {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        mouse_b = 0;
        mouse_x = 0;
        mouse_y = 0;
    }
    void poll(bool newFrame) {
        input.setPointerBounds(639, 479);
        last = input.poll(newFrame);
    }
    bool held(int slot) { return last.isHeld(slot); }
    bool released(int slot) { return last.wasReleased(slot); }
    bool mouseHeld(int button) { return last.isHeld(slotMouseLeft + button); }
    bool mouseReleased(int button) { return last.wasReleased(slotMouseLeft + button); }

    inputObj input;
    inputSnapshot last;
};

TEST_F(InputTest, StartsWithDefaultKeysAndNoFlags) {
    poll(true);
    EXPECT_EQ(last, inputSnapshot());
    const int defaults[numKeyActions] = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC};
    ASSERT_EQ(input.getKeyMap()->size(), 8u);
    for (int slot = 0; slot < numKeyActions; ++slot) {
        EXPECT_EQ((*input.getKeyMap())[slot], defaults[slot]);
        EXPECT_EQ(inputObj::defaultKey(slot), defaults[slot]);
        EXPECT_FALSE(held(slot));
        EXPECT_FALSE(released(slot));
    }
    EXPECT_EQ(input.getControlThreshold(), 0);
    ASSERT_NE(input.getCursor(), nullptr);
    EXPECT_EQ(input.getCursor()->getCursorPic(), nullptr);
    EXPECT_THROW(inputObj::defaultKey(8), std::out_of_range);
    EXPECT_THROW(inputObj::defaultKey(-1), std::out_of_range);
}

TEST_F(InputTest, HeldKeyReleasesOnTheFirstPollThatSeesItUp) {
    key[KEY_W] = 1;
    for (int i = 0; i < 5; ++i) {
        poll(true);
        EXPECT_TRUE(held(actionUp));
        EXPECT_FALSE(released(actionUp));
    }
    key[KEY_W] = 0;
    poll(true);
    EXPECT_FALSE(held(actionUp));
    EXPECT_TRUE(released(actionUp));
    poll(true);
    EXPECT_FALSE(released(actionUp));
}

TEST_F(InputTest, KeyNeverSeenDownGivesNoRelease) {
    poll(true);
    key[KEY_SPACE] = 1;  // pressed and released between two polls
    key[KEY_SPACE] = 0;
    poll(true);
    EXPECT_FALSE(held(actionDefense));
    EXPECT_FALSE(released(actionDefense));
}

// A release belongs to the one poll that sees the slot go up, a press to
// every poll from the one that sees it go down up to the next logic frame.
TEST(inputEdgesTest, ReleaseInOnePollPressUntilTheNextFrame) {
    const uint16_t tab = inputSnapshot::bit(actionPause);
    inputEdges edges;
    inputSnapshot s = edges.next(tab, 0, 0, false);
    EXPECT_EQ(s.held, tab);
    EXPECT_EQ(s.pressed, tab);
    EXPECT_EQ(s.released, 0);
    s = edges.next(0, 0, 0, false);  // up again before any logic frame
    EXPECT_EQ(s.held, 0);
    EXPECT_EQ(s.pressed, tab) << "the press waits for the logic frame";
    EXPECT_EQ(s.released, tab);
    s = edges.next(0, 0, 0, true);
    EXPECT_EQ(s.pressed, tab) << "the logic frame sees it";
    EXPECT_EQ(s.released, 0) << "a release is reported once";
    s = edges.next(0, 0, 0, true);
    EXPECT_EQ(s, inputSnapshot());
}

TEST(inputEdgesTest, AimMovementBeyondTheSnapshotsRangeIsCappedNotWrapped) {
    inputEdges edges;
    inputSnapshot s = edges.next(0, 40000, -40000, true);
    EXPECT_EQ(s.aimX, 32767);
    EXPECT_EQ(s.aimY, -32768);
    s = edges.next(0, -7, 12, true);
    EXPECT_EQ(s.aimX, -7);
    EXPECT_EQ(s.aimY, 12);
    EXPECT_EQ(s.stickX, 0);
    EXPECT_EQ(s.stickY, 0);
}

TEST_F(InputTest, TwoSlotsOnOneKeyBothFollowIt) {
    (*input.getKeyMap())[actionLeft] = KEY_SPACE;
    key[KEY_SPACE] = 1;
    poll(true);
    EXPECT_TRUE(held(actionLeft));
    EXPECT_TRUE(held(actionDefense));
    key[KEY_SPACE] = 0;
    poll(true);
    EXPECT_TRUE(released(actionLeft));
    EXPECT_TRUE(released(actionDefense));
}

TEST_F(InputTest, KeyCodesOutsideTheKeyTableReadAsUp) {
    // Every real key is down, and key[0] too; codes outside 1..126 must not see it.
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 1;
    const int codes[] = {0, -1, KEY_MAX, 500, -5, INT_MIN, INT_MAX, 126};
    for (int slot = 0; slot < numKeyActions; ++slot) (*input.getKeyMap())[slot] = codes[slot];
    poll(true);
    for (int slot = 0; slot < numKeyActions - 1; ++slot) EXPECT_FALSE(held(slot)) << "code " << codes[slot];
    EXPECT_TRUE(held(7));  // 126 is the last real key
}

TEST_F(InputTest, MouseButtonsAreSlotsLikeKeys) {
    mouse_b = 2;  // right button only
    poll(true);
    EXPECT_FALSE(mouseHeld(mouseLeft));
    EXPECT_TRUE(mouseHeld(mouseRight));
    EXPECT_FALSE(mouseHeld(mouseMiddle));
    mouse_b = 1 | 4;
    poll(false);
    EXPECT_TRUE(mouseReleased(mouseRight));
    EXPECT_TRUE(mouseHeld(mouseLeft));
    EXPECT_TRUE(mouseHeld(mouseMiddle));
    EXPECT_EQ(last.pressed, inputSnapshot::bit(slotMouseLeft) | inputSnapshot::bit(slotMouseMiddle));
    mouse_b = 0;
    poll(false);
    EXPECT_TRUE(mouseReleased(mouseLeft));
    EXPECT_FALSE(mouseReleased(mouseRight));
    EXPECT_TRUE(mouseReleased(mouseMiddle));
    EXPECT_EQ(last.held, 0);
    poll(true);
    for (int b = 0; b < numMouseButtons; ++b) EXPECT_FALSE(mouseReleased(b));
}

TEST_F(InputTest, MuteKeyCountsOncePerPressUnlessBoundToAnAction) {
    int presses = 0;
    auto pressM = [&] {
        key[KEY_M] = 1;
        poll(true);
        presses += input.mutePressed();
        poll(true);  // held: no second press
        presses += input.mutePressed();
        key[KEY_M] = 0;
        poll(true);
        presses += input.mutePressed();
    };
    pressM();
    pressM();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(last, inputSnapshot()) << "M is no action";

    std::vector<int> map = *input.getKeyMap();
    map[actionDefense] = KEY_M;
    input.setKeyMap(&map);
    presses = 0;
    pressM();
    EXPECT_EQ(presses, 0);
}

// F1 opens the help page once per press (not when an action has it); the
// page closes when Esc or F1 goes down and up again while it is up, never on
// the F1 that opened it, and the Esc that closed it leaves nothing for the
// next poll, so it does not also leave the battle.
TEST_F(InputTest, HelpKeyOpensAndEscOrHelpKeyClosesWithoutLeaking) {
    key[KEY_F1] = 1;
    poll(true);
    EXPECT_TRUE(input.helpPressed());
    poll(true);
    EXPECT_FALSE(input.helpPressed()) << "held, not pressed again";
    EXPECT_EQ(last, inputSnapshot()) << "F1 is no action";

    EXPECT_FALSE(input.helpClosed()) << "the F1 that opened the page is still down";
    key[KEY_F1] = 0;
    EXPECT_FALSE(input.helpClosed()) << "letting go of the opening F1 closes nothing";

    const int closeKeys[] = {KEY_ESC, KEY_F1};
    for (int closeKey : closeKeys) {
        SCOPED_TRACE(closeKey);
        key[closeKey] = 1;
        EXPECT_FALSE(input.helpClosed()) << "closes when let go";
        key[closeKey] = 0;
        EXPECT_TRUE(input.helpClosed());
        poll(true);
        EXPECT_FALSE(released(actionQuit)) << "the closing key reaches the battle";
        EXPECT_FALSE(input.helpPressed());
    }

    // An Esc pressed in play before the page opened does not close it.
    key[KEY_ESC] = 1;
    poll(true);
    key[KEY_ESC] = 0;
    poll(true);
    EXPECT_TRUE(released(actionQuit));
    EXPECT_FALSE(input.helpClosed());

    std::vector<int> map = *input.getKeyMap();
    map[actionPause] = KEY_F1;
    input.setKeyMap(&map);
    key[KEY_F1] = 1;
    poll(true);
    EXPECT_FALSE(input.helpPressed()) << "F1 bound to pause";
    EXPECT_TRUE(held(actionPause));
}

TEST_F(InputTest, MousePositionIsClampedToTheScreen) {
    struct {
        int x, y, expectedX, expectedY;
    } cases[] = {
        {-5, -7, 0, 0}, {700, 500, 639, 479}, {320, 200, 320, 200}, {639, 0, 639, 0}, {-1, 480, 0, 479},
    };
    for (const auto& c : cases) {
        mouse_x = c.x;
        mouse_y = c.y;
        poll(true);
        int x = -1, y = -1;
        input.getCursor()->getCursorShouldBe(x, y);
        EXPECT_EQ(x, c.expectedX) << c.x;
        EXPECT_EQ(y, c.expectedY) << c.y;
    }
}

TEST_F(InputTest, NoMouseDriverMeansNoMovement) {
    ASSERT_EQ(mouse_driver, nullptr);
    mouse_x = 100;
    poll(true);
    EXPECT_EQ(last.aimX, 0);
    EXPECT_EQ(last.aimY, 0);
}

TEST_F(InputTest, SetKeyMapCopiesAllButMinusOne) {
    std::vector<int> keep(8, -1);
    EXPECT_EQ(input.setKeyMap(&keep), 0);
    for (int slot = 0; slot < numKeyActions; ++slot) EXPECT_EQ((*input.getKeyMap())[slot], inputObj::defaultKey(slot));

    std::vector<int> tooShort(7, KEY_Q);
    EXPECT_EQ(input.setKeyMap(&tooShort), -1);
    for (int slot = 0; slot < numKeyActions; ++slot) EXPECT_EQ((*input.getKeyMap())[slot], inputObj::defaultKey(slot));

    std::vector<int> some = {KEY_UP, -1, -1, KEY_RIGHT, -1, -1, -1, KEY_Q, 99};  // a longer array is fine
    EXPECT_EQ(input.setKeyMap(&some), 0);
    const std::vector<int> expected = {KEY_UP, KEY_S, KEY_A, KEY_RIGHT, KEY_SPACE, KEY_F10, KEY_TAB, KEY_Q};
    EXPECT_EQ(*input.getKeyMap(), expected);

    EXPECT_EQ(input.setKeyMap(nullptr), -1);
    EXPECT_EQ(*input.getKeyMap(), expected);
}

}  // namespace
