#ifndef VORK_CONTENT_LOADER_H
#define VORK_CONTENT_LOADER_H

#include <allegro.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "units/unitFactory.h"
#include "units/unitTypes.h"

class unit;
class unitList;
class battleWorld;
class arena;
class randomSource;
class videoSettings;

// Size of the round description buffer (roundDesc) that loadRound writes.
const std::size_t roundDescSize = 96;

// The unit factory and the round table: every kind's class, numbers,
// pictures and hitbox, and the fixed chain of rounds.
class loader : public unitFactory {
public:
    loader();

    // Registers every kind's picture record and hitbox in the unit list.
    void init(unitList* units, DATAFILE* data);
    void createUnit(int type, unitList* units, DATAFILE* data);
    // Makes a unit of the kind (or its variant) with its row's settings;
    // leaves newUnit alone for an unknown id.
    void loadUnit(int type, int variant, unit*& newUnit) override;
    int getAffiliationByUnit(int type) override;
    // The round table's numbers (sizes, successors, groups), appended in order.
    static void addRoundNumbers(std::vector<int64_t>& out);

    // Loads a round (or the closing screen) into the world's arena, the
    // layout and the unit list; the world's random source places the units.
    void loadRound(int round, int& nextRound, unitList* units, BITMAP*& roundPic, battleWorld* world,
                   videoSettings* video, DATAFILE* datafile, bool advance, char* roundDesc);
    // A random point on the arena's border, fixed-point pixels; takes one number.
    void randomlyPlaceUnit(arena* field, randomSource& random, int& x, int& y);
    // The border point at distance r along the edge of a w x h arena (top
    // edge left to right, then right, bottom and left edges), whole pixels.
    static void borderPoint(int w, int h, int r, int& x, int& y);
};

#endif
