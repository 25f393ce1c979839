#include "shell/dataObj.h"

#include <string>
#include <vector>

#include "events/eventSink.h"
#include "input/inputObj.h"
#include "shell/gameSpeed.h"
#include "shell/settingsFile.h"
#include "shell/videoSettings.h"

dataObj::dataObj()
    : video(nullptr), input(nullptr) {
    kept.soundVolume = defaultSoundVolume;
    kept.musicVolume = defaultMusicVolume;
    kept.gameSpeed = gameSpeed::full;
    input = new inputObj();
    input->setPadBindings(&pad);
    video = new videoSettings();
}

dataObj::~dataObj() {
    delete video;
    delete input;
}

void dataObj::readConfig() {
    const std::string file = paths.settingsFile();
    if (!file.empty()) readConfig(file.c_str());
}

void dataObj::readConfig(const char* fileName) {
    settings values = current();
    values.mode = currentVideoMode();  // the file's mode, if it names one, over the mode in play
    // Without a file, nothing changes.
    if (settingsFile::load(fileName, values)) apply(values);
}

settings dataObj::current() const {
    settings values = kept;
    // A mode from the command line is not the player's setting; one picked
    // in the menus since is.
    const videoMode now = currentVideoMode();
    values.mode = videoOverridden && now == overriddenVideoMode ? savedVideoMode : now;
    values.controlThreshold = input->getControlThreshold();
    values.keys = *input->getKeyMap();
    values.pad = pad;
    values.scaleChoice = video->getScaleChoice();
    values.fullscreen = video->getFullscreen();
    return values;
}

void dataObj::apply(const settings& values) {
    video->setColorDepth(values.mode.colorDepth);
    video->setResolution(values.mode.width, values.mode.height);
    video->setGfxDriver(values.mode.gfxDriver);
    video->setScaleChoice(values.scaleChoice);
    video->setFullscreen(values.fullscreen);
    input->setControlThreshold(values.controlThreshold);
    std::vector<int> keys = values.keys;
    input->setKeyMap(&keys);
    pad = values.pad;
    // The rest has no live home; what has one is taken afresh by current().
    kept = values;
}

void dataObj::saveConfig() {
    const std::string file = paths.settingsFile();
    if (!file.empty()) saveConfig(file.c_str());  // else nowhere to keep it: memory only
}

videoMode dataObj::currentVideoMode() const {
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
    // An unwritable folder, or a folder in the file's place: the settings stay in memory only.
    settingsFile::save(fileName, current());
}
