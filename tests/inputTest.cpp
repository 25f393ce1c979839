// Keyboard and mouse polling: held levels, latched releases, cursor clamping
// and the key map. The tests drive Allegro's key[] and mouse globals directly.
#include <allegro.h>
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "input/cursor.h"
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
    void poll(bool clearClicks) { input.processInput(639, 479, clearClicks); }
    bool held(int slot) { return (*input.getKeyWasHit())[slot]; }
    bool released(int slot) { return (*input.getKeyWasClicked())[slot]; }
    bool mouseHeld(int slot) { return (*input.getMouseWasHit())[slot]; }
    bool mouseReleased(int slot) { return (*input.getMouseWasClicked())[slot]; }

    inputObj input;
};

TEST_F(InputTest, StartsWithDefaultKeysAndNoFlags) {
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

TEST_F(InputTest, ReleaseStaysLatchedUntilAPollWithClearClicks) {
    key[KEY_TAB] = 1;
    poll(false);
    key[KEY_TAB] = 0;
    poll(false);
    EXPECT_TRUE(released(actionPause));
    for (int i = 0; i < 10; ++i) poll(false);
    EXPECT_TRUE(released(actionPause));
    key[KEY_TAB] = 1;  // pressed again: still latched while no tick is pending
    poll(false);
    EXPECT_TRUE(released(actionPause));
    key[KEY_TAB] = 0;  // a new release in the clearing poll keeps it set
    poll(true);
    EXPECT_TRUE(released(actionPause));
    poll(true);
    EXPECT_FALSE(released(actionPause));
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

TEST_F(InputTest, MouseButtonsLatchLikeKeys) {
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
    mouse_b = 0;
    poll(false);
    EXPECT_TRUE(mouseReleased(mouseLeft));
    EXPECT_TRUE(mouseReleased(mouseRight));
    EXPECT_TRUE(mouseReleased(mouseMiddle));
    poll(true);
    for (int b = 0; b < numMouseButtons; ++b) EXPECT_FALSE(mouseReleased(b));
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
    input.getCursor()->setMouseMickeys(9, 9);
    mouse_x = 100;
    poll(true);
    int mx = -1, my = -1;
    input.getCursor()->getMouseMickeys(mx, my);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(my, 0);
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
