/*
 * Plays a saved replay in the window. The file is read and its content hash checked against this
 * build's. Its frames then feed the battle as stored input, and a loop steps the battle at the
 * chosen speed, draws a banner and presents each frame. After the hash check, every return clears
 * the stored input source and puts back the recorder's folder.
 */
#include "battle/replayViewer.h"

#include <allegro.h>

#include "battle/battleClock.h"
#include "battle/battleMain.h"
#include "battle/battleView.h"
#include "display/presenter.h"
#include "input/closeButton.h"
#include "input/keyTaps.h"
#include "input/storedInput.h"
#include "replay/contentHash.h"
#include "replay/replayReader.h"
#include "shell/topLevelStates.h"

namespace {

// speeds and speedKeys are parallel: key 1 gives one pass per loop, key 2 two and key 4 four.
const int speeds[] = {1, 2, 4};
const int speedKeys[] = {KEY_1, KEY_2, KEY_4};

void drawBanner(BITMAP* buffer, int speed, bool paused) {
    if (!buffer) return;
    const char* state = paused ? "paused" : "playing";
    textprintf_ex(buffer, font, 4, 4, makecol(255, 255, 255), makecol(0, 0, 0),
                  "REPLAY %s %dx  (Space pause, 1 2 4 speed, Esc leave)", state, speed);
}

}  // namespace

bool replayViewer::watch(battleMain& battle, battleView& view, const std::string& file, std::string& why) {
    replayReader replay;
    if (replay.load(file) != replayCheck::readable) {
        why = replay.message();
        return false;
    }
    const replayHeader& header = replay.header();
    if (header.contentHash != contentHash::value()) {
        why = "recorded under other rules (its content hash differs)";
        return false;
    }
    storedInput passes(replay.frames());
    // Watching a run records nothing.
    const std::string folder = battle.getRecorder().getFolder();
    // Cleared before beginStoredRun, so the run the battle records again as it plays is kept in
    // memory only and not written as a new file.
    battle.getRecorder().setFolder("");
    if (!battle.beginStoredRun(header, &passes)) {
        why = "the pictures could not be loaded";
        battle.setInputSource(nullptr);
        battle.getRecorder().setFolder(folder);
        return false;
    }
    battleClock::install(battle.speedPercent());

    keyTaps keys;
    int speed = 1;
    bool paused = false;
    bool going = true;
    while (going && !passes.finished()) {
        if (keys.tapped(KEY_ESC) || closeButton::pressed()) break;
        // Both keys are looked at every pass, so each keeps its own state.
        const bool space = keys.tapped(KEY_SPACE);
        const bool p = keys.tapped(KEY_P);
        if (space || p) paused = !paused;
        for (int i = 0; i < 3; ++i)
            if (keys.tapped(speedKeys[i])) speed = speeds[i];
        battleClock::rest();
        // The ticks go to the first pass; paused, they are dropped.
        int ticks = battleClock::take();
        // At speed 4 this makes up to four passes, giving all the taken ticks to the first and 0
        // to the rest. It stops early when the battle leaves its battle state or the stored input
        // runs out.
        for (int i = 0; i < speed && going && !paused && !passes.finished(); ++i, ticks = 0)
            going = battle.go(ticks) == MENU_MSG_BATTLE;
        drawBanner(view.getBuffer(), speed, paused);
        BITMAP* canvas = presenter::canvas();
        // The banner is already in the battle buffer; the whole buffer is copied to the canvas at
        // the canvas's size.
        if (BITMAP* buffer = view.getBuffer(); buffer && canvas) blit(buffer, canvas, 0, 0, 0, 0, canvas->w, canvas->h);
        presenter::present(false);
    }
    battle.setInputSource(nullptr);
    battle.getRecorder().setFolder(folder);
    return true;
}
