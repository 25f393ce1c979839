// Memory of a whole campaign played headless by the campaign tests' scripted
// player (rounds 0 to 2 and the closing screen, pass by pass as the top
// level runs them), then of 50 new games of ten seconds of round 0 each.
// Prints the peak resident size and the resident size after every fifth new
// game, in kilobytes.
//   vorkCampaignMemory [NEW_GAMES]
#include <allegro.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "campaignPlayer.h"
#include "scriptedInput.h"
#include "content/campaigns.h"
#include "shell/dataObj.h"
#include "shell/gameAssets.h"
#include "units/logicRate.h"

namespace {

const unsigned seed = 20240611;
const int stateBattle = 2;
const int passLimit = logicRate * 60 * 10;  // ten minutes of play at most
const int defaultNewGames = 50;
const int reportEvery = 5;
const int passesPerNewGame = logicRate * 10;

long residentKB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakKB() {
    rusage use;
    getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss;
}

void newGame(battleMain& battle) {
    gameStart start;
    start.campaign = campaignDemo;
    start.seed = seed;
    if (!battle.newGame(start)) {
        std::fprintf(stderr, "campaignMemory: picData.dat must lie in the working directory\n");
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int newGames = argc > 1 ? std::atoi(argv[1]) : defaultNewGames;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    dataObj data;
    gameAssets assets;
    assets.load(data.getPaths().pictureFile());
    scriptedInput controls;
    battleMain battle;
    battle.setDataObj(&data);
    battle.setPictures(assets.pictures());
    battle.setInputSource(&controls);

    newGame(battle);
    campaignPlayer player(battle, controls);
    int passes = 0, result = stateBattle;
    for (; passes < passLimit && result == stateBattle; passes++) {
        player.beforePass();
        result = battle.go(1);
        player.afterPass();
    }
    bool won = result != stateBattle;
    std::printf("campaign %s after %d passes\n", won ? "over" : "unfinished", passes);
    std::printf("campaign peak %ld KB\n", peakKB());

    for (int game = 1; game <= newGames; game++) {
        newGame(battle);
        campaignPlayer again(battle, controls);
        for (int p = 0; p < passesPerNewGame; p++) {
            again.beforePass();
            if (battle.go(1) != stateBattle) break;
            again.afterPass();
        }
        if (game % reportEvery == 0) std::printf("after game %d %ld KB\n", game, residentKB());
    }
    std::printf("peak %ld KB\n", peakKB());
    return won ? 0 : 1;
}
