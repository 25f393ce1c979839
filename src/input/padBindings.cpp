/*
 * Keeps the pad input behind each slot, plus the aiming axes, the trigger axes and the dead zone,
 * and turns them to and from settings lines. Each slot holds padSourcesPerSlot sources, and
 * restoreDefaults fills them from a common pad layout. Values are parsed by padSource::parse and
 * small decimal helpers, bounded by the library's button and axis limits. writeSettings emits the
 * same text forms that readSetting accepts.
 */
#include "input/padBindings.h"

#include <allegro.h>


namespace {

const int maxPadButtons = MAX_JOYSTICK_BUTTONS;
// Axis numbers run flat across every stick's axes, so an index counts sticks times axes per stick.
const int maxPadAxes = MAX_JOYSTICK_STICKS * MAX_JOYSTICK_AXIS;

// The slots are the key actions in their order, then the two mouse slots.
static_assert(actionUp == 0 && actionQuit == 7 && numKeyActions == slotMouseLeft && slotMouseRight == numPadSlots - 1,
              "pad slots follow the key actions");

// The settings lines of the slots, in slot order.
const char* const slotSettingNames[numPadSlots] = {"padUp",   "padDown", "padLeft",  "padRight", "padDefense",
                                                   "padMenu", "padPause", "padQuit", "padFire",  "padCircle"};
const char* const aimSettingName = "padAim";
const char* const deadZoneSettingName = "padDeadZone";
const char* const triggersSettingName = "padTriggers";

// An Xbox-style pad as Linux numbers it: buttons A 0, B 1, X 2, Y 3, LB 4,
// RB 5, Back 6, Start 7; axes left stick 0/1, left trigger 2, right stick
// 3/4, right trigger 5, d-pad 6/7.
enum { padA = 0, padY = 3, padLB = 4, padRB = 5, padBack = 6, padStart = 7 };
enum { leftStickX = 0, leftStickY = 1, leftTrigger = 2, rightStickX = 3, rightStickY = 4, rightTrigger = 5,
       dpadX = 6, dpadY = 7 };

// Shorthands for the default table; an axis source also carries the direction that counts as
// pressing it.
padSource axisMinus(int n) { return padSource::ofAxis(n, -1); }
padSource axisPlus(int n) { return padSource::ofAxis(n, 1); }
padSource button(int n) { return padSource::ofButton(n); }

// Each slot gets a main and a second source; padSource() is none, so those slots answer to one
// input only.
const std::array<std::array<padSource, padSourcesPerSlot>, numPadSlots> defaultSources = {{
    {axisMinus(leftStickY), axisMinus(dpadY)},  // up
    {axisPlus(leftStickY), axisPlus(dpadY)},    // down
    {axisMinus(leftStickX), axisMinus(dpadX)},  // left
    {axisPlus(leftStickX), axisPlus(dpadX)},    // right
    {button(padA), padSource()},                // defense: the explosion
    {button(padY), padSource()},                // menu: restart the round
    {button(padStart), padSource()},            // pause
    {button(padBack), padSource()},             // quit: leave the battle
    {axisPlus(rightTrigger), button(padRB)},    // fire
    {button(padLB), axisPlus(leftTrigger)},     // circling projectiles
}};

// Guards every indexed access: out-of-range places read as none, and writes to them are ignored.
bool validSlot(int slot, int which) {
    return slot >= 0 && slot < numPadSlots && which >= 0 && which < padSourcesPerSlot;
}

// A whole number 0..limit-1 written plainly, at most three digits.
bool parseSmall(const std::string& text, size_t from, int limit, int& value) {
    // Empty text or more than three digits is refused before parsing, so the value cannot
    // overflow; "007" still reads as 7.
    if (from >= text.size() || text.size() - from > 3) return false;
    value = 0;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return value < limit;
}

// "x,y" split at its one comma; a value without a comma is all first.
void splitPair(const std::string& value, std::string& first, std::string& second, bool& hasSecond) {
    // With several commas, everything after the first goes to second, so "a1-,a7-,b0" fails when
    // second is parsed.
    const size_t comma = value.find(',');
    hasSecond = comma != std::string::npos;
    first = value.substr(0, comma);
    second = hasSecond ? value.substr(comma + 1) : std::string();
}

// Two sources from "a1-,a7-" or one from "b0" (the second none).
bool parseSourcePair(const std::string& value, padSource& a, padSource& b) {
    std::string first, second;
    bool hasSecond = false;
    splitPair(value, first, second, hasSecond);
    padSource pa, pb;
    // Both halves are parsed before either is stored, so a bad value leaves the old sources as
    // they were; with no comma the second becomes none.
    if (!padSource::parse(first, pa) || (hasSecond && !padSource::parse(second, pb))) return false;
    a = pa;
    b = pb;
    return true;
}

// An axis number or "-" for none (-1).
bool parseTriggerAxis(const std::string& text, int& axis) {
    // -1 marks an empty trigger place, which isTrigger never matches.
    if (text == "-") {
        axis = -1;
        return true;
    }
    return parseSmall(text, 0, maxPadAxes, axis);
}

std::string triggerText(int axis) { return axis < 0 ? "-" : std::to_string(axis); }

}  // namespace

// Forms are "b3" for a button, "a1-" or "a5+" for an axis direction and "-" for none, the same
// forms parse accepts.
std::string padSource::text() const {
    switch (type) {
        case button:
            return "b" + std::to_string(number);
        case axis:
            return "a" + std::to_string(number) + (direction < 0 ? "-" : "+");
        case none:
            break;
    }
    return "-";
}

bool padSource::parse(const std::string& text, padSource& out) {
    if (text == "-") {
        out = padSource();
        return true;
    }
    int n = 0;
    // A 'b' followed by a bad number falls through to the axis check below, which then refuses it.
    if (text.size() >= 2 && text[0] == 'b' && parseSmall(text, 1, maxPadButtons, n)) {
        out = ofButton(n);
        return true;
    }
    if (text.size() < 3 || text[0] != 'a') return false;
    const char sign = text.back();
    // Trace of "a12-": the sign is '-', the number part "12" must be under maxPadAxes, giving axis
    // 12 pressed in its negative direction.
    if ((sign != '+' && sign != '-') || !parseSmall(text.substr(0, text.size() - 1), 1, maxPadAxes, n)) return false;
    out = ofAxis(n, sign == '-' ? -1 : 1);
    return true;
}

// Aim defaults to the right stick's positive directions, and the triggers to the two analog
// trigger axes.
void padBindings::restoreDefaults() {
    sources = defaultSources;
    aim = {axisPlus(rightStickX), axisPlus(rightStickY)};
    triggers = {leftTrigger, rightTrigger};
    deadZonePercent = defaultPadDeadZone;
}

padSource padBindings::source(int slot, int which) const {
    return validSlot(slot, which) ? sources[slot][which] : padSource();
}

void padBindings::setSource(int slot, int which, const padSource& s) {
    if (validSlot(slot, which)) sources[slot][which] = s;
}

// If another place already has s, it gets this place's old source instead, so no input is bound
// twice: rebinding pause from b7 to a5+ while fire holds a5+ moves b7 to fire.
void padBindings::rebind(int slot, int which, const padSource& s) {
    if (!validSlot(slot, which)) return;
    const padSource old = sources[slot][which];
    // Binding none clears only this place and leaves empty places elsewhere alone.
    if (s.type != padSource::none)
        for (auto& pair : sources)
            for (padSource& other : pair)
                if (other == s) other = old;
    sources[slot][which] = s;
}

void padBindings::setAim(const padSource& x, const padSource& y) { aim = {x, y}; }

// Negative values become 0, and anything above maxPadDeadZone becomes maxPadDeadZone.
void padBindings::setDeadZone(int percent) {
    deadZonePercent = percent < 0 ? 0 : percent > maxPadDeadZone ? maxPadDeadZone : percent;
}

bool padBindings::isTrigger(int axisNumber) const {
    return axisNumber >= 0 && (axisNumber == triggers[0] || axisNumber == triggers[1]);
}

void padBindings::setTriggers(int first, int second) { triggers = {first, second}; }

bool padBindings::operator==(const padBindings& o) const {
    return sources == o.sources && aim == o.aim && triggers == o.triggers && deadZonePercent == o.deadZonePercent;
}

bool padBindings::isSettingName(const std::string& name) {
    for (const char* slotName : slotSettingNames)
        if (name == slotName) return true;
    return name == aimSettingName || name == deadZoneSettingName || name == triggersSettingName;
}

bool padBindings::readSetting(const std::string& name, const std::string& value) {
    for (int slot = 0; slot < numPadSlots; ++slot)
        if (name == slotSettingNames[slot]) return parseSourcePair(value, sources[slot][0], sources[slot][1]);
    if (name == aimSettingName) return parseSourcePair(value, aim[0], aim[1]);
    int n = 0;
    if (name == deadZoneSettingName) {
        // Up to three digits are accepted and then clamped by setDeadZone, so a large value is
        // lowered rather than refused.
        if (!parseSmall(value, 0, 1000, n)) return false;
        setDeadZone(n);
        return true;
    }
    if (name != triggersSettingName) return false;
    std::string first, second;
    bool hasSecond = false;
    splitPair(value, first, second, hasSecond);
    int a = -1, b = -1;
    // "2" alone gives triggers {2, -1} and "-,5" gives {-1, 5}; a failed parse leaves the old
    // pair.
    if (!parseTriggerAxis(first, a) || (hasSecond && !parseTriggerAxis(second, b))) return false;
    triggers = {a, b};
    return true;
}

void padBindings::writeSettings(std::ostream& out) const {
    for (int slot = 0; slot < numPadSlots; ++slot) {
        out << slotSettingNames[slot] << ' ' << sources[slot][0].text();
        // The second source is left out when it is none, and parseSourcePair reads a missing
        // second back as none.
        if (sources[slot][1].type != padSource::none) out << ',' << sources[slot][1].text();
        out << '\n';
    }
    out << aimSettingName << ' ' << aim[0].text() << ',' << aim[1].text() << '\n';
    out << deadZoneSettingName << ' ' << deadZonePercent << '\n';
    out << triggersSettingName << ' ' << triggerText(triggers[0]) << ',' << triggerText(triggers[1]) << '\n';
}
