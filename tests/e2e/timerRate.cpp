// Starts a battle the way a new game does, at the game speed given, and
// prints how many times its battle timer ticked over the seconds given
// (default 2): the battle timer against the clock, for a window test.
//   vorkTimerRate 50 2   ->   speed 50 ticks 30
// Run in a folder that holds picData.dat.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "battle/battleClock.h"
#include "battle/battleMain.h"
#include "content/campaigns.h"
#include "shell/dataObj.h"
#include "shell/gameAssets.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorkTimerRate <speed in per cent> [seconds]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 2;
    // The timer runs with a real system driver (X11 here), not with SYSTEM_NONE.
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return 2;
    install_timer();
    set_color_depth(32);
    dataObj data;
    data.setGameSpeed(std::atoi(argv[1]));
    gameAssets assets;
    if (!assets.load(data.getPaths().pictureFile())) return 1;
    battleMain battle;
    battle.setDataObj(&data);
    battle.setPictures(assets.pictures());
    if (!battle.newGame(gameStart::fresh(campaignDemo))) return 1;
    if (!battleClock::install(battle.speedPercent())) return 1;
    battleClock::drop();
    rest(seconds * 1000);
    std::printf("speed %d ticks %d\n", battle.speedPercent(), battleClock::take());
    battleClock::remove();
    return 0;
}
