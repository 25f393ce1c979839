#ifndef VORK_INPUT_PADBINDINGS_H
#define VORK_INPUT_PADBINDINGS_H

#include <array>
#include <ostream>
#include <string>

#include "input/inputSnapshot.h"

// One input of a gamepad: a button, or one direction of an axis. Axes are
// numbered in one flat list over the pad's sticks (see padInput).
struct padSource {
    enum kind : unsigned char { none, button, axis };
    kind type = none;
    int number = 0;
    int direction = 1;  // axes only: +1 the axis's positive end, -1 its negative one

    static padSource ofButton(int n) { return {button, n, 1}; }
    static padSource ofAxis(int n, int dir) { return {axis, n, dir < 0 ? -1 : 1}; }
    bool operator==(const padSource& o) const {
        return type == o.type && (type == none || (number == o.number && (type == button || direction == o.direction)));
    }
    bool operator!=(const padSource& o) const { return !(*this == o); }

    // As the settings file spells it: "b3", "a1-", "a5+" or "-" for none.
    std::string text() const;
    // False (and `out` unchanged) for anything else, or a number beyond the
    // library's buttons and axes.
    static bool parse(const std::string& text, padSource& out);
};

// The pad's buttons in the numbering of the battle's input slots: the eight
// key actions, then the fire (left mouse) and circling-projectile (right
// mouse) slots.
const int numPadSlots = slotMouseRight + 1;
// Each slot answers to either of two pad inputs.
const int padSourcesPerSlot = 2;

const int defaultPadDeadZone = 25;  // per cent of an axis's half travel
const int maxPadDeadZone = 90;      // beyond it a stick could hardly leave its dead zone

// Which pad input drives which slot, the two axes that aim, the dead zone
// and which axes are triggers (they rest at their lowest end). Defaults to
// the layout of an Xbox-style pad as Linux numbers it.
class padBindings {
public:
    padBindings() { restoreDefaults(); }
    void restoreDefaults();

    padSource source(int slot, int which) const;
    // Sets one input of a slot, as read from the settings.
    void setSource(int slot, int which, const padSource& s);
    // The player's choice: an input already used elsewhere takes this
    // input's old one, as two rebound keys swap.
    void rebind(int slot, int which, const padSource& s);

    // The aim stick's horizontal and vertical axes; an axis's direction is
    // the one that aims right (x) or down (y).
    padSource aimX() const { return aim[0]; }
    padSource aimY() const { return aim[1]; }
    void setAim(const padSource& x, const padSource& y);

    int deadZone() const { return deadZonePercent; }
    // Held within 0..maxPadDeadZone.
    void setDeadZone(int percent);

    bool isTrigger(int axisNumber) const;
    void setTriggers(int first, int second);

    bool operator==(const padBindings& o) const;
    bool operator!=(const padBindings& o) const { return !(*this == o); }

    // The settings file's pad lines ("padUp a1-,a7-", "padDeadZone 25", ...).
    static bool isSettingName(const std::string& name);
    // Reads one line's value; a malformed value changes nothing and gives false.
    bool readSetting(const std::string& name, const std::string& value);
    // Every pad line, in a fixed order.
    void writeSettings(std::ostream& out) const;

private:
    std::array<std::array<padSource, padSourcesPerSlot>, numPadSlots> sources;
    std::array<padSource, 2> aim;
    std::array<int, 2> triggers;  // axis numbers, -1 for none
    int deadZonePercent = defaultPadDeadZone;
};

#endif
