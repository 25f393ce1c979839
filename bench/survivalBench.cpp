// A Survival battle at wave 20: the cost of one logic frame and of drawing
// one frame with the hundreds of units alive by then. The battle is played
// from the start with the real schedule and the real kinds, Rizidi kept whole
// so that nothing ever ends it, and nobody killing anything: the most the
// waves can put in the arena. Run from the build folder (it reads picData.dat).
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/battleMain.h"
#include "battle/battleView.h"
#include "content/campaigns.h"
#include "content/loader.h"
#include "content/survivalWaves.h"
#include "shell/dataObj.h"
#include "shell/gameAssets.h"
#include "units/unit.h"
#include "units/unitList.h"

namespace {

const int benchWave = 20;

void keepRizidiWhole(battleMain& battle) {
    for (unit* u : *battle.getUnitList()->getUnits())
        if (u->getUnitType() == typeRizidi) {
            u->setHP(u->getMaxHP());
            if (u->getInvicTime() < 5) u->addStatusAilment(ailmentInvic, 5);
        }
}

battleView* view = nullptr;

// The battle at the start of wave 20, played once and shared, with its view.
battleMain* waveTwenty() {
    static battleMain* battle = nullptr;
    if (battle) return battle;
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    static dataObj* data = new dataObj();
    static gameAssets* assets = new gameAssets();
    if (!assets->load(data->getPaths().pictureFile())) return nullptr;
    battle = new battleMain();
    battle->setDataObj(data);
    battle->setPictures(assets->pictures());
    view = new battleView(*battle, assets->pictures());
    if (!battle->newGame(gameStart::fresh(campaignSurvival))) return battle = nullptr;
    battle->getWorld().random.reseed(20240611);
    battle->restart(false, false);
    while (battle->getRun().getFrames() <= survivalWaves::startFrame(benchWave)) {
        keepRizidiWhole(*battle);
        battle->go(1);
    }
    return battle;
}

int unitsAlive(battleMain& battle) { return (int)battle.getUnitList()->getUnits()->size(); }

void bmSurvivalLogicFrame(benchmark::State& state) {
    battleMain* battle = waveTwenty();
    if (!battle) {
        state.SkipWithError("picData.dat must lie in the working directory");
        return;
    }
    for (auto _ : state) {
        keepRizidiWhole(*battle);
        battle->applyInput();
    }
    state.counters["units"] = unitsAlive(*battle);
}

void bmSurvivalDrawFrame(benchmark::State& state) {
    battleMain* battle = waveTwenty();
    if (!battle || !view->getBuffer() || !view->getArenaBuffer()) {
        state.SkipWithError("picData.dat must lie in the working directory");
        return;
    }
    for (auto _ : state) view->draw(view->getBuffer(), view->getArenaBuffer());
    state.counters["units"] = unitsAlive(*battle);
}

}  // namespace

BENCHMARK(bmSurvivalLogicFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(bmSurvivalDrawFrame)->Unit(benchmark::kMillisecond);
