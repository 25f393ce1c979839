#include "audio/soundTable.h"

#include "audio/soundIds.h"
#include "events/eventSink.h"

namespace {

// The shot stream is the one sound a player holds down, so it is the most
// strictly kept apart; hits and kills come in bursts and are capped.
const soundRule rules[] = {
    // event             sound              vol  gap  cap
    {evShot,             sndShot,           150, 120, 2},
    {evCirclesBought,    sndCirclesBought,  200,  80, 1},
    {evProjectileHit,    sndProjectileHit,  170,  90, 3},
    {evExplosion,        sndExplosion,      255,  80, 2},
    {evEnemyHit,         sndEnemyHit,       190,  50, 3},
    {evStun,             sndStun,           180,  90, 2},
    {evKill,             sndKill,           230,  50, 3},
    {evSupaArrives,      sndSupaArrives,    255, 500, 1},
    {evCurse,            sndCurse,          230, 200, 1},
    {evJuice,            sndJuice,          220,  80, 2},
    {evPlayerHurt,       sndPlayerHurt,     220, 150, 1},
    {evRefused,          sndRefused,        200, 120, 1},
    {evRoundTitle,       sndRoundTitle,     230, 300, 1},
    {evRoundWon,         sndRoundWon,       240, 300, 1},
    {evRoundLost,        sndRoundLost,      240, 300, 1},
    {evCampaignWon,      sndCampaignWon,    255, 300, 1},
    {evMenuButton,       sndMenuButton,     200,  40, 2},
    {evKeyRebound,       sndKeyRebound,     220,  80, 1},
};
static_assert(sizeof rules / sizeof rules[0] == numGameEvents, "one sound row per game event");

const int sceneMusic[numGameScenes] = {sndMenuMusic, sndBattleMusic, sndBattleMusic};

}  // namespace

const soundRule* soundTable::forEvent(int event) {
    for (const soundRule& r : rules)
        if (r.event == event) return &r;
    return nullptr;
}

int soundTable::musicFor(int scene) { return scene >= 0 && scene < numGameScenes ? sceneMusic[scene] : -1; }
