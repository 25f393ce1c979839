// The settings: vorkConfig.txt read and written as a value, and that value
// taken from and given to the screen layout and the input devices.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "events/eventSink.h"
#include "input/inputObj.h"
#include "shell/dataObj.h"
#include "shell/gameSpeed.h"
#include "shell/scaleChoice.h"
#include "shell/settingsFile.h"
#include "shell/videoSettings.h"
#include "tempFiles.h"

namespace fs = std::filesystem;

namespace {

const std::vector<int> defaultKeys = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_SPACE, KEY_F10, KEY_TAB, KEY_ESC};

// The pad's lines come after every older line, and the game speed after them.
const std::string padDefaultLines =
    "padUp a1-,a7-\npadDown a1+,a7+\npadLeft a0-,a6-\npadRight a0+,a6+\npadDefense b0\npadMenu b3\npadPause b7\n"
    "padQuit b6\npadFire a5+,b5\npadCircle b4,a2+\npadAim a3+,a4+\npadDeadZone 25\npadTriggers 2,5\n";
// The scale choice, the full screen and the game speed follow them: auto, in
// a window, at full speed.
const std::string screenDefaultLines = "scaleMode 0\nfullscreen 0\ngameSpeed 100\n";

const std::string defaultFile =
    "colorDepth 24\nresX 640\nresY 480\ngfxDriver 2\ncontrolThreshold 0\n"
    "keyUp 23\nkeyDown 19\nkeyLeft 1\nkeyRight 4\nkeyDefense 75\nkeyMenu 56\nkeyPause 64\nkeyQuit 59\n"
    "campaignID 0\ncharID 0\nsoundVolume 80\nmusicVolume 60\nsoundMuted 0\n" +
    padDefaultLines + screenDefaultLines;

fs::path makeTempDir() { return tempFiles::makeFolder(); }
void writeFile(const fs::path& path, const std::string& text) { tempFiles::write(path, text); }
std::string readFile(const fs::path& path) { return tempFiles::read(path); }

// The names in a folder, sorted: no save leaves a temporary file behind.
std::vector<fs::path> namesIn(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { dir = makeTempDir(); }
    void TearDown() override { fs::remove_all(dir); }

    fs::path file() const { return dir / "vorkConfig.txt"; }
    void load(const std::string& text) {
        writeFile(file(), text);
        data.readConfig(file().c_str());
    }
    std::vector<int> keys() { return *data.getInputObj()->getKeyMap(); }
    videoSettings& video() { return *data.getVideoSettings(); }

    fs::path dir;
    dataObj data;
};

TEST_F(SettingsTest, MissingFileLeavesTheDefaults) {
    data.readConfig((dir / "absent.txt").c_str());
    EXPECT_EQ(video().getResolutionX(), 640);
    EXPECT_EQ(video().getResolutionY(), 480);
    EXPECT_EQ(video().getColorDepth(), 24);
    EXPECT_EQ(video().getGfxDriver(), 2);
    EXPECT_EQ(data.getInputObj()->getControlThreshold(), 0);
    EXPECT_EQ(keys(), defaultKeys);
    EXPECT_EQ(data.getCharID(), 0);
    EXPECT_EQ(data.getCampaignID(), 0);

    data.saveConfig(file().c_str());
    EXPECT_EQ(readFile(file()), defaultFile);
}

TEST_F(SettingsTest, OneSizeGivenKeepsTheOther) {
    load("resX 800");
    EXPECT_EQ(video().getResolutionX(), 800);
    EXPECT_EQ(video().getResolutionY(), 480);
    load("resY 1024\n");
    EXPECT_EQ(video().getResolutionX(), 800);
    EXPECT_EQ(video().getResolutionY(), 1024);
}

TEST_F(SettingsTest, OneKeyGivenKeepsTheOtherSlots) {
    (*data.getInputObj()->getKeyMap())[actionQuit] = KEY_Q;  // a previous code, not a default
    load("keyUp 84\n");
    std::vector<int> expected = defaultKeys;
    expected[actionUp] = 84;
    expected[actionQuit] = KEY_Q;
    EXPECT_EQ(keys(), expected);
    load("keyUp -1\n");  // -1 keeps the current code
    EXPECT_EQ(keys(), expected);
}

// A value the game cannot play with is as mistaken as a typo: the setting
// keeps the value it had (here the default) and the next save writes a good
// line. The screen mode takes only what the mode selector could offer.
TEST_F(SettingsTest, ValuesTheGameCannotUseAreSkipped) {
    const struct {
        const char* name;
        const char* text;
        int depth, width, height, driver, threshold;
    } cases[] = {
        {"the supported depths", "colorDepth 15", 15, 640, 480, 2, 0},
        {"16 bits", "colorDepth 16", 16, 640, 480, 2, 0},
        {"32 bits", "colorDepth 32", 32, 640, 480, 2, 0},
        {"8 bits", "colorDepth 8", 24, 640, 480, 2, 0},
        {"no depth", "colorDepth 0", 24, 640, 480, 2, 0},
        {"a depth between", "colorDepth 31", 24, 640, 480, 2, 0},
        {"a negative depth", "colorDepth -24", 24, 640, 480, 2, 0},
        {"autodetect", "gfxDriver 0", 24, 640, 480, GFX_AUTODETECT, 0},
        {"fullscreen", "gfxDriver 1", 24, 640, 480, GFX_AUTODETECT_FULLSCREEN, 0},
        {"text mode", "gfxDriver -1", 24, 640, 480, 2, 0},
        {"the safe driver", "gfxDriver 1396786757", 24, 640, 480, 2, 0},
        {"no driver", "gfxDriver 1313820229", 24, 640, 480, 2, 0},
        {"a number after the automatic ones", "gfxDriver 3", 24, 640, 480, 2, 0},
        {"an unknown driver", "gfxDriver 999", 24, 640, 480, 2, 0},
        {"the lowest int", "gfxDriver -2147483648", 24, 640, 480, 2, 0},
        {"the smallest sides", "resX 400 resY 400", 24, 400, 400, 2, 0},
        {"the largest sides", "resX 16384 resY 16384", 24, 16384, 16384, 2, 0},
        {"a strip", "resX 1 resY 300 gfxDriver 0", 24, 640, 480, GFX_AUTODETECT, 0},
        {"one side too small", "resX 399 resY 600", 24, 640, 600, 2, 0},
        {"one side too large", "resX 800 resY 16385", 24, 800, 480, 2, 0},
        {"the largest int", "resX 2147483647", 24, 640, 480, 2, 0},
        {"the threshold's ends", "controlThreshold 100", 24, 640, 480, 2, 100},
        {"a threshold over its end", "controlThreshold 101", 24, 640, 480, 2, 0},
        {"a negative threshold", "controlThreshold -1", 24, 640, 480, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataObj fresh;
        writeFile(file(), c.text);
        fresh.readConfig(file().c_str());
        videoSettings& v = *fresh.getVideoSettings();
        EXPECT_EQ(v.getColorDepth(), c.depth);
        EXPECT_EQ(v.getResolutionX(), c.width);
        EXPECT_EQ(v.getResolutionY(), c.height);
        EXPECT_EQ(v.getGfxDriver(), c.driver);
        EXPECT_EQ(fresh.getInputObj()->getControlThreshold(), c.threshold);

        fresh.saveConfig(file().c_str());
        const std::string mode = "colorDepth " + std::to_string(c.depth) + "\nresX " + std::to_string(c.width) +
                                 "\nresY " + std::to_string(c.height) + "\ngfxDriver " + std::to_string(c.driver) +
                                 "\ncontrolThreshold " + std::to_string(c.threshold) + "\n";
        EXPECT_EQ(readFile(file()).rfind(mode, 0), 0u) << readFile(file());
    }
}

TEST_F(SettingsTest, KeysReadInAnyOrderAndSpacingAndSaveInTheFixedOrder) {
    load("charID 2 campaignID 1\n\n\n  keyQuit\t16\r\nkeyPause 30 keyMenu 55\n"
         "keyDefense 74 keyRight 3 keyLeft 2 keyDown 20\tkeyUp 24\n"
         "   controlThreshold 40 gfxDriver 0 resY 600 resX 800 colorDepth 32");
    EXPECT_EQ(video().getColorDepth(), 32);
    EXPECT_EQ(video().getResolutionX(), 800);
    EXPECT_EQ(video().getResolutionY(), 600);
    EXPECT_EQ(video().getGfxDriver(), 0);
    EXPECT_EQ(data.getInputObj()->getControlThreshold(), 40);
    EXPECT_EQ(keys(), (std::vector<int>{24, 20, 2, 3, 74, 55, 30, 16}));
    EXPECT_EQ(data.getCampaignID(), 1);
    EXPECT_EQ(data.getCharID(), 2);

    data.saveConfig(file().c_str());
    EXPECT_EQ(readFile(file()),
              "colorDepth 32\nresX 800\nresY 600\ngfxDriver 0\ncontrolThreshold 40\n"
              "keyUp 24\nkeyDown 20\nkeyLeft 2\nkeyRight 3\nkeyDefense 74\nkeyMenu 55\nkeyPause 30\nkeyQuit 16\n"
              "campaignID 1\ncharID 2\nsoundVolume 80\nmusicVolume 60\nsoundMuted 0\n" + padDefaultLines +
                  screenDefaultLines);
}

// The scale choice and the full screen come last, after the pad's lines: a
// file without them shows the game auto-scaled in a window, a choice the game
// does not know reads as auto, and both survive a save.
TEST_F(SettingsTest, ScreenLinesRoundTripAndAreOptional) {
    const struct {
        const char* name;
        const char* text;
        int scale;
        bool fullscreen;
    } cases[] = {
        {"a file without them", "resX 800 musicVolume 3\n", scaleAuto, false},
        {"fit in the full screen", "scaleMode 4\nfullscreen 1\n", scaleFit, true},
        {"an unknown choice", "scaleMode 9 fullscreen 0", scaleAuto, false},
        {"a negative one", "scaleMode -1 fullscreen 7", scaleAuto, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataObj fresh;
        writeFile(file(), c.text);
        fresh.readConfig(file().c_str());
        EXPECT_EQ(fresh.getVideoSettings()->getScaleChoice(), c.scale);
        EXPECT_EQ(fresh.getVideoSettings()->getFullscreen(), c.fullscreen);

        fresh.saveConfig(file().c_str());
        dataObj again;
        again.readConfig(file().c_str());
        EXPECT_EQ(again.getVideoSettings()->getScaleChoice(), c.scale);
        EXPECT_EQ(again.getVideoSettings()->getFullscreen(), c.fullscreen);
    }
}

// The volumes are the two lines after the game's first fifteen: a file from
// before them reads as it always did and leaves the defaults; values beyond
// the slider's ends are held at them.
TEST_F(SettingsTest, VolumeLinesRoundTripAndAreOptional) {
    const struct {
        const char* name;
        const char* text;
        int sound, music;
    } cases[] = {
        {"a file without them", "resX 800 charID 3\n", 80, 60},
        {"both given", "soundVolume 0\nmusicVolume 100\n", 0, 100},
        {"in any order", "musicVolume 7 soundVolume 35", 35, 7},
        {"beyond the ends", "soundVolume 250 musicVolume -4", 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataObj fresh;
        writeFile(file(), c.text);
        fresh.readConfig(file().c_str());
        EXPECT_EQ(fresh.getSoundVolume(), c.sound);
        EXPECT_EQ(fresh.getMusicVolume(), c.music);

        fresh.saveConfig(file().c_str());
        const std::string saved = readFile(file());
        const std::string tail = "charID " + std::to_string(fresh.getCharID()) + "\nsoundVolume " +
                                 std::to_string(c.sound) + "\nmusicVolume " + std::to_string(c.music) +
                                 "\nsoundMuted 0\n" + padDefaultLines + screenDefaultLines;
        ASSERT_GE(saved.size(), tail.size());
        EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);

        dataObj again;
        again.readConfig(file().c_str());
        EXPECT_EQ(again.getSoundVolume(), c.sound);
        EXPECT_EQ(again.getMusicVolume(), c.music);
    }
}

// The pad's lines: a file from before them leaves the default layout; they
// are read among the others in any order, a malformed value loses only its
// own line, and what was read is saved and read back the same.
TEST_F(SettingsTest, PadLinesRoundTripAndAreOptional) {
    load("resX 800 charID 3\n");
    EXPECT_EQ(data.getPadBindings(), padBindings());

    load("padDeadZone 40 keyUp 84 padFire b2 padUp b9,a3- padCircle b4,a2 padTriggers 4,5\n"
         "padAim a0+,a1- padQuit keyDown padMenu 12 charID 2\n");
    const padBindings& pad = data.getPadBindings();
    EXPECT_EQ(pad.deadZone(), 40);
    EXPECT_EQ(pad.source(slotMouseLeft, 0), padSource::ofButton(2));
    EXPECT_EQ(pad.source(slotMouseLeft, 1).type, padSource::none);
    EXPECT_EQ(pad.source(actionUp, 0), padSource::ofButton(9));
    EXPECT_EQ(pad.source(actionUp, 1), padSource::ofAxis(3, -1));
    EXPECT_EQ(pad.aimY(), padSource::ofAxis(1, -1));
    EXPECT_TRUE(pad.isTrigger(4));
    EXPECT_FALSE(pad.isTrigger(2));
    // "a2" has no direction and "12" is no input: those lines keep the default;
    // a key name as a value goes with it, and the read goes on.
    EXPECT_EQ(pad.source(slotMouseRight, 1), padBindings().source(slotMouseRight, 1));
    EXPECT_EQ(pad.source(actionMenu, 0), padBindings().source(actionMenu, 0));
    EXPECT_EQ(pad.source(actionQuit, 0), padBindings().source(actionQuit, 0));
    EXPECT_EQ(keys()[actionUp], 84);
    EXPECT_EQ(data.getCharID(), 2);

    data.saveConfig(file().c_str());
    const std::string saved = readFile(file());
    EXPECT_NE(saved.find("musicVolume 60\nsoundMuted 0\npadUp b9,a3-\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\npadFire b2\n"), std::string::npos) << saved;
    dataObj again;
    again.readConfig(file().c_str());
    EXPECT_EQ(again.getPadBindings(), pad);
}

// The mute is the line after the volumes: a file from before it plays with
// sound; any number but 0 means muted, and is saved as 1.
TEST_F(SettingsTest, MuteLineRoundTripsAndIsOptional) {
    const struct {
        const char* name;
        const char* text;
        bool muted;
    } cases[] = {
        {"a file without it", "soundVolume 35\nmusicVolume 70\n", false},
        {"muted", "musicVolume 70\nsoundMuted 1\n", true},
        {"not muted", "soundMuted 0\n", false},
        {"any other number", "soundMuted -3\n", true},
        {"not a number", "soundMuted yes\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataObj fresh;
        writeFile(file(), c.text);
        fresh.readConfig(file().c_str());
        EXPECT_EQ(fresh.getSoundMuted(), c.muted);
        fresh.saveConfig(file().c_str());
        const std::string saved = readFile(file());
        // After the volumes and before the pad's lines.
        const std::string line = std::string("0\nsoundMuted ") + (c.muted ? "1" : "0") + "\npadUp ";
        EXPECT_NE(saved.find(line), std::string::npos) << saved;
    }
}

// The game speed is the last line: a file from before it plays at full
// speed, and a speed the game does not offer loses only its line.
TEST_F(SettingsTest, GameSpeedLineRoundTripsAndIsOptional) {
    const struct {
        const char* name;
        const char* text;
        int speed;
    } cases[] = {
        {"a file without it", "soundMuted 1\npadTriggers 2,5\n", 100},
        {"three quarters", "padTriggers 2,5\ngameSpeed 75\n", 75},
        {"half, among the others", "gameSpeed 50 charID 2", 50},
        {"a speed not offered", "gameSpeed 60 charID 2", 100},
        {"none at all", "gameSpeed 0", 100},
        {"a refused value keeps the earlier one", "gameSpeed 50 gameSpeed 101", 50},
        {"not a number", "gameSpeed slow", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataObj fresh;
        writeFile(file(), c.text);
        fresh.readConfig(file().c_str());
        EXPECT_EQ(fresh.getGameSpeed(), c.speed);
        fresh.saveConfig(file().c_str());
        const std::string saved = readFile(file());
        const std::string tail = "\nfullscreen 0\ngameSpeed " + std::to_string(c.speed) + "\n";
        ASSERT_GE(saved.size(), tail.size());
        EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);
        dataObj again;
        again.readConfig(file().c_str());
        EXPECT_EQ(again.getGameSpeed(), c.speed);
    }
}

TEST_F(SettingsTest, SavedSettingsReadBackTheSame) {
    load("keyPause 30\n");
    EXPECT_EQ(keys()[actionPause], 30);
    data.setCharID(-7);
    data.setCampaignID(INT_MAX);
    data.saveConfig(file().c_str());
    EXPECT_NE(readFile(file()).find("\nkeyPause 30\n"), std::string::npos);

    dataObj other;
    other.readConfig(file().c_str());
    EXPECT_EQ(*other.getInputObj()->getKeyMap(), keys());
    EXPECT_EQ(other.getCharID(), -7);
    EXPECT_EQ(other.getCampaignID(), INT_MAX);
}

TEST_F(SettingsTest, UnknownKeysAndLastValueOfARepeatedKey) {
    load("hello resX 1000 World 12 resX 900 RESY 5 resY 700\n");
    // "12" after the unknown "World" is a stray token; the last resX wins; keys are case-sensitive.
    EXPECT_EQ(video().getResolutionX(), 900);
    EXPECT_EQ(video().getResolutionY(), 700);
}

struct BadInputCase {
    const char* name;
    const char* text;
    int resX, resY;
    std::vector<int> keys;
    int charID;
};

// What must be refused; a malformed value loses only itself and the read goes on.
TEST_F(SettingsTest, BadValuesLoseOnlyThemselves) {
    const std::vector<int> d = defaultKeys;
    const BadInputCase cases[] = {
        {"word as value", "resX 800 keyUp 84 resY abc charID 3", 800, 480, {84, 19, 1, 4, 75, 56, 64, 59}, 3},
        {"number with trailing letters", "charID 4 resY 12x resX 900", 900, 480, d, 4},
        {"number with a trailing comma", "keyUp 7, keyDown 84 charID 2", 640, 480, {23, 84, 1, 4, 75, 56, 64, 59}, 2},
        {"a key as a value takes only that value along", "resX resY 700 charID 1", 640, 480, d, 1},
        {"value missing at the end", "charID 5 resX", 640, 480, d, 5},
        {"overflowing int", "charID 6 resX 99999999999 resY 700", 640, 700, d, 6},
        {"overflowing negative", "charID -2147483649 resY 700", 640, 700, d, 0},
        {"lowest int is a number", "charID -2147483648", 640, 480, d, INT_MIN},
        {"key code 0", "keyUp 0", 640, 480, d, 0},
        {"key code 127", "keyDown 127", 640, 480, d, 0},
        {"key code 500", "keyLeft 500", 640, 480, d, 0},
        {"key code -5", "keyRight -5", 640, 480, d, 0},
        {"refused code keeps earlier value", "keyUp 84 keyUp 500", 640, 480, {84, 19, 1, 4, 75, 56, 64, 59}, 0},
        {"edge codes accepted", "keyUp 1 keyQuit 126", 640, 480, {1, 19, 1, 4, 75, 56, 64, 126}, 0},
        {"width 0 refused, height kept", "resX 0 resY 600", 640, 600, d, 0},
        {"negative width refused", "resX -640", 640, 480, d, 0},
        {"negative height refused", "resX 1024 resY -1", 1024, 480, d, 0},
    };
    for (const BadInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        dataObj fresh;
        writeFile(file(), c.text);
        fresh.readConfig(file().c_str());
        EXPECT_EQ(fresh.getVideoSettings()->getResolutionX(), c.resX);
        EXPECT_EQ(fresh.getVideoSettings()->getResolutionY(), c.resY);
        EXPECT_EQ(*fresh.getInputObj()->getKeyMap(), c.keys);
        EXPECT_EQ(fresh.getCharID(), c.charID);
    }
}

// One typo in a hand-edited file: the next save keeps every other setting,
// the key bindings after the typo included.
TEST_F(SettingsTest, ATypoLosesNothingElseOnTheNextSave) {
    const std::string custom =
        "colorDepth 32\nresX 800\nresY 600\ngfxDriver 1\ncontrolThreshold 7,\n"
        "keyUp 84\nkeyDown 85\nkeyLeft 82\nkeyRight 83\nkeyDefense 3\nkeyMenu 47\nkeyPause 16\nkeyQuit 17\n"
        "campaignID 2\ncharID 1\nsoundVolume 35\nmusicVolume 70\nsoundMuted 1\n";
    const std::string screenLines = "scaleMode 2\nfullscreen 1\ngameSpeed 75\n";
    load(custom + screenLines);
    data.saveConfig(file().c_str());
    std::string expected = custom + padDefaultLines + screenLines;
    expected.replace(expected.find("controlThreshold 7,"), 19, "controlThreshold 0");
    EXPECT_EQ(readFile(file()), expected);
}

// Only a regular file is read: anything else of that name counts as no file,
// and none of them may block or read for ever.
TEST_F(SettingsTest, NonRegularFilesCountAsMissing) {
    struct oddFile {
        const char* name;
        std::function<bool(const fs::path&)> make;
    };
    const oddFile kinds[] = {
        {"folder", [](const fs::path& p) { return fs::create_directory(p); }},
        {"FIFO", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; }},
        {"link to /dev/zero", [](const fs::path& p) { return symlink("/dev/zero", p.c_str()) == 0; }},
        {"link to /dev/urandom", [](const fs::path& p) { return symlink("/dev/urandom", p.c_str()) == 0; }},
        {"link to a folder", [](const fs::path& p) { return symlink("/", p.c_str()) == 0; }},
        {"dangling link", [](const fs::path& p) { return symlink("/no/such/file", p.c_str()) == 0; }},
    };
    for (const oddFile& k : kinds) {
        SCOPED_TRACE(k.name);
        fs::remove_all(file());
        ASSERT_TRUE(k.make(file()));
        dataObj fresh;
        fresh.readConfig(file().c_str());
        EXPECT_EQ(fresh.getVideoSettings()->getResolutionX(), 640);
        EXPECT_EQ(*fresh.getInputObj()->getKeyMap(), defaultKeys);
        EXPECT_EQ(fresh.getCharID(), 0);
    }
}

// Saving puts a regular file in place of a FIFO or a link; a folder of that
// name stays as it is, and no half-written file is left beside it.
TEST_F(SettingsTest, SavingOverNonRegularFiles) {
    data.setCharID(9);
    fs::remove_all(file());
    ASSERT_EQ(mkfifo(file().c_str(), 0644), 0);
    data.saveConfig(file().c_str());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    EXPECT_NE(readFile(file()).find("\ncharID 9\n"), std::string::npos);

    fs::remove_all(file());
    ASSERT_EQ(symlink("/dev/null", file().c_str()), 0);
    data.saveConfig(file().c_str());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));

    fs::remove_all(file());
    fs::create_directory(file());
    writeFile(file() / "keep.txt", "mine");
    data.saveConfig(file().c_str());
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_EQ(readFile(file() / "keep.txt"), "mine");
    EXPECT_EQ(namesIn(dir), std::vector<fs::path>{"vorkConfig.txt"});
}

TEST_F(SettingsTest, BinaryGarbageIsReadWithoutHarm) {
    std::string garbage;
    unsigned state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        garbage.push_back(static_cast<char>(state >> 16));
    }
    garbage += std::string("\0resX 800\0", 10);  // NUL glues it to its neighbours: no key
    load(garbage);
    EXPECT_EQ(video().getResolutionX(), 640);
    EXPECT_EQ(keys(), defaultKeys);
}

// The game writes a few hundred bytes: a larger file is read only to 64 KB.
TEST_F(SettingsTest, HugeFileIsReadOnlyToItsFirst64KB) {
    const size_t limit = 64 * 1024;
    // A pair that ends just inside the limit counts; one just past it does not.
    std::string text = "resY 600 ";
    text += std::string(limit - text.size() - 16, ' ');
    text += "resX 1000 ";
    while (text.size() < limit) text += ' ';
    text += "charID 7 " + std::string(8 << 20, 'r');
    load(text);
    EXPECT_EQ(video().getResolutionY(), 600);
    EXPECT_EQ(video().getResolutionX(), 1000);
    EXPECT_EQ(data.getCharID(), 0);
    // A long run of digits as a value is not a whole number: only that value is lost.
    load("charID " + std::string(1000, '1') + " campaignID 4");
    EXPECT_EQ(data.getCharID(), 0);
    EXPECT_EQ(data.getCampaignID(), 4);
    // A key's name with more text glued on is no key.
    load("charID" + std::string(100, 'x') + " 9 campaignID 3");
    EXPECT_EQ(data.getCharID(), 0);
    EXPECT_EQ(data.getCampaignID(), 3);
}

TEST_F(SettingsTest, ManyPairsReadTheLastOne) {
    std::string text;
    for (int i = 1; i <= 3000; ++i) text += "controlThreshold " + std::to_string(i % 101) + "\n";
    ASSERT_LT(text.size(), 64u * 1024);
    load(text);
    EXPECT_EQ(data.getInputObj()->getControlThreshold(), 3000 % 101);
}

// The first save of a fresh install: the folder is made, owner-only.
TEST_F(SettingsTest, SaveMakesAMissingFolder) {
    const fs::path missing = dir / "no" / "such" / "vorkConfig.txt";
    data.saveConfig(missing.c_str());
    EXPECT_EQ(readFile(missing), defaultFile);
    EXPECT_EQ(fs::status(dir / "no" / "such").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(SettingsTest, SaveIntoAReadOnlyFolderWritesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
    writeFile(file(), "resX 800\n");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    data.saveConfig(file().c_str());
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(readFile(file()), "resX 800\n");
    EXPECT_EQ(namesIn(dir), std::vector<fs::path>{"vorkConfig.txt"});
}

// Whatever stands at the name older versions used for the temporary file,
// the save goes past it: a link there is never written through.
TEST_F(SettingsTest, SaveGoesPastAnythingAtTheOldTemporaryName) {
    const fs::path outside = dir / "outside.txt";
    writeFile(outside, "not the settings");
    writeFile(file(), "resX 800\n");
    ASSERT_EQ(symlink(outside.c_str(), (dir / "vorkConfig.txt.tmp").c_str()), 0);
    data.saveConfig(file().c_str());
    EXPECT_EQ(readFile(file()), defaultFile);
    EXPECT_EQ(readFile(outside), "not the settings");
    EXPECT_TRUE(fs::is_symlink(dir / "vorkConfig.txt.tmp"));
}

TEST_F(SettingsTest, SaveReplacesTheFileAndLeavesNoTemporary) {
    writeFile(file(), std::string(100000, 'x'));
    data.saveConfig(file().c_str());
    EXPECT_EQ(readFile(file()), defaultFile);
    EXPECT_EQ(namesIn(dir), std::vector<fs::path>{"vorkConfig.txt"});
}

TEST_F(SettingsTest, DefaultFileNameIsInTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    writeFile("vorkConfig.txt", "keyMenu 30\n");
    data.readConfig();
    data.setCharID(1);
    data.saveConfig();
    const std::string saved = readFile("vorkConfig.txt");
    fs::current_path(before);
    EXPECT_EQ(keys()[actionMenu], 30);
    EXPECT_NE(saved.find("\nkeyMenu 30\n"), std::string::npos);
    EXPECT_NE(saved.find("\ncharID 1\n"), std::string::npos);
}


// Every field set away from its default, so that a field the reader, the
// writer or the hand-over forgets shows.
settings everyFieldChanged() {
    settings s = dataObj().current();
    s.mode = {16, 1024, 768, GFX_AUTODETECT_FULLSCREEN};
    s.controlThreshold = 42;
    s.keys = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_LSHIFT, KEY_R, KEY_P, KEY_Q};
    s.campaignID = 1;
    s.charID = 3;
    s.soundVolume = 7;
    s.musicVolume = 9;
    s.soundMuted = true;
    s.pad.setDeadZone(40);
    s.pad.setSource(actionDefense, 0, padSource::ofButton(9));
    s.scaleChoice = scaleThree;
    s.fullscreen = true;
    s.gameSpeed = gameSpeed::at(2);
    return s;
}

TEST(SettingsValue, WrittenAndReadBackWhole) {
    const settings changed = everyFieldChanged();
    ASSERT_NE(changed, dataObj().current());
    settings read = dataObj().current();
    settingsFile::parse(settingsFile::format(changed), read);
    EXPECT_EQ(read, changed);
}

// Reading lays the file over a value: what the file does not name, or names
// wrongly, keeps the value it had, whatever that was.
TEST(SettingsValue, ReadingKeepsWhatTheFileDoesNotGive) {
    const settings base = everyFieldChanged();
    settings read = base;
    settingsFile::parse("resY 900 keyMenu 200 keyPause -1 gameSpeed 33 soundVolume 250 padDeadZone 5\n", read);
    settings want = base;
    want.mode.height = 900;
    want.soundVolume = maxVolume;
    want.pad.setDeadZone(5);
    EXPECT_EQ(read, want);
}

// The game takes a value over whole and gives back the same value, except
// for a screen mode from the command line, which is not the player's.
TEST(SettingsValue, TakenOverAndGivenBack) {
    const settings changed = everyFieldChanged();
    dataObj game;
    game.apply(changed);
    EXPECT_EQ(game.current(), changed);
    game.overrideVideoMode(GFX_AUTODETECT_WINDOWED, 800, 600);
    EXPECT_EQ(game.getVideoSettings()->getResolutionX(), 800);
    EXPECT_EQ(game.current(), changed);
}

TEST(SettingsValue, LoadingNoFileChangesNothing) {
    settings read = everyFieldChanged();
    EXPECT_FALSE(settingsFile::load("/nonexistent/vorkConfig.txt", read));
    EXPECT_EQ(read, everyFieldChanged());
}

}  // namespace
