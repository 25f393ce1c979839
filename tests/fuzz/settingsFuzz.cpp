// The settings reader on any bytes: reading never fails or hangs, every key
// code it keeps names a key, the screen mode is one the game can play in
// (without a system's own drivers here, only the automatic ones), and what it
// read survives a save and a second read unchanged.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzzFile.h"
#include "input/inputObj.h"
#include "input/padBindings.h"
#include "shell/dataObj.h"
#include "shell/gameSpeed.h"
#include "shell/videoSettings.h"

namespace {

std::vector<int> settingsOf(dataObj& d) {
    videoSettings* v = d.getVideoSettings();
    inputObj* in = d.getInputObj();
    std::vector<int> all = {v->getColorDepth(), v->getResolutionX(), v->getResolutionY(), v->getGfxDriver(),
                            in->getControlThreshold(), d.getCampaignID(), d.getCharID(),
                            d.getSoundVolume(),       d.getMusicVolume(),    d.getSoundMuted() ? 1 : 0,
                            v->getScaleChoice(),      v->getFullscreen() ? 1 : 0, d.getGameSpeed()};
    for (int code : *in->getKeyMap()) all.push_back(code);
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) fuzzFault("the library did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const std::string input = fuzzPath("vorkConfig.txt");
    static const std::string saved = fuzzPath("saved.txt");
    writeInput(input, data, size);

    dataObj first;
    first.readConfig(input.c_str());
    for (int code : *first.getInputObj()->getKeyMap())
        if (code < 1 || code >= KEY_MAX) fuzzFault("a key code outside 1..126 was kept");
    // Only a mode the game can play in: no text mode, no strip of a screen.
    videoSettings* video = first.getVideoSettings();
    const int depth = video->getColorDepth();
    if (depth != 15 && depth != 16 && depth != 24 && depth != 32) fuzzFault("an unknown colour depth was kept");
    if (video->getResolutionX() < videoSettings::smallestSide || video->getResolutionY() < videoSettings::smallestSide ||
        video->getResolutionX() > videoSettings::largestSide || video->getResolutionY() > videoSettings::largestSide)
        fuzzFault("a screen size the game cannot use was kept");
    const int driver = video->getGfxDriver();
    if (driver != GFX_AUTODETECT && driver != GFX_AUTODETECT_FULLSCREEN && driver != GFX_AUTODETECT_WINDOWED)
        fuzzFault("a graphics driver the mode selector would not offer was kept");
    const int threshold = first.getInputObj()->getControlThreshold();
    if (threshold < 0 || threshold > inputObj::maxControlThreshold) fuzzFault("a threshold out of range was kept");
    if (!gameSpeed::offered(first.getGameSpeed())) fuzzFault("a game speed not offered was kept");

    first.saveConfig(saved.c_str());
    dataObj second;
    second.readConfig(saved.c_str());
    if (settingsOf(first) != settingsOf(second)) fuzzFault("the saved settings read back differently");
    if (first.getPadBindings() != second.getPadBindings()) fuzzFault("the saved pad bindings read back differently");
    const int deadZone = first.getPadBindings().deadZone();
    if (deadZone < 0 || deadZone > maxPadDeadZone) fuzzFault("a dead zone outside 0..90 was kept");
    std::remove(saved.c_str());
    return 0;
}
