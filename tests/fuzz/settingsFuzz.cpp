// The settings reader on any bytes: reading never fails or hangs, every key
// code it keeps names a key, the screen mode is one the game can play in
// (without a system's own drivers here, only the automatic ones), and what it
// read survives writing and a second read unchanged.
#include <allegro.h>

#include <cerrno>
#include <string>

#include "fuzzFile.h"
#include "input/inputObj.h"
#include "input/padBindings.h"
#include "shell/dataObj.h"
#include "shell/gameSpeed.h"
#include "shell/settingsFile.h"
#include "shell/videoSettings.h"

namespace {

bool usableSize(const videoMode& m) {
    return m.width >= videoSettings::smallestSide && m.height >= videoSettings::smallestSide &&
           m.width <= videoSettings::largestSide && m.height <= videoSettings::largestSide;
}

bool automaticDriver(int driver) {
    return driver == GFX_AUTODETECT || driver == GFX_AUTODETECT_FULLSCREEN || driver == GFX_AUTODETECT_WINDOWED;
}

void checkUsable(const settings& read) {
    for (int code : read.keys)
        if (code < 1 || code >= KEY_MAX) fuzzFault("a key code outside 1..126 was kept");
    const int depth = read.mode.colorDepth;
    if (depth != 15 && depth != 16 && depth != 24 && depth != 32) fuzzFault("an unknown colour depth was kept");
    if (!usableSize(read.mode)) fuzzFault("a screen size the game cannot use was kept");
    if (!automaticDriver(read.mode.gfxDriver)) fuzzFault("a graphics driver the mode selector would not offer was kept");
    if (read.controlThreshold < 0 || read.controlThreshold > inputObj::maxControlThreshold)
        fuzzFault("a threshold out of range was kept");
    if (!gameSpeed::offered(read.gameSpeed)) fuzzFault("a game speed not offered was kept");
    if (read.pad.deadZone() < 0 || read.pad.deadZone() > maxPadDeadZone) fuzzFault("a dead zone outside 0..90 was kept");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) fuzzFault("the library did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const std::string input = fuzzPath("vorkConfig.txt");
    static const settings defaults = dataObj().current();
    writeInput(input, data, size);

    settings read = defaults;
    if (!settingsFile::load(input, read)) fuzzFault("a regular file was not read");
    checkUsable(read);

    settings again = defaults;
    settingsFile::parse(settingsFile::format(read), again);
    if (again != read) fuzzFault("the written settings read back differently");
    // What the game takes over and saves is what it read.
    dataObj game;
    game.apply(read);
    if (game.current() != read) fuzzFault("the settings taken over differ from those read");
    return 0;
}
