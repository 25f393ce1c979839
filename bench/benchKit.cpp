/*
 * Builds what the benchmarks measure: the library started without a display, a round 2 that can be
 * replayed exactly, and a crowd made through the factory. roundTwo's constructor loads settings
 * and pictures, starts a fresh demo campaign and calls begin. begin reseeds and restarts round 2
 * with a new scripted player, and playTo and peakFrame both go through it. A crowd queues every
 * creation request first and makes all its units in one createUnits call.
 */
#include "benchKit.h"

#include <cstdlib>
#include <random>

#include "campaignPlayer.h"
#include "content/campaigns.h"
#include "shell/videoSettings.h"
#include "units/arena.h"
#include "units/unit.h"
#include "units/unitCreate.h"

namespace benchKit {

namespace {
const unsigned roundSeed = 20240611;  // the campaign tests' seed
const int roundTwoNumber = 2;
// The peak is looked for within this many frames of the round.
const int roundFrameLimit = 2400;
// Shares of the crowd, in percent.
struct share {
    int type, percent;
};
// The shares add up to 100, but each count is rounded down, so the loop after them makes up the
// rest with Vuzu.
const share crowdMix[] = {{typeVuzu, 40}, {typeBadMojo, 20}, {typeJuiceBox, 10}, {typeRizidiShot, 30}};
const int circlesAroundRizidi = 3;
const int supaVuzuOneIn = 50;
}  // namespace

void startLibrary(int depth) {
    // system_driver stays null until the library is installed, so later calls only change the
    // colour depth.
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(depth);
}

DATAFILE* loadPictures() { return load_datafile("picData.dat"); }

roundTwo::roundTwo(int resX, int resY) {
    settings.getVideoSettings()->setResolution(resX, resY);
    game.setDataObj(&settings);
    // picData.dat must lie in the working directory.
    if (!assets.load(settings.getPaths().pictureFile())) std::abort();
    game.setPictures(assets.pictures());
    picture.reset(new battleView(game, assets.pictures()));
    if (!game.newGame(gameStart::fresh(campaignDemo))) std::abort();
    begin();
}

roundTwo::~roundTwo() = default;

void roundTwo::begin() {
    // Reseeding before the restart lets every replay draw the same random numbers.
    game.getWorld().random.reseed(roundSeed);
    game.setNextRound(roundTwoNumber);
    game.setBattleRound(roundTwoNumber);
    game.restart(true, false);
    arena* field = game.getWorld().getArena();
    settings.getVideoSettings()->setObjectPositions(field->getArenaSizeX(), field->getArenaSizeY());
    game.setFrameNumber(0);
    script.letGoAll();
    // A fresh player replaces the old one, so its script starts over with the round.
    player.reset(new campaignPlayer(game, script));
}

double roundTwo::pass() {
    player->beforePass();
    unitList& list = units();
    for (unit* u : *list.getUnits()) u->animate(false);
    list.cullUnits();
    game.getWorld().input = script.poll(true);
    // Only applyInput is timed; the culls and player hooks around it are not.
    auto start = std::chrono::steady_clock::now();
    game.applyInput();
    double spent = secondsSince(start);
    game.setFrameNumber(game.frameNumber() + 1);
    list.cullUnits();
    player->afterPass();
    return spent;
}

void roundTwo::playTo(int frame) {
    begin();
    for (int f = 0; f < frame; f++) pass();
}

int roundTwo::peakFrame() {
    // The peak is cached after the first search, so later calls do not replay and leave the round
    // where the caller left it.
    if (peak >= 0) return peak;
    begin();
    peak = 0;
    peakCount = 0;
    for (int f = 0; f < roundFrameLimit; f++) {
        pass();
        int alive = (int)units().getUnits()->size();
        // Only a strictly larger count moves the peak, so ties keep the earliest frame.
        if (alive > peakCount) {
            peakCount = alive;
            peak = f;
        }
    }
    return peak;
}

crowd::crowd(DATAFILE* pictures, int count, int arenaSide, unsigned seed) {
    list.setLoader(&factory);
    factory.init(&list, pictures);
    world.getArena()->setArenaSize(arenaSide, arenaSide);
    std::mt19937 rng(seed);
    world.random.reseed(seed);

    auto request = [&](int type, int x, int y, int owner, int angle, int arg1, int arg2, int arg3) {
        unitCreate* r = new unitCreate();
        r->unitType = type;
        r->posX = itofix(x);
        r->posY = itofix(y);
        r->ownerID = owner;
        r->moveAngle = itofix(angle);
        r->initArg1 = arg1;
        r->initArg2 = arg2;
        r->initArg3 = arg3;
        list.addCreate(r);
    };
    // With arenaSide 3000 this gives 16 to 2983, keeping units at least 16 away from each edge.
    auto anywhere = [&]() { return 16 + (int)(rng() % (arenaSide - 32)); };

    const int rizidi = 0;  // the first unit made
    const int centre = arenaSide / 2;
    request(typeRizidi, centre, centre, -1, 0, 0, 0, 0);
    request(typePlayerAim, centre, centre, rizidi, 0, 0, 0, 0);
    for (int i = 0; i < circlesAroundRizidi; i++) request(typeRizidiCircle, centre, centre, rizidi, 0, i, 0, 0);
    int made = 2 + circlesAroundRizidi;
    const int rest = count - made;
    for (const share& s : crowdMix) {
        // For 1000 units, rest is 995, which gives 398, 199, 99 and 298 of the four types, 994 in
        // all, so one Vuzu is added after the loop.
        int n = rest * s.percent / 100;
        for (int i = 0; i < n; i++, made++) {
            int owner = s.type == typeRizidiShot ? rizidi : -1;
            // The && skips rng() for other types, so only Vuzu take a draw here, and the seeded
            // layout depends on that.
            int supa = s.type == typeVuzu && rng() % supaVuzuOneIn == 0 ? 1 : 0;
            int x = anywhere(), y = anywhere();
            request(s.type, x, y, owner, (int)(rng() % 256), 15, 60, supa);
        }
    }
    for (; made < count; made++) {
        int x = anywhere(), y = anywhere();
        request(typeVuzu, x, y, -1, 0, 15, 60, 0);
    }
    list.createUnits();
}

void crowd::tidy() {
    for (unit* u : *list.getUnits()) u->animate(false);
    list.cullUnits();
}

}  // namespace benchKit
