#ifndef VORK_SHELL_DATAOBJ_H
#define VORK_SHELL_DATAOBJ_H

#include <allegro.h>

#include <iosfwd>
#include <string>

#include "input/padBindings.h"
#include "shell/gamePaths.h"
#include "shell/gameSpeed.h"
#include "shell/pictureIds.h"

class videoSettings;
class inputObj;

// The one shared context of the game: owns the video settings, the input
// devices and the picture datafile, and reads and writes the
// settings file vorkConfig.txt where the game's paths put it.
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

    // Settings from the settings file (or the named file): only a regular
    // file, only its first 64 KB; a malformed value, or one the game cannot
    // use (a screen mode the mode selector would not offer, a key code or
    // threshold out of range), loses only its own setting.
    void readConfig();
    void readConfig(const char* fileName);
    // Writes every setting (the game's 15 lines, the two volumes, the mute,
    // the pad's lines, then the scale choice, the full screen and the game
    // speed) through the one careful writer, which makes the folder first when
    // it is missing; a file that cannot be written (or a folder in its place)
    // changes nothing.
    void saveConfig();
    void saveConfig(const char* fileName);

    // A screen mode for this run only, over the settings read: a driver of -1
    // and a size of 0 keep the settings' own. Saving writes the settings'
    // mode unless the player has picked another one meanwhile.
    void overrideVideoMode(int gfxDriver, int width, int height);

    videoSettings* getVideoSettings() { return video; }
    inputObj* getInputObj() { return input; }
    // The gamepad's bindings and dead zone.
    padBindings& getPadBindings() { return pad; }

    DATAFILE* getDatafile() { return datafile; }
    // Loads the picture datafile through the datafile check; null (the
    // previous one kept) when it is missing, no regular file, refused by the
    // check or holds fewer than 60 pictures. The first one loaded
    // stays until the end (the menus point into it); a later one replaces and
    // unloads the one held before it.
    DATAFILE* setDatafile(const char* name);

    int getCharID() { return charID; }
    void setCharID(int id) { charID = id; }
    int getCampaignID() { return campaignID; }
    void setCampaignID(int id) { campaignID = id; }
    // Effects and music volume, 0 to 100.
    int getSoundVolume() { return soundVolume; }
    void setSoundVolume(int v) { soundVolume = v; }
    int getMusicVolume() { return musicVolume; }
    void setMusicVolume(int v) { musicVolume = v; }
    // All sound off (M in a battle, or the Sound dialog); kept across runs.
    bool getSoundMuted() { return soundMuted; }
    void setSoundMuted(bool m) { soundMuted = m; }
    // The game's speed in per cent (shell/gameSpeed.h), for those who need
    // it slower; the battle takes it when a game starts.
    int getGameSpeed() { return speedPercent; }
    void setGameSpeed(int percent) { speedPercent = percent; }

    // Picture `index` of a datafile, or null when there is no such bitmap.
    static BITMAP* getPic(DATAFILE* data, int index);

private:
    struct videoMode {
        int colorDepth, width, height, gfxDriver;
        bool operator==(const videoMode& o) const {
            return colorDepth == o.colorDepth && width == o.width && height == o.height && gfxDriver == o.gfxDriver;
        }
    };
    videoMode currentVideoMode() const;
    // The value of a pad line; a malformed one is skipped.
    void readPadLine(std::istream& in, const std::string& name);

    gamePaths paths;
    bool videoOverridden = false;
    videoMode savedVideoMode{};     // the settings' own mode, for saving
    videoMode overriddenVideoMode{};  // the mode the run started in
    DATAFILE* datafile;
    videoSettings* video;
    inputObj* input;
    padBindings pad;
    int charID;
    int campaignID;
    int soundVolume;
    int musicVolume;
    bool soundMuted = false;
    int speedPercent = gameSpeed::full;
    DATAFILE* menuDatafile;  // the first datafile loaded; the menus keep pointers into it
};

#endif
