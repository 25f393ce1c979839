// Cost of one logic frame of the unit core (status, collisions, juice,
// movement, knockback, walls) over a crowded arena of about a hundred units.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "shell/dataObj.h"
#include "units/arena.h"
#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitGraphics.h"
#include "units/unitList.h"

namespace {

// A walker that keeps trying to move, like an enemy chasing the player.
class walkerUnit : public unit {
public:
    walkerUnit(int side, int heading) {
        affiliation = side;
        moveAmount = 4;
        moveAngle = itofix(heading);
        HP = 1000000;
        maxHP = 1000000;
    }
    void processInput(dataObj*, unitList*) override { moveAngle += itofix(3); }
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

    unitList list;
    BITMAP* pic = create_bitmap(32, 32);
    unitGraphics* pictures = new unitGraphics();
    pictures->insertPic(pic, 0);
    list.addGraphics(pictures);
    // Bodies push each other and sting a little, with a short stun.
    hitbox* body = new hitbox();
    body->damage = 1;
    body->pushMode = 1;
    body->pushForce = itofix(2);
    body->pushTime = 3;
    body->inflictAilments[3] = 2;
    body->addCollide(0, 0, false);
    body->addCollide(0, 2, true);
    list.addHitbox(body);

    std::srand(7);
    for (int i = 0; i < count; i++) {
        walkerUnit* u = new walkerUnit(i == 0 ? 0 : 1, std::rand() % 256);
        u->setPos(itofix(16 + std::rand() % 768), itofix(16 + std::rand() % 568));
        u->setUnitGraphics(pictures);
        u->setHitbox(body);
        list.addUnit(u);
    }

    std::vector<unit*>& units = *list.getUnits();
    for (auto _ : state) {
        for (unit* u : units) u->processInput(data, &list);
        for (unit* u : units) u->makePendingActions(data, &list);
        for (unit* u : units) u->processPendingActions(data, &list);
        list.createUnits();
    }
    state.SetItemsProcessed(state.iterations() * count);

    list.clearAll();
    destroy_bitmap(pic);
}

}  // namespace

BENCHMARK(bmLogicFrame)->Arg(25)->Arg(100)->Arg(200);

BENCHMARK_MAIN();
