// Cost of one logic frame of the unit core (status, collisions, juice,
// movement, knockback, walls) over a crowded arena of about a hundred units,
// made and run through the unit list as a battle makes and runs its units.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "shell/dataObj.h"
#include "units/arena.h"
#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitFactory.h"
#include "units/unitGraphics.h"
#include "units/unitList.h"

namespace {

const int walkerType = 1;

// A walker that keeps trying to move, like an enemy chasing the player.
class walkerUnit : public unit {
public:
    // Its side and heading come as the request's first two init arguments.
    void init(int side, int heading, int) override {
        affiliation = side;
        moveAmount = 4;
        moveAngle = itofix(heading);
        HP = 1000000;
        maxHP = 1000000;
    }
    void processInput(dataObj*, unitList*) override { moveAngle += itofix(3); }
};

// Makes walkers of every kind asked for.
class walkerFactory : public unitFactory {
public:
    void loadUnit(int, unit*& newUnit) override { newUnit = new walkerUnit(); }
    int getAffiliationByUnit(int) override { return sideNeither; }
};

void bmLogicFrame(benchmark::State& state) {
    static bool started = false;
    if (!started) {
        install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(32);
        started = true;
    }
    const int count = state.range(0);
    // One settings object for the whole run, as in the game.
    static dataObj* data = new dataObj();
    data->getArena()->setArenaSize(800, 600);

    walkerFactory factory;
    unitList list;
    list.setLoader(&factory);
    BITMAP* pic = create_bitmap(32, 32);
    unitGraphics* pictures = new unitGraphics();
    pictures->kindID = walkerType;
    pictures->insertPic(pic, 0);
    list.addGraphics(pictures);
    // Bodies push each other and sting a little, with a short stun.
    hitbox* body = new hitbox();
    body->kindID = walkerType;
    body->damage = 1;
    body->pushMode = 1;
    body->pushForce = itofix(2);
    body->pushTime = 3;
    body->inflictAilments[ailmentStun] = 2;
    body->addCollide(walkerType, collideAll, false);
    body->addCollide(walkerType, collidePushOnly, true);
    list.addHitbox(body);

    std::srand(7);
    for (int i = 0; i < count; i++) {
        unitCreate request;
        request.unitType = walkerType;
        request.initArg1 = i == 0 ? sidePlayer : sideEnemy;
        request.initArg2 = std::rand() % 256;
        request.posX = itofix(16 + std::rand() % 768);
        request.posY = itofix(16 + std::rand() % 568);
        list.makeUnit(request);
    }

    for (auto _ : state) list.runFrame(data);
    state.SetItemsProcessed(state.iterations() * count);

    list.clearAll();
    destroy_bitmap(pic);
}

}  // namespace

BENCHMARK(bmLogicFrame)->Arg(25)->Arg(100)->Arg(200);

BENCHMARK_MAIN();
