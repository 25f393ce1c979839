#include "content/survivalWaves.h"

#include <algorithm>
#include <cstdio>

#include "content/loader.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"
#include "units/arena.h"
#include "units/battleWorld.h"
#include "units/unitCreate.h"
#include "units/logicRate.h"
#include "units/unitList.h"

namespace {

// One group of every wave from `firstWave` on: `base` units in that wave and
// `growNum / growDen` more with every wave after it. A Vuzu's first init
// argument is its aiming time, which shrinks by one frame every
// `quickenEvery` waves (0: never) down to `aimMin`: later Zudev charge sooner.
struct groupRow {
    int type;
    int firstWave;
    int base;
    int growNum, growDen;
    int initArg1, initArg2, initArg3;
    int quickenEvery;
    int aimMin;
};

const groupRow groupTable[] = {
    //  type        first base grow   init args     quicken  aim min
    {typeVuzu,     1, 5, 2, 1, 15, 60, 0, 2, 5},  // Vuzu
    {typeVuzu,     6, 1, 1, 4, 5, 15, 1, 0, 5},   // SupaVuzu
    {typeBadMojo,  3, 2, 1, 2, 0, 0, 0, 0, 0},    // Dod Izaz
    {typeJuiceBox, 1, 1, 1, 4, 0, 0, 0, 0, 0},    // juice boxes, to keep a good player going
};

// The first waves are an on-ramp and send these groups instead of the
// table's: fewer Zudev that aim longer and charge for less time (so they
// cover less ground), and two juice boxes, the first at the wave's start.
// From the wave after them on the table's growth runs as if there were none.
struct rampGroup {
    int wave;
    waveGroup group;
};
const rampGroup onRamp[] = {
    //  wave  type          count  init args
    {1, {typeVuzu, 3, 30, 40, 0}},
    {1, {typeJuiceBox, 2, 0, 0, 0}},
    {2, {typeVuzu, 5, 22, 50, 0}},
    {2, {typeJuiceBox, 2, 0, 0, 0}},
};
const int rampWaves = 2;

// A second of calm before the first wave; the first wave lasts 20 seconds,
// every later one 20 frames less, down to 9 seconds. A wave's units come
// during its first three fifths.
const int firstWaveFrame = logicRate;
const int firstWaveLength = 20 * logicRate;
const int lengthStep = 20;
const int shortestLength = 9 * logicRate;
const int spreadNum = 3, spreadDen = 5;

// The arena: round 2's floor, a cold blue screen.
const int floorPicture = picFloorRound2;
const float screenHue = 220.0f;
const char description[] = "Survival";

}  // namespace

int survivalWaves::length(int wave) {
    if (wave < 1) wave = 1;
    return std::max(shortestLength, firstWaveLength - lengthStep * (wave - 1));
}

int survivalWaves::startFrame(int wave) {
    int frame = firstWaveFrame;
    for (int w = 1; w < wave; ++w) frame += length(w);
    return frame;
}

int survivalWaves::waveAt(int frame) {
    if (frame < firstWaveFrame) return 0;
    int wave = 1;
    for (int next = firstWaveFrame + length(1); next <= frame; next += length(++wave)) {
    }
    return wave;
}

int survivalWaves::waveStartingAt(int frame) {
    int wave = waveAt(frame);
    return wave > 0 && startFrame(wave) == frame ? wave : 0;
}

std::vector<waveGroup> survivalWaves::groups(int wave) {
    std::vector<waveGroup> out;
    if (wave <= rampWaves) {
        for (const rampGroup& row : onRamp)
            if (row.wave == wave) out.push_back(row.group);
        return out;
    }
    for (const groupRow& row : groupTable) {
        if (wave < row.firstWave) continue;
        const int later = wave - row.firstWave;
        waveGroup g{row.type, row.base + later * row.growNum / row.growDen, row.initArg1, row.initArg2, row.initArg3};
        if (row.quickenEvery > 0) g.initArg1 = std::max(row.aimMin, row.initArg1 - later / row.quickenEvery);
        if (g.count > 0) out.push_back(g);
    }
    return out;
}

int survivalWaves::unitCount(int wave) {
    int total = 0;
    for (const waveGroup& g : groups(wave)) total += g.count;
    return total;
}

int survivalWaves::delayOf(int wave, int i, int count) {
    if (count <= 0) return 0;
    const int spread = length(wave) * spreadNum / spreadDen;
    return i * spread / count;
}

void survivalWaves::loadArena(battleWorld* world, videoSettings* video, DATAFILE* datafile, unitList* units,
                              BITMAP*& titlePic, char* text) {
    arena* field = world ? world->getArena() : nullptr;
    if (!field || !video) return;
    field->setArenaSize(arenaWidth, arenaHeight);
    field->setArenaPic(datafilePicture(datafile, floorPicture));
    titlePic = nullptr;  // the battle announces the run in words
    if (text) std::snprintf(text, roundDescSize, "%s", description);
    video->setObjectPositions(arenaWidth, arenaHeight);
    if (units) {
        units->clearAll();
        unitCreate* rizidi = new unitCreate();
        rizidi->unitType = typeRizidi;
        rizidi->posX = itofix(arenaWidth / 2);
        rizidi->posY = itofix(arenaHeight / 2);
        units->addCreate(rizidi);
    }
    video->setBkgCols(screenHue, 1.0f);
}

void survivalWaves::queueWave(int wave, unitList* units, battleWorld* world, loader& placer) {
    arena* field = world ? world->getArena() : nullptr;
    if (!units || !field) return;
    for (const waveGroup& g : groups(wave)) {
        for (int i = 0; i < g.count; ++i) {
            unitCreate* request = new unitCreate();
            request->unitType = g.type;
            placer.randomlyPlaceUnit(field, world->random, request->posX, request->posY);
            request->createDelay = delayOf(wave, i, g.count);
            request->initArg1 = g.initArg1;
            request->initArg2 = g.initArg2;
            request->initArg3 = g.initArg3;
            units->addCreate(request);
        }
    }
}
