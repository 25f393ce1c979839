#ifndef VORK_SHELL_DATAOBJ_H
#define VORK_SHELL_DATAOBJ_H

#include "input/padBindings.h"
#include "shell/gamePaths.h"
#include "shell/settings.h"

class videoSettings;
class inputObj;

// The settings the game plays with: the screen layout and the input devices
// they shape, and the rest of what vorkConfig.txt keeps. The file itself is
// read and written as a value (settingsFile) where the game's paths put it.
class dataObj {
public:
    dataObj();
    ~dataObj();
    dataObj(const dataObj&) = delete;
    dataObj& operator=(const dataObj&) = delete;

    // Where the settings file and the data live (portable in the working
    // directory unless set).
    const gamePaths& getPaths() const { return paths; }
    void setPaths(const gamePaths& p) { paths = p; }

    // Settings from the settings file (or the named file), read as
    // settingsFile reads them: what is missing or mistaken keeps its value.
    void readConfig();
    void readConfig(const char* fileName);
    // Every setting written to the settings file (or the named file) as
    // settingsFile writes them; a file that cannot be written changes nothing.
    void saveConfig();
    void saveConfig(const char* fileName);

    // The settings as a value, as they stand now (the screen mode the one a
    // save would write), and a value taken over whole.
    settings current() const;
    void apply(const settings& values);

    // A screen mode for this run only, over the settings read: a driver of -1
    // and a size of 0 keep the settings' own. Saving writes the settings'
    // mode unless the player has picked another one meanwhile.
    void overrideVideoMode(int gfxDriver, int width, int height);

    videoSettings* getVideoSettings() { return video; }
    inputObj* getInputObj() { return input; }
    // The gamepad's bindings and dead zone.
    padBindings& getPadBindings() { return pad; }

    int getCharID() { return kept.charID; }
    void setCharID(int id) { kept.charID = id; }
    int getCampaignID() { return kept.campaignID; }
    void setCampaignID(int id) { kept.campaignID = id; }
    // Effects and music volume, 0 to 100.
    int getSoundVolume() { return kept.soundVolume; }
    void setSoundVolume(int v) { kept.soundVolume = v; }
    int getMusicVolume() { return kept.musicVolume; }
    void setMusicVolume(int v) { kept.musicVolume = v; }
    // All sound off (M in a battle, or the Sound dialog); kept across runs.
    bool getSoundMuted() { return kept.soundMuted; }
    void setSoundMuted(bool m) { kept.soundMuted = m; }
    // The game's speed in per cent (shell/gameSpeed.h), for those who need
    // it slower; the battle takes it when a game starts.
    int getGameSpeed() { return kept.gameSpeed; }
    void setGameSpeed(int percent) { kept.gameSpeed = percent; }

private:
    videoMode currentVideoMode() const;

    gamePaths paths;
    bool videoOverridden = false;
    videoMode savedVideoMode{};     // the settings' own mode, for saving
    videoMode overriddenVideoMode{};  // the mode the run started in
    videoSettings* video;
    inputObj* input;
    padBindings pad;
    // What has no live home: the campaign and character, the sound's
    // settings and the game speed. The rest of the value is the last one
    // applied and is never read: current() takes it from the live settings.
    settings kept;
};

#endif
