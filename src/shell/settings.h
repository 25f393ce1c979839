#ifndef VORK_SHELL_SETTINGS_H
#define VORK_SHELL_SETTINGS_H

#include <vector>

#include "input/padBindings.h"

// A screen mode as the settings keep it.
struct videoMode {
    int colorDepth = 0;
    int width = 0;
    int height = 0;
    int gfxDriver = 0;
    bool operator==(const videoMode& o) const {
        return colorDepth == o.colorDepth && width == o.width && height == o.height && gfxDriver == o.gfxDriver;
    }
    bool operator!=(const videoMode& o) const { return !(*this == o); }
};

// Everything vorkConfig.txt keeps, as a plain value: read and written by
// settingsFile, taken from and given to the live screen layout and input
// devices by dataObj. The defaults of the screen and the keys live with
// those; a value starts from theirs.
struct settings {
    videoMode mode;
    int controlThreshold = 0;
    std::vector<int> keys;  // one code per key action, in slot order
    int campaignID = 0;
    int charID = 0;
    int soundVolume = 0;
    int musicVolume = 0;
    bool soundMuted = false;
    padBindings pad;
    int scaleChoice = 0;
    bool fullscreen = false;
    int gameSpeed = 0;

    bool operator==(const settings& o) const {
        return mode == o.mode && controlThreshold == o.controlThreshold && keys == o.keys &&
               campaignID == o.campaignID && charID == o.charID && soundVolume == o.soundVolume &&
               musicVolume == o.musicVolume && soundMuted == o.soundMuted && pad == o.pad &&
               scaleChoice == o.scaleChoice && fullscreen == o.fullscreen && gameSpeed == o.gameSpeed;
    }
    bool operator!=(const settings& o) const { return !(*this == o); }
};

#endif
