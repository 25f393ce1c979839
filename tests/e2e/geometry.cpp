// vorkGeometry: what the window tests need to know of the game's screens,
// taken from the game's own code and printed as shell assignments for eval.
//   vorkGeometry menus <picData.dat> [W H]    the menus' rows and colours on a W x H screen (640x480),
//                                              and the window's class
//   vorkGeometry battle <W> <H> <aw> <ah>     the battle view for an arena of aw x ah:
//                                              "ax ay aw ah hx hy hw hh" (arena and HP bar)
//   vorkGeometry background <hue>             the battle's background colour for a round's hue
// A row is printed as "x y w h" on the screen.
#include <allegro.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/dialogRunner.h"
#include "help/howToPlay.h"
#include "input/inputObj.h"
#include "menus/keyNames.h"
#include "menus/config.h"
#include "menus/menuState.h"
#include "menus/soundConfig.h"
#include "pics/figures.h"
#include "shell/videoSettings.h"
#include "shell/windowClass.h"

namespace {

struct namedRow {
    const char* name;
    const DIALOG* dialog;
    int row;
};

void printRowText(const DIALOG& r) { std::printf("\"%d %d %d %d\"", r.x, r.y, r.w, r.h); }

void printRow(const char* name, const DIALOG& r) {
    std::printf("%s=", name);
    printRowText(r);
    std::printf("\n");
}

// A shell array of the rows of slots 0 .. count - 1, slot s's in row firstRow + step * s.
void printSlotRows(const char* name, const DIALOG* dialog, int firstRow, int count, int step) {
    std::printf("%s=(", name);
    for (int slot = 0; slot < count; ++slot) {
        if (slot) std::printf(" ");
        printRowText(dialog[firstRow + step * slot]);
    }
    std::printf(")\n");
}

template <typename C>
void printColour(const char* name, C c) {
    std::printf("%s=\"%d,%d,%d\"\n", name, c.r, c.g, c.b);
}

int menus(const char* datafile, int w, int h) {
    DATAFILE* pictures = load_datafile(datafile);
    if (!pictures) {
        std::fprintf(stderr, "vorkGeometry: cannot read %s\n", datafile);
        return 1;
    }
    config controller;
    controller.setGfx(pictures);
    menuState& m = controller.state();
    DIALOG* dialogs[] = {m.mainMenu.data(), m.graphics.data(), m.controls.data(), m.start.data(), soundConfigDialog};
    for (DIALOG* d : dialogs) dialogRunner::centreOn(d, w, h);

    const namedRow rows[] = {
        {"MAIN_TITLE", m.mainMenu.data(), mainTitleRow},
        {"MAIN_START", m.mainMenu.data(), mainStartRow},
        {"MAIN_GRAPHICS", m.mainMenu.data(), mainGraphicsRow},
        {"MAIN_CONTROLS", m.mainMenu.data(), mainControlsRow},
        {"MAIN_SOUND", m.mainMenu.data(), mainSoundRow},
        {"MAIN_HELP", m.mainMenu.data(), mainHelpRow},
        {"MAIN_QUIT", m.mainMenu.data(), mainQuitRow},
        {"GFX_DESCRIPTION_ROW", m.graphics.data(), gfxDescriptionRow},
        {"GFX_CHANGE_MODE_ROW", m.graphics.data(), gfxChangeModeRow},
        {"GFX_DEFAULT_ROW", m.graphics.data(), gfxDefaultRow},
        {"GFX_MAIN_MENU_ROW", m.graphics.data(), gfxMainMenuRow},
        {"GFX_SCALE_ROW", m.graphics.data(), gfxScaleRow},
        {"KEYS_BOARD_ROW", m.controls.data(), keyBoardRow},
        {"KEYS_MOUSE_ROW", m.controls.data(), keyMouseBoxRow},
        {"KEYS_DEFAULT_CONTROLS_ROW", m.controls.data(), keyDefaultRow},
        {"KEYS_MAIN_MENU_ROW", m.controls.data(), keyMainMenuRow},
        {"KEYS_ARROW_ROW", m.controls.data(), keyArrowRow},
        {"START_FRAME_ROW", m.start.data(), startFrameRow},
        {"START_CAMPAIGNS_ROW", m.start.data(), startCampaignFrameRow},
        {"START_GO_ROW", m.start.data(), startGoRow},
        {"START_MAIN_MENU_ROW", m.start.data(), startMainMenuRow},
        {"START_LIST_ROW", m.start.data(), startListRow},
        {"START_HELP_ROW", m.start.data(), startHelpRow},
        {"SOUND_FRAME_ROW", soundConfigDialog, 1},
        {"SOUND_EFFECTS_ROW", soundConfigDialog, soundEffectsSliderRow},
        {"SOUND_MUSIC_ROW", soundConfigDialog, soundMusicSliderRow},
        {"SOUND_MAIN_MENU_ROW", soundConfigDialog, soundMainMenuRow},
        {"SOUND_MUTED_ROW", soundConfigDialog, soundMutedRow},
        {"SOUND_ACCESSIBILITY_ROW", soundConfigDialog, soundAccessFrameRow},
        {"SOUND_SPEED_100_ROW", soundConfigDialog, soundSpeedFirstRow},
        {"SOUND_SPEED_75_ROW", soundConfigDialog, soundSpeedFirstRow + 1},
        {"SOUND_SPEED_50_ROW", soundConfigDialog, soundSpeedFirstRow + 2},
    };
    for (const namedRow& r : rows) printRow(r.name, r.dialog[r.row]);
    // The Controls dialog's button of each action and its key's name, in slot order.
    printSlotRows("KEYS_ACTION_ROWS", m.controls.data(), keyFirstButtonRow, numKeyActions, 2);
    printSlotRows("KEYS_NAME_ROWS", m.controls.data(), keyFirstNameRow, numKeyActions, 2);
    // The pad's button of each slot (the key actions, fire, circle), in slot order.
    printSlotRows("KEYS_PAD_ROWS", m.controls.data(), keyPadFirstRow, numPadSlots, 1);
    // Each action's slot by its button's label: KEYS_SLOT_UP=0 ... KEYS_SLOT_EXIT=7.
    for (int slot = 0; slot < numKeyActions; ++slot) {
        std::printf("KEYS_SLOT_");
        for (const char* c = actionLabel(slot); *c; ++c) std::putchar(std::toupper(static_cast<unsigned char>(*c)));
        std::printf("=%d\n", slot);
    }
    std::printf("KEY_PROMPT=\"%d %d %d %d\"\n", w / 2 - promptHalfWidth, h / 2 - promptHalfHeight,
                2 * promptHalfWidth + 1, 2 * promptHalfHeight + 1);

    printColour("MENU_GREY", menuBackground);
    printColour("MENU_BLACK", menuForeground);
    printColour("MENU_WHITE", menuPaper);
    printColour("SCORE_MARK", scoreMark);
    // The how-to-play page's ground.
    const std::vector<int> keys(numKeyActions, KEY_A);
    const int page = howToPlay::arrange(w, h, keys, playerKeyName).background;
    std::printf("HELP_BACKGROUND=\"%d,%d,%d\"\n", getr(page), getg(page), getb(page));
    // Rizidi's cape is in every picture of Rizidi and in no other picture of
    // a battle; the shot's core and the projectile's middle ring each only in
    // their own.
    printColour("RIZIDI_CAPE", picTool::R_CAPE);
    printColour("SHOT_CORE", picTool::SHOT_CORE);
    printColour("ORB_RING", picTool::ORB_RING);
    // The instance name and class of the game's window (WM_CLASS).
    std::printf("VORK_WINDOW_CLASS=%s\n", windowClass::name);
    unload_datafile(pictures);
    return 0;
}

int battle(int w, int h, int arenaW, int arenaH) {
    videoSettings video;
    video.setResolution(w, h);
    video.setObjectPositions(arenaW, arenaH);
    const int scale = video.getArenaScale();
    // Drawn as the battle draws the arena: its size times the scale, rounded.
    std::printf("%d %d %d %d %d %d %d %d\n", video.getArenaPosX(), video.getArenaPosY(), fixtoi(arenaW * scale),
                fixtoi(arenaH * scale), video.getHPBarStartX(), video.getHPBarStartY(), video.getHPBarSizeX(),
                video.getHPBarSizeY());
    return 0;
}

// The battle screen's background for a round's hue, at full saturation.
int background(float hue) {
    videoSettings video;
    video.setBkgCols(hue, 1.0f);
    int r = 0, g = 0, b = 0;
    video.getBkg(r, g, b);
    std::printf("%d,%d,%d\n", r, g, b);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: vorkGeometry menus <picData.dat> [W H] | battle <W> <H> <arenaW> <arenaH> | background <hue>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(32);
    if (argc >= 3 && std::strcmp(argv[1], "menus") == 0)
        return menus(argv[2], argc >= 5 ? std::atoi(argv[3]) : 640, argc >= 5 ? std::atoi(argv[4]) : 480);
    if (argc == 6 && std::strcmp(argv[1], "battle") == 0)
        return battle(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (argc == 3 && std::strcmp(argv[1], "background") == 0) return background(std::strtof(argv[2], nullptr));
    return usage();
}
