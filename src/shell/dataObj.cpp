#include "shell/dataObj.h"

#include <cctype>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "events/eventSink.h"
#include "input/inputObj.h"
#include "shell/atomicFile.h"
#include "shell/datafileCheck.h"
#include "shell/datafilePicture.h"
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

// Key codes name the library's keys 1 to 126; -1 means "keep the current key".
bool acceptableKeyCode(int code) { return code == -1 || (code >= 1 && code < KEY_MAX); }

// The pictures the game uses are objects 0 to 59, all bitmaps. The walk stops
// at the first object that is not a bitmap, so it never passes the DAT_END mark.
bool holdsGamePictures(DATAFILE* data) {
    for (int i = 0; i < pictureCount; ++i)
        if (data[i].type != DAT_BITMAP) return false;
    return true;
}

}  // namespace

dataObj::dataObj()
    : datafile(nullptr), video(nullptr), input(nullptr), charID(0), campaignID(0),
      soundVolume(defaultSoundVolume), musicVolume(defaultMusicVolume), menuDatafile(nullptr) {
    input = new inputObj();
    input->setPadBindings(&pad);
    video = new videoSettings();
}

dataObj::~dataObj() {
    if (datafile) unload_datafile(datafile);
    if (menuDatafile && menuDatafile != datafile) unload_datafile(menuDatafile);
    delete video;
    delete input;
}

void dataObj::readConfig() {
    const std::string file = paths.settingsFile();
    if (!file.empty()) readConfig(file.c_str());
}

void dataObj::readConfig(const char* fileName) {
    int width = video->getResolutionX();
    int height = video->getResolutionY();
    std::vector<int> keys(numKeyActions, -1);
    bool resolutionGiven = false;
    bool keysGiven = false;

    // Only a regular file is read, and only its first 64 KB: a folder, FIFO
    // or device of that name counts as no file at all.
    std::string text;
    if (!regularFile::read(fileName, maxConfigBytes, text)) return;
    std::istringstream in(text);

    std::string token;
    bool overlong = false;
    while (nextToken(in, token, overlong)) {
        const int setting = overlong ? -1 : findSetting(token);
        if (setting < 0) {
            // The pad's lines have their own rules; anything else unknown,
            // or a stray token: the next token is the next key.
            if (!overlong && padBindings::isSettingName(token)) readPadLine(in, token);
            continue;
        }
        int value = 0;
        if (!nextToken(in, token, overlong)) break;
        // A malformed value loses only itself: its key keeps the value it had.
        if (overlong || !parseWholeNumber(token, value)) continue;
        // A value the game cannot use is as mistaken as a typo: it is skipped.
        switch (setting) {
            case cfgColorDepth:
                if (videoSettings::usableDepth(value)) video->setColorDepth(value);
                break;
            case cfgResX:
                if (videoSettings::usableSide(value)) {
                    width = value;
                    resolutionGiven = true;
                }
                break;
            case cfgResY:
                if (videoSettings::usableSide(value)) {
                    height = value;
                    resolutionGiven = true;
                }
                break;
            case cfgGfxDriver:
                if (videoSettings::usableDriver(value)) video->setGfxDriver(value);
                break;
            case cfgControlThreshold:
                if (value >= 0 && value <= inputObj::maxControlThreshold) input->setControlThreshold(value);
                break;
            case cfgCampaignID:
                campaignID = value;
                break;
            case cfgCharID:
                charID = value;
                break;
            case cfgSoundVolume:
                soundVolume = clampVolume(value);
                break;
            case cfgMusicVolume:
                musicVolume = clampVolume(value);
                break;
            case cfgSoundMuted:
                soundMuted = value != 0;
                break;
            case cfgScaleMode:  // an unknown choice reads as auto
                video->setScaleChoice(value >= 0 && value < scaleChoiceCount ? value : scaleAuto);
                break;
            case cfgFullscreen:
                video->setFullscreen(value != 0);
                break;
            case cfgGameSpeed:  // only a speed the game offers
                if (gameSpeed::offered(value)) speedPercent = value;
                break;
            default:  // one of the eight key slots
                if (acceptableKeyCode(value)) {
                    keys[setting - cfgKeyUp] = value;
                    keysGiven = true;
                }
                break;
        }
    }

    if (keysGiven) input->setKeyMap(&keys);
    if (resolutionGiven) video->setResolution(width, height);
}

void dataObj::readPadLine(std::istream& in, const std::string& name) {
    std::string value;
    bool overlong = false;
    if (nextToken(in, value, overlong) && !overlong) pad.readSetting(name, value);
}

void dataObj::saveConfig() {
    const std::string file = paths.settingsFile();
    if (!file.empty()) saveConfig(file.c_str());  // else nowhere to keep it: memory only
}

dataObj::videoMode dataObj::currentVideoMode() const {
    return {video->getColorDepth(), video->getResolutionX(), video->getResolutionY(), video->getGfxDriver()};
}

void dataObj::overrideVideoMode(int gfxDriver, int width, int height) {
    if (!videoOverridden) savedVideoMode = currentVideoMode();
    videoOverridden = true;
    if (gfxDriver >= 0) video->setGfxDriver(gfxDriver);
    if (width > 0 && height > 0) video->setResolution(width, height);
    overriddenVideoMode = currentVideoMode();
}

void dataObj::saveConfig(const char* fileName) {
    const std::vector<int>& keys = *input->getKeyMap();
    // A mode from the command line is not the player's setting; one picked
    // in the menus since is.
    const videoMode current = currentVideoMode();
    const videoMode mode = videoOverridden && current == overriddenVideoMode ? savedVideoMode : current;
    int values[numSettings] = {};
    values[cfgColorDepth] = mode.colorDepth;
    values[cfgResX] = mode.width;
    values[cfgResY] = mode.height;
    values[cfgGfxDriver] = mode.gfxDriver;
    values[cfgControlThreshold] = input->getControlThreshold();
    for (int slot = 0; slot < numKeyActions; ++slot)
        values[cfgKeyUp + slot] = slot < static_cast<int>(keys.size()) ? keys[slot] : -1;
    values[cfgCampaignID] = campaignID;
    values[cfgCharID] = charID;
    values[cfgSoundVolume] = soundVolume;
    values[cfgMusicVolume] = musicVolume;
    values[cfgSoundMuted] = soundMuted ? 1 : 0;
    values[cfgScaleMode] = video->getScaleChoice();
    values[cfgFullscreen] = video->getFullscreen() ? 1 : 0;
    values[cfgGameSpeed] = speedPercent;

    std::ostringstream out;
    // The pad's lines came before the scale's: each new line follows the older ones.
    for (int i = 0; i < cfgScaleMode; ++i) out << settingNames[i] << ' ' << values[i] << '\n';
    pad.writeSettings(out);
    for (int i = cfgScaleMode; i < numSettings; ++i) out << settingNames[i] << ' ' << values[i] << '\n';
    // An unwritable folder, or a folder in the file's place: the settings stay in memory only.
    atomicFile::write(fileName, out.str());
}

DATAFILE* dataObj::setDatafile(const char* name) {
    if (!name) return nullptr;
    DATAFILE* loaded = datafileCheck::load(name, datafileCheck::pictures(pictureCount));
    if (!loaded) return nullptr;
    if (!holdsGamePictures(loaded)) {
        unload_datafile(loaded);
        return nullptr;
    }
    // The first copy stays for the menus; any later one is released when replaced.
    if (!menuDatafile)
        menuDatafile = loaded;
    else if (datafile && datafile != menuDatafile)
        unload_datafile(datafile);
    datafile = loaded;
    return datafile;
}

BITMAP* dataObj::getPic(DATAFILE* data, int index) { return datafilePicture(data, index); }
