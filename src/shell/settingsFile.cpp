#include "shell/settingsFile.h"

#include <allegro.h>

#include <cctype>
#include <climits>
#include <sstream>

#include "events/eventSink.h"
#include "input/inputObj.h"
#include "shell/atomicFile.h"
#include "shell/gameSpeed.h"
#include "shell/regularFile.h"
#include "shell/scaleChoice.h"
#include "shell/videoSettings.h"

namespace {

// The settings in the order the file is written.
enum settingKey {
    cfgColorDepth,
    cfgResX,
    cfgResY,
    cfgGfxDriver,
    cfgControlThreshold,
    cfgKeyUp,  // followed by the other seven key slots in slot order
    cfgKeyQuit = cfgKeyUp + numKeyActions - 1,
    cfgCampaignID,
    cfgCharID,
    cfgSoundVolume,  // the sound's lines come after the game's first fifteen
    cfgMusicVolume,
    cfgSoundMuted,  // 1 when M has turned the sound off
    cfgScaleMode,   // how the picture is shown; written after the pad's lines
    cfgFullscreen,
    cfgGameSpeed,   // how fast the battle's timer runs
    numSettings
};

const char* const settingNames[numSettings] = {"colorDepth", "resX",       "resY",     "gfxDriver", "controlThreshold",
                                               "keyUp",      "keyDown",    "keyLeft",  "keyRight",  "keyDefense",
                                               "keyMenu",    "keyPause",   "keyQuit",  "campaignID", "charID",
                                               "soundVolume", "musicVolume", "soundMuted", "scaleMode", "fullscreen",
                                               "gameSpeed"};

// No key or number is this long; anything longer is neither.
const size_t maxTokenLength = 32;
// The game writes a few hundred bytes; a larger file is read only this far.
const size_t maxConfigBytes = 64 * 1024;

int findSetting(const std::string& name) {
    for (int i = 0; i < numSettings; ++i)
        if (name == settingNames[i]) return i;
    return -1;
}

// Reads the next whitespace-delimited token, keeping at most maxTokenLength
// characters so a huge or binary file cannot make it grow; `overlong` tells
// that the token was longer. False at the end of the file.
bool nextToken(std::istream& in, std::string& token, bool& overlong) {
    token.clear();
    overlong = false;
    std::streambuf* buf = in.rdbuf();
    int c = buf->sbumpc();
    while (c != EOF && std::isspace(static_cast<unsigned char>(c))) c = buf->sbumpc();
    if (c == EOF) return false;
    while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
        if (token.size() < maxTokenLength)
            token.push_back(static_cast<char>(c));
        else
            overlong = true;
        c = buf->sbumpc();
    }
    return true;
}

// A whole decimal number that fits an int, with an optional sign.
bool parseWholeNumber(const std::string& text, int& value) {
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    if (pos == text.size()) return false;
    long long magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return false;
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    long long v = negative ? -magnitude : magnitude;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int>(v);
    return true;
}

int clampVolume(int v) { return v < 0 ? 0 : v > maxVolume ? maxVolume : v; }

// Key codes name the library's keys 1 to 126.
bool usableKeyCode(int code) { return code >= 1 && code < KEY_MAX; }

// A whole-number setting's value that the game can use, taken into `into`.
void takeValue(int setting, int value, settings& into) {
    switch (setting) {
        case cfgColorDepth:
            if (videoSettings::usableDepth(value)) into.mode.colorDepth = value;
            break;
        case cfgResX:
            if (videoSettings::usableSide(value)) into.mode.width = value;
            break;
        case cfgResY:
            if (videoSettings::usableSide(value)) into.mode.height = value;
            break;
        case cfgGfxDriver:
            if (videoSettings::usableDriver(value)) into.mode.gfxDriver = value;
            break;
        case cfgControlThreshold:
            if (value >= 0 && value <= inputObj::maxControlThreshold) into.controlThreshold = value;
            break;
        case cfgCampaignID:
            into.campaignID = value;
            break;
        case cfgCharID:
            into.charID = value;
            break;
        case cfgSoundVolume:
            into.soundVolume = clampVolume(value);
            break;
        case cfgMusicVolume:
            into.musicVolume = clampVolume(value);
            break;
        case cfgSoundMuted:
            into.soundMuted = value != 0;
            break;
        case cfgScaleMode:  // an unknown choice reads as auto
            into.scaleChoice = value >= 0 && value < scaleChoiceCount ? value : scaleAuto;
            break;
        case cfgFullscreen:
            into.fullscreen = value != 0;
            break;
        case cfgGameSpeed:  // only a speed the game offers
            if (gameSpeed::offered(value)) into.gameSpeed = value;
            break;
        default: {  // one of the eight key slots; -1 keeps the key it had
            const size_t slot = static_cast<size_t>(setting - cfgKeyUp);
            if (usableKeyCode(value) && slot < into.keys.size()) into.keys[slot] = value;
            break;
        }
    }
}

}  // namespace

void settingsFile::parse(const std::string& text, settings& into) {
    std::istringstream in(text);
    std::string token;
    bool overlong = false;
    while (nextToken(in, token, overlong)) {
        const int setting = overlong ? -1 : findSetting(token);
        if (setting < 0) {
            // The pad's lines have their own rules; anything else unknown,
            // or a stray token: the next token is the next key.
            if (!overlong && padBindings::isSettingName(token)) {
                const std::string name = token;
                if (nextToken(in, token, overlong) && !overlong) into.pad.readSetting(name, token);
            }
            continue;
        }
        int value = 0;
        if (!nextToken(in, token, overlong)) break;
        // A malformed value loses only itself: its key keeps the value it had.
        if (overlong || !parseWholeNumber(token, value)) continue;
        // A value the game cannot use is as mistaken as a typo: it is skipped.
        takeValue(setting, value, into);
    }
}

std::string settingsFile::format(const settings& s) {
    int values[numSettings] = {};
    values[cfgColorDepth] = s.mode.colorDepth;
    values[cfgResX] = s.mode.width;
    values[cfgResY] = s.mode.height;
    values[cfgGfxDriver] = s.mode.gfxDriver;
    values[cfgControlThreshold] = s.controlThreshold;
    for (int slot = 0; slot < numKeyActions; ++slot)
        values[cfgKeyUp + slot] = slot < static_cast<int>(s.keys.size()) ? s.keys[slot] : -1;
    values[cfgCampaignID] = s.campaignID;
    values[cfgCharID] = s.charID;
    values[cfgSoundVolume] = s.soundVolume;
    values[cfgMusicVolume] = s.musicVolume;
    values[cfgSoundMuted] = s.soundMuted ? 1 : 0;
    values[cfgScaleMode] = s.scaleChoice;
    values[cfgFullscreen] = s.fullscreen ? 1 : 0;
    values[cfgGameSpeed] = s.gameSpeed;

    std::ostringstream out;
    // The pad's lines came before the scale's: each new line follows the older ones.
    for (int i = 0; i < cfgScaleMode; ++i) out << settingNames[i] << ' ' << values[i] << '\n';
    s.pad.writeSettings(out);
    for (int i = cfgScaleMode; i < numSettings; ++i) out << settingNames[i] << ' ' << values[i] << '\n';
    return out.str();
}

bool settingsFile::load(const std::string& fileName, settings& into) {
    // Only a regular file is read, and only its first 64 KB: a folder, FIFO
    // or device of that name counts as no file at all.
    std::string text;
    if (!regularFile::read(fileName.c_str(), maxConfigBytes, text)) return false;
    parse(text, into);
    return true;
}

bool settingsFile::save(const std::string& fileName, const settings& values) {
    return atomicFile::write(fileName, format(values));
}
