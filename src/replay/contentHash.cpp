/*
 * Flattens every number that steers the battle logic into one ordered list and hashes it, so a
 * replay can tell whether it was recorded against the same tables. numbers builds the list from
 * the kind rows, the round numbers the loader adds and the first sixty Survival waves. of feeds a
 * list through replayHash one number at a time, and value does both once and keeps the result.
 * Order is part of the hash, so a field added, removed or moved in addKind or addWaves changes
 * every stored hash.
 */
#include "replay/contentHash.h"

#include "content/kindTable.h"
#include "content/loader.h"
#include "content/survivalWaves.h"
#include "replay/replayHash.h"

namespace {

// Survival's schedule grows by rule; the waves up to here pin the rule down.
const int wavesHashed = 60;

void addKind(const kindRow& row, std::vector<int64_t>& out) {
    const kindNumbers& n = row.numbers;
    out.insert(out.end(), {row.type, row.variant, row.waitingCounts, n.HP, n.maxHP, n.moveSpeed, n.moveType, n.timeToLive, n.side,
                           n.deathTimeRemoval, n.juiceValue, n.drawScale, n.knockbackMul, n.invincible, n.flags,
                           row.records});
    const kindContact& c = row.contact;
    out.insert(out.end(), {c.damage, c.pushMode, c.pushForce, c.pushTime});
    out.insert(out.end(), std::begin(c.ailments), std::end(c.ailments));
    // Each response list's length goes in before its entries, so moving a response from the normal
    // list to the stunned one still changes the hash.
    for (const std::vector<kindResponse>* list : {&c.normal, &c.stunned}) {
        out.push_back(static_cast<int64_t>(list->size()));
        for (const kindResponse& r : *list) out.insert(out.end(), {r.touchedType, r.code});
    }
    for (const kindPictures& p : row.pictures) {
        // Likewise, each picture set's activity and count come before its picture numbers.
        out.insert(out.end(), {p.activity, static_cast<int64_t>(p.pics.size())});
        out.insert(out.end(), p.pics.begin(), p.pics.end());
    }
    const kindAttacks& a = row.attacks;
    out.insert(out.end(), {a.shotPrice, a.circlePrice, a.explosionPrice, a.maxCircles, a.shotDelay, a.circleDelay,
                           a.explosionLock});
    const kindMotion& m = row.motion;
    out.insert(out.end(), {m.orbitRadius, m.orbitStep, m.growth, m.creepRange});
}

void addWaves(std::vector<int64_t>& out) {
    // Per wave: its number, start frame and length, then each group's five fields, then one delay
    // for each of the wave's unitCount units.
    for (int wave = 1; wave <= wavesHashed; ++wave) {
        out.insert(out.end(), {wave, survivalWaves::startFrame(wave), survivalWaves::length(wave)});
        for (const waveGroup& g : survivalWaves::groups(wave))
            out.insert(out.end(), {g.type, g.count, g.initArg1, g.initArg2, g.initArg3});
        const int count = survivalWaves::unitCount(wave);
        for (int i = 0; i < count; ++i) out.push_back(survivalWaves::delayOf(wave, i, count));
    }
}

}  // namespace

std::vector<int64_t> contentHash::numbers() {
    std::vector<int64_t> out;
    for (const kindRow& row : kindRows()) addKind(row, out);
    loader::addRoundNumbers(out);
    addWaves(out);
    return out;
}

uint64_t contentHash::of(const std::vector<int64_t>& numbers) {
    replayHash hash;
    for (int64_t n : numbers) hash.number(n);
    return hash.value();
}

uint64_t contentHash::value() {
    // A function-local static is computed on the first call and the tables are not read again
    // afterwards, so they must be loaded before that call.
    static const uint64_t once = of(numbers());
    return once;
}
