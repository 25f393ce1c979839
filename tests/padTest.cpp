// The gamepad: Allegro's joy[] read through the pad bindings as held slot
// bits and an aim stick, the bindings' rebinding and their settings text.
// The tests fill joy[] the way the library's Linux driver lays out an
// Xbox-style pad: eight axes paired into four sticks, eleven buttons.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "input/inputObj.h"
#include "input/padBindings.h"
#include "input/padInput.h"
#include "input/padMenuKeys.h"
#include "menus/keyNames.h"
#include "units/vorkMath.h"

namespace {

// The Linux driver's scale: -32767..32767 becomes -127..127.
const int full = 127;

uint16_t bit(int slot) { return static_cast<uint16_t>(1u << slot); }

class PadTest : public testing::Test {
protected:
    void SetUp() override { plugPad(); }
    void TearDown() override { unplug(); }

    // What the driver makes of an 8-axis, 11-button pad, at rest: triggers
    // (axes 2 and 5) at their lowest end.
    static void plugPad() {
        unplug();
        num_joysticks = 1;
        joy[0].flags = JOYFLAG_ANALOGUE;
        joy[0].num_sticks = 4;
        for (int s = 0; s < 4; ++s) joy[0].stick[s].num_axis = 2;
        joy[0].num_buttons = 11;
        setAxis(2, -full);
        setAxis(5, -full);
    }
    static void unplug() {
        num_joysticks = 0;
        std::memset(joy, 0, sizeof(JOYSTICK_INFO) * MAX_JOYSTICKS);
    }
    // Axis n of the pad, where the driver keeps it: pairs in order.
    static void setAxis(int n, int pos) { joy[0].stick[n / 2].axis[n % 2].pos = pos; }
    static void setButton(int n, bool down) { joy[0].button[n].b = down ? 1 : 0; }

    padState read() const { return padInput::read(bindings); }

    padBindings bindings;
};

struct directionCase {
    int x, y;       // stick position
    uint16_t held;  // the key action bits it sets
};

const directionCase directions[] = {
    {0, -full, bit(actionUp)},
    {full, -full, static_cast<uint16_t>(bit(actionUp) | bit(actionRight))},
    {full, 0, bit(actionRight)},
    {full, full, static_cast<uint16_t>(bit(actionDown) | bit(actionRight))},
    {0, full, bit(actionDown)},
    {-full, full, static_cast<uint16_t>(bit(actionDown) | bit(actionLeft))},
    {-full, 0, bit(actionLeft)},
    {-full, -full, static_cast<uint16_t>(bit(actionUp) | bit(actionLeft))},
    {0, 0, 0},
};

TEST_F(PadTest, LeftStickAndDpadMoveInTheEightDirectionsOfTheKeys) {
    const struct {
        const char* what;
        int axisX, axisY;
    } movers[] = {{"left stick", 0, 1}, {"d-pad", 6, 7}};
    for (const auto& mover : movers) {
        for (const directionCase& c : directions) {
            setAxis(mover.axisX, c.x);
            setAxis(mover.axisY, c.y);
            const padState s = read();
            EXPECT_EQ(s.held, c.held) << mover.what << " at " << c.x << "," << c.y;
            EXPECT_EQ(s.stickX, 0) << mover.what;
            EXPECT_EQ(s.stickY, 0) << mover.what;
        }
    }
}

TEST_F(PadTest, DeadZoneHidesSmallPushesOfEveryStickAxis) {
    // 25 % of 127 is 31: 31 stays inside, 32 is out.
    setAxis(0, 31);
    setAxis(1, -31);
    setAxis(3, 31);
    setAxis(4, -31);
    padState s = read();
    EXPECT_EQ(s.held, 0);
    EXPECT_EQ(s.stickX, 0);
    EXPECT_EQ(s.stickY, 0);

    setAxis(0, 32);
    setAxis(3, 32);
    s = read();
    EXPECT_EQ(s.held, bit(actionRight));
    EXPECT_GT(s.stickX, 0);
    EXPECT_LT(s.stickX, 20);  // the stick's range starts at the dead zone's edge
    EXPECT_EQ(s.stickY, 0);

    // A smaller dead zone lets the same small push through.
    bindings.setDeadZone(0);
    setAxis(0, 0);
    setAxis(1, -1);
    setAxis(3, 0);
    setAxis(4, -1);
    s = read();
    EXPECT_EQ(s.held, bit(actionUp));
    EXPECT_EQ(s.stickY, -padStickRange / full);
}

TEST_F(PadTest, AimStickScalesBeyondTheDeadZoneToTheFullRange) {
    const struct {
        int pos, expected;
    } cases[] = {{full, padStickRange},  {-full, -padStickRange}, {-128, -padStickRange},
                 {79, 512},              {-79, -512},             {0, 0}};
    for (const auto& c : cases) {
        setAxis(3, c.pos);
        setAxis(4, c.pos);
        const padState s = read();
        EXPECT_EQ(s.stickX, c.expected) << c.pos;
        EXPECT_EQ(s.stickY, c.expected) << c.pos;
        EXPECT_EQ(s.held, 0) << "the aim stick moves nothing";
    }
}

// The driver pairs axes in order, so the right stick (axes 3 and 4) is the
// second axis of stick 1 and the first of stick 2.
TEST_F(PadTest, SplitRightStickIsReadAsAxesThreeAndFour) {
    joy[0].stick[1].axis[1].pos = full;
    joy[0].stick[2].axis[0].pos = -full;
    padState s = read();
    EXPECT_EQ(s.stickX, padStickRange);
    EXPECT_EQ(s.stickY, -padStickRange);
    EXPECT_EQ(padInput::axisCount(), 8);
    EXPECT_EQ(padInput::axisPosition(3), full);
    EXPECT_EQ(padInput::axisPosition(4), -full);
    EXPECT_EQ(padInput::axisPosition(8), 0);  // beyond the pad's axes

    // A one-axis stick (a throttle) shifts the flat numbering by one.
    joy[0].num_sticks = 5;
    joy[0].stick[0].num_axis = 1;
    joy[0].stick[4].num_axis = 2;
    EXPECT_EQ(padInput::axisCount(), 9);
    EXPECT_EQ(padInput::axisPosition(2), full);  // stick 1's second axis is now axis 2
}

TEST_F(PadTest, TriggersAreButtonsPressedPastTheirMiddle) {
    const struct {
        int pos;
        bool pressed;
    } cases[] = {{-full, false}, {-40, false}, {0, false}, {1, true}, {full, true}};
    for (const auto& c : cases) {
        setAxis(5, c.pos);  // right trigger: fire
        setAxis(2, c.pos);  // left trigger: circling projectiles
        const uint16_t expected = c.pressed ? static_cast<uint16_t>(bit(slotMouseLeft) | bit(slotMouseRight)) : 0;
        EXPECT_EQ(read().held, expected) << c.pos;
    }
}

TEST_F(PadTest, ButtonsDriveTheirSlots) {
    const struct {
        int button;
        uint16_t held;
    } cases[] = {
        {0, bit(actionDefense)},  // A: the explosion
        {1, 0},                   // B: nothing in a battle
        {2, 0},                   // X
        {3, bit(actionMenu)},     // Y: restart
        {4, bit(slotMouseRight)},  // LB
        {5, bit(slotMouseLeft)},    // RB
        {6, bit(actionQuit)},     // Back: leave
        {7, bit(actionPause)},    // Start
        {10, 0},                  // the right stick's button
    };
    for (const auto& c : cases) {
        setButton(c.button, true);
        EXPECT_EQ(read().held, c.held) << "button " << c.button;
        setButton(c.button, false);
    }
    // A button the pad does not have is never down, whatever joy[] holds there.
    joy[0].num_buttons = 4;
    setButton(5, true);
    EXPECT_EQ(read().held, 0);
}

TEST_F(PadTest, NoPadGivesNothing) {
    setAxis(0, full);
    setAxis(3, full);
    setButton(0, true);
    num_joysticks = 0;
    const padState s = read();
    EXPECT_EQ(s.held, 0);
    EXPECT_EQ(s.stickX, 0);
    EXPECT_EQ(s.stickY, 0);
    EXPECT_FALSE(padInput::present());
    EXPECT_EQ(padInput::axisCount(), 0);
    EXPECT_EQ(padInput::pushed(bindings).type, padSource::none);
    // Polling without a joystick driver reads the same nothing.
    EXPECT_EQ(padInput::poll(bindings).held, 0);
}

// The library's dialogs would read B as a press; hidden, they see the pad
// at rest, and the game's next poll has it back as it was.
TEST_F(PadTest, HiddenFromDialogsUntilTheGamePollsAgain) {
    setButton(1, true);
    setAxis(0, -full);
    joy[0].stick[0].axis[0].d1 = 1;
    padInput::hideFromDialogs();
    EXPECT_EQ(num_joysticks, 0);
    EXPECT_EQ(joy[0].button[1].b, 0);
    EXPECT_EQ(joy[0].stick[0].axis[0].d1, 0);
    EXPECT_TRUE(padInput::present());
    const padState s = padInput::poll(bindings);
    EXPECT_EQ(num_joysticks, 1);
    EXPECT_EQ(joy[0].button[1].b, 1);
    EXPECT_EQ(s.held, bit(actionLeft));
}

TEST_F(PadTest, ReboundSourcesDriveTheirNewSlots) {
    bindings.rebind(slotMouseLeft, 0, padSource::ofButton(2));  // X fires
    bindings.setAim(padSource::ofAxis(0, -1), padSource::ofAxis(1, 1));  // left stick aims, x mirrored
    setButton(2, true);
    setAxis(0, full);
    const padState s = read();
    EXPECT_EQ(s.held & bit(slotMouseLeft), bit(slotMouseLeft));
    EXPECT_EQ(s.stickX, -padStickRange);
    setButton(2, false);
    setAxis(0, 0);
    setAxis(5, full);  // the right trigger no longer fires; RB, the second input, still would
    EXPECT_EQ(read().held, 0);
}

TEST_F(PadTest, PushedFindsWhatThePlayerPressesToBindIt) {
    EXPECT_EQ(padInput::pushed(bindings).type, padSource::none) << "resting triggers are not pushed";
    setAxis(4, -full / 2);  // half way: not yet
    EXPECT_EQ(padInput::pushed(bindings).type, padSource::none);
    setAxis(4, -full);
    EXPECT_EQ(padInput::pushed(bindings), padSource::ofAxis(4, -1));
    setAxis(5, 10);
    EXPECT_EQ(padInput::pushed(bindings), padSource::ofAxis(4, -1)) << "the lower axis first";
    setAxis(4, 0);
    EXPECT_EQ(padInput::pushed(bindings), padSource::ofAxis(5, 1));
    setButton(9, true);
    EXPECT_EQ(padInput::pushed(bindings), padSource::ofButton(9)) << "a button before any axis";
}

// With the stick held one way the aim swings round to it within a third of
// a second of logic frames and stays; released, the aim holds.
TEST_F(PadTest, AimTurnsTowardTheHeldStickAndHoldsWhenReleased) {
    const int quarter = 64 * 0x10000;
    int angle = 0;  // up
    setAxis(3, full);  // right
    for (int frame = 0; frame < 10; ++frame) {
        const padState s = read();
        const int before = angle;
        angle = turnAimToStick(angle, s.stickX, s.stickY);
        EXPECT_GT(angle, before) << "frame " << frame << ": turns clockwise toward the right";
        EXPECT_LE(angle, quarter);
    }
    EXPECT_GT(angle, quarter * 9 / 10);
    setAxis(3, 10);  // released into the dead zone
    const padState rest = read();
    EXPECT_EQ(turnAimToStick(angle, rest.stickX, rest.stickY), angle);
}

// The pad through the devices' snapshot: its buttons join the keys' and the
// mouse's levels before the edges, so they press and release as keys do.
class PadSnapshotTest : public PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        mouse_b = 0;
        devices.setPadBindings(&bindings);
    }
    void TearDown() override {
        key[KEY_SPACE] = key[KEY_D] = 0;
        PadTest::TearDown();
    }
    inputSnapshot poll() { return devices.poll(true); }

    inputObj devices;
};

TEST_F(PadSnapshotTest, PadButtonsReleaseLikeKeysAndJoinThem) {
    const struct {
        int button;  // -1: the left trigger
        int slot;
    } cases[] = {{0, actionDefense}, {4, slotMouseRight}, {-1, slotMouseRight}, {5, slotMouseLeft}, {7, actionPause}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (c.button < 0) setAxis(2, full); else setButton(c.button, true);
        inputSnapshot s = poll();
        EXPECT_EQ(s.held, bit(c.slot));
        EXPECT_EQ(s.pressed, bit(c.slot));
        EXPECT_EQ(s.released, 0);
        if (c.button < 0) setAxis(2, -full); else setButton(c.button, false);
        s = poll();
        EXPECT_EQ(s.held, 0);
        EXPECT_EQ(s.released, bit(c.slot));
        EXPECT_EQ(poll().released, 0) << "once";
    }
    // Keyboard and pad at once: D and the stick's left both hold.
    key[KEY_D] = 1;
    setAxis(0, -full);
    EXPECT_EQ(poll().held, static_cast<uint16_t>(bit(actionLeft) | bit(actionRight)));
}

TEST_F(PadSnapshotTest, AimStickReachesTheSnapshotBeyondTheDeadZone) {
    const struct {
        int x, y;  // axes 3 and 4, which the driver splits over two sticks
        bool pushed;
    } cases[] = {{full, 0, true}, {0, -full, true}, {-full, full, true}, {31, -31, false}, {0, 0, false}};
    for (const auto& c : cases) {
        setAxis(3, c.x);
        setAxis(4, c.y);
        const inputSnapshot s = poll();
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(s.held, 0) << "the aim stick moves nothing";
        EXPECT_EQ(s.stickX, c.pushed ? (c.x > 0 ? padStickRange : c.x < 0 ? -padStickRange : 0) : 0);
        EXPECT_EQ(s.stickY, c.pushed ? (c.y > 0 ? padStickRange : c.y < 0 ? -padStickRange : 0) : 0);
    }
    setAxis(1, -31);  // the left stick's dead zone: no step either
    EXPECT_EQ(poll(), inputSnapshot());
}

// A started from a menu (A on GO!!!, Space likewise) is held into the
// battle: it must neither press nor, when let go, release there.
TEST_F(PadSnapshotTest, WhatIsHeldAtTheBattlesStartActsOnlyAfterGoingUp) {
    setButton(0, true);
    key[KEY_SPACE] = 1;
    poll();
    devices.startBattle();
    inputSnapshot s = poll();
    EXPECT_EQ(s.held | s.pressed | s.released, 0);
    setButton(0, false);
    key[KEY_SPACE] = 0;
    s = poll();
    EXPECT_EQ(s.held | s.pressed | s.released, 0) << "A and Space went up unseen";
    setButton(0, true);
    s = poll();
    EXPECT_EQ(s.pressed, bit(actionDefense)) << "a new press counts";
    setButton(0, false);
    EXPECT_EQ(poll().released, bit(actionDefense));
}

TEST_F(PadSnapshotTest, WithoutAPadTheSnapshotIsTheKeyboardsAlone) {
    key[KEY_D] = 1;
    setButton(0, true);
    setAxis(3, full);
    num_joysticks = 0;
    inputObj keysOnly;
    EXPECT_EQ(poll(), keysOnly.poll(true));
}

TEST(PadBindings, RebindSwapsWithTheInputThatHadIt) {
    padBindings b;
    // A, the explosion's button, onto fire: the explosion gets fire's old right trigger.
    b.rebind(slotMouseLeft, 0, padSource::ofButton(0));
    EXPECT_EQ(b.source(slotMouseLeft, 0), padSource::ofButton(0));
    EXPECT_EQ(b.source(actionDefense, 0), padSource::ofAxis(5, 1));
    EXPECT_EQ(b.source(slotMouseLeft, 1), padSource::ofButton(5)) << "the other input of the slot stays";

    // A slot's own second input: the two trade places.
    b.rebind(actionUp, 0, padSource::ofAxis(7, -1));
    EXPECT_EQ(b.source(actionUp, 0), padSource::ofAxis(7, -1));
    EXPECT_EQ(b.source(actionUp, 1), padSource::ofAxis(1, -1));

    // The same axis the other way is another input: no swap.
    b.rebind(actionLeft, 0, padSource::ofAxis(0, 1));
    EXPECT_EQ(b.source(actionRight, 0), padSource::ofAxis(0, -1)) << "right took left's old input";

    b.restoreDefaults();
    EXPECT_EQ(b, padBindings());
    EXPECT_EQ(b.source(numPadSlots, 0).type, padSource::none);  // no such slot
}

TEST(PadBindings, SourceTextRoundTripsAndRefusesTheRest) {
    for (const char* text : {"b0", "b31", "a0+", "a14-", "-"}) {
        padSource s;
        ASSERT_TRUE(padSource::parse(text, s)) << text;
        EXPECT_EQ(s.text(), text);
    }
    for (const char* text : {"", "b", "b32", "a15+", "a3", "a+", "a-1-", "x3", "b3+", "B3", "a1000+", "b 3", "--"}) {
        padSource s = padSource::ofButton(7);
        EXPECT_FALSE(padSource::parse(text, s)) << text;
        EXPECT_EQ(s, padSource::ofButton(7)) << text;
    }
}

TEST(PadBindings, SettingsLinesRoundTripAndAMalformedValueChangesNothing) {
    padBindings b;
    std::ostringstream defaults;
    b.writeSettings(defaults);
    EXPECT_EQ(defaults.str(),
              "padUp a1-,a7-\npadDown a1+,a7+\npadLeft a0-,a6-\npadRight a0+,a6+\npadDefense b0\npadMenu b3\n"
              "padPause b7\npadQuit b6\npadFire a5+,b5\npadCircle b4,a2+\npadAim a3+,a4+\npadDeadZone 25\n"
              "padTriggers 2,5\n");

    EXPECT_TRUE(b.readSetting("padFire", "b2"));
    EXPECT_TRUE(b.readSetting("padAim", "a0-,a1+"));
    EXPECT_TRUE(b.readSetting("padDeadZone", "150"));  // held at the most
    EXPECT_TRUE(b.readSetting("padTriggers", "-,4"));
    EXPECT_EQ(b.source(slotMouseLeft, 1).type, padSource::none);
    EXPECT_EQ(b.deadZone(), maxPadDeadZone);
    EXPECT_FALSE(b.isTrigger(2));
    EXPECT_TRUE(b.isTrigger(4));

    const padBindings before = b;
    for (const char* value : {"b2,", "b2,b3,b4", "q", ",", "b2;b3"}) EXPECT_FALSE(b.readSetting("padUp", value)) << value;
    EXPECT_FALSE(b.readSetting("padDeadZone", "-5"));
    EXPECT_FALSE(b.readSetting("padDeadZone", "1e3"));
    EXPECT_FALSE(b.readSetting("padTriggers", "2,x"));
    EXPECT_FALSE(b.readSetting("padNothing", "b1"));
    EXPECT_EQ(b, before);

    std::ostringstream text;
    b.writeSettings(text);
    padBindings again;
    std::istringstream lines(text.str());
    std::string name, value;
    while (lines >> name >> value) EXPECT_TRUE(again.readSetting(name, value)) << name << " " << value;
    EXPECT_EQ(again, b);
}

}  // namespace

namespace {

using keyList = std::vector<padMenuKeys::key>;
const padMenuKeys::key upKey{KEY_UP, 0}, enterKey{KEY_ENTER, '\r'}, escKey{KEY_ESC, 27};

}  // namespace

// The pad in the menus: a direction gives its arrow key at once, then again
// only after a pause and steadily while held, never a flood; A and B give
// Enter and Esc once per press; Start is reported; what was held when a
// dialog opened gives nothing.
TEST(PadMenuKeys, DirectionsRepeatLikeAHeldKeyButtonsGiveOneKeyPerPress) {
    padMenuKeys bridge;
    bool start = false;
    EXPECT_EQ(bridge.step(padMenuKeys::up, 0, start), keyList{upKey});
    int repeats = 0;
    for (long t = 10; t < 1000; t += 10) repeats += static_cast<int>(bridge.step(padMenuKeys::up, t, start).size());
    EXPECT_EQ(repeats, 4) << "at 0.4 s, then every 0.15 s";

    EXPECT_EQ(bridge.step(padMenuKeys::press, 1010, start), keyList{enterKey});
    EXPECT_FALSE(start);
    EXPECT_EQ(bridge.step(padMenuKeys::press, 3000, start), keyList{}) << "A does not repeat";
    EXPECT_EQ(bridge.step(padMenuKeys::back | padMenuKeys::start, 3010, start), keyList{escKey});
    EXPECT_TRUE(start);
    bridge.step(padMenuKeys::back | padMenuKeys::start, 3020, start);
    EXPECT_FALSE(start) << "once per press";

    bridge.startFrom(padMenuKeys::press);
    EXPECT_EQ(bridge.step(padMenuKeys::press, 4000, start), keyList{}) << "held when the dialog opened";
    bridge.step(0, 4010, start);
    EXPECT_EQ(bridge.step(padMenuKeys::press, 4020, start), keyList{enterKey});
}

TEST(PadNames, XboxLayoutByNameOthersByNumber) {
    const struct {
        padSource s;
        const char* name;
    } cases[] = {
        {padSource::ofButton(0), "A"},           {padSource::ofButton(5), "RB"},
        {padSource::ofButton(7), "Start"},       {padSource::ofButton(9), "Button 9"},
        {padSource::ofAxis(1, -1), "Left stick up"}, {padSource::ofAxis(6, -1), "D-pad left"},
        {padSource::ofAxis(2, 1), "LT"},         {padSource::ofAxis(4, 1), "Right stick down"},
        {padSource::ofAxis(8, 1), "Axis 8+"},    {padSource::ofAxis(11, -1), "Axis 11-"},
        {padSource(), "(none)"},
    };
    for (const auto& c : cases) EXPECT_EQ(padName(c.s), c.name) << c.s.text();
}
