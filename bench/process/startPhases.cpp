// Where start-up time goes: the game's start-up steps up to the first menu,
// in the game's order, each timed: no battle is set up before the first menu.
// Run in a folder holding picData.dat and vorkConfig.txt, on a display.
// Prints one line per step in milliseconds.
#include <allegro.h>

#include <chrono>
#include <cstdio>

#include "menus/config.h"
#include "shell/dataObj.h"
#include "shell/gameAssets.h"
#include "shell/gamePaths.h"
#include "shell/videoSettings.h"

namespace {

std::chrono::steady_clock::time_point mark = std::chrono::steady_clock::now();

void step(const char* what) {
    auto now = std::chrono::steady_clock::now();
    std::printf("%-44s %8.1f ms\n", what, std::chrono::duration<double, std::milli>(now - mark).count());
    mark = now;
}

}  // namespace

int main() {
    mark = std::chrono::steady_clock::now();
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return 1;
    step("library start (system driver, X connection)");
    install_keyboard();
    install_timer();
    install_mouse();
    step("keyboard, timer and mouse");
    dataObj* data = new dataObj();
    config* menus = new config();
    data->setPaths(gamePaths(gamePaths::systemSources("", "")));
    data->readConfig();
    step("objects and the settings file");
    set_window_title("VORK");
    set_color_depth(data->getVideoSettings()->getColorDepth());
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, data->getVideoSettings()->getResolutionX(),
                     data->getVideoSettings()->getResolutionY(), 0, 0) != 0)
        return 1;
    step("graphics mode (window)");
    gameAssets* assets = new gameAssets();
    if (!assets->load(data->getPaths().pictureFile())) return 1;
    step("the pictures (datafile)");
    menus->setGfx(assets->pictures());
    step("menu pictures");
    clear_to_color(screen, makecol(0, 0, 0));
    step("one clear of the screen");
    return 0;
}
END_OF_MAIN()
