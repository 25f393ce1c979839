// Shared helpers of the unit tests: a unit whose fields the tests can reach
// (the one way past the unit's access control), the same fields of any unit,
// the kinds included, a battle world with a fresh arena, solid-colour
// pictures, and units made and frames run through the unit core's own calls.
#ifndef VORK_TESTS_UNITTESTKIT_H
#define VORK_TESTS_UNITTESTKIT_H

#include <allegro.h>

#include <memory>
#include <vector>

#include "units/arena.h"
#include "units/battleWorld.h"
#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitGraphics.h"
#include "units/unitCreate.h"
#include "units/unitList.h"
#include "units/unitFactory.h"

namespace unitKit {

// A plain unit with every field in reach; it remembers the attacks it fired.
class probeUnit : public unit {
public:
    using unit::activeAttacks;
    using unit::activity;
    using unit::affiliation;
    using unit::animFrame;
    using unit::appearing;
    using unit::attackDelay1;
    using unit::attackDelay2;
    using unit::attackDelay3;
    using unit::attackRequest;
    using unit::biggestStatusTimes;
    using unit::deathTimeRemoval;
    using unit::diesWhenHit;
    using unit::diesWhenHitsWall;
    using unit::drawScale;
    using unit::helpsPlayer;
    using unit::hitWall;
    using unit::HP;
    using unit::ignoreWall;
    using unit::immuneToAilments;
    using unit::juiceValue;
    using unit::knockbackMul;
    using unit::knockbackTime;
    using unit::knockbackX;
    using unit::knockbackY;
    using unit::maxHP;
    using unit::moveAmount;
    using unit::moveAngle;
    using unit::moveLockTime;
    using unit::moveOffsetX;
    using unit::moveOffsetY;
    using unit::moveSpeed;
    using unit::moveType;
    using unit::numHitsWhileStun;
    using unit::pendingActivity;
    using unit::pendingDamage;
    using unit::showHPBar;
    using unit::statusAilments;
    using unit::timeToLive;
    using unit::wasHit;

    int attacksFired = 0;
    int lastAttackBits = 0;
    void addAttacks(battleWorld*, unitList*, int requestBits) override {
        attacksFired++;
        lastAttackBits = requestBits;
    }

    // Places the unit at whole arena pixels.
    void placeAt(double x, double y) { setPos(ftofix(x), ftofix(y)); }
};

// The same fields of any unit, the kinds included: a pointer to a member
// named through probeUnit's public names is a plain pointer into the unit.
struct unitPeek {
    static int& activityOf(unit* u) { return u->*(&probeUnit::activity); }
    static int& moveLockTimeOf(unit* u) { return u->*(&probeUnit::moveLockTime); }
    static int& attackDelay1Of(unit* u) { return u->*(&probeUnit::attackDelay1); }
    static int& attackDelay2Of(unit* u) { return u->*(&probeUnit::attackDelay2); }
    static int& attackDelay3Of(unit* u) { return u->*(&probeUnit::attackDelay3); }
    static int& attackRequestOf(unit* u) { return u->*(&probeUnit::attackRequest); }
    static int& moveSpeedOf(unit* u) { return u->*(&probeUnit::moveSpeed); }
    static int& moveAmountOf(unit* u) { return u->*(&probeUnit::moveAmount); }
    static int& moveOffsetXOf(unit* u) { return u->*(&probeUnit::moveOffsetX); }
    static int& moveOffsetYOf(unit* u) { return u->*(&probeUnit::moveOffsetY); }
    static int& knockbackXOf(unit* u) { return u->*(&probeUnit::knockbackX); }
    static int& knockbackTimeOf(unit* u) { return u->*(&probeUnit::knockbackTime); }
    static bool& immuneOf(unit* u) { return u->*(&probeUnit::immuneToAilments); }
    static bool& diesWhenHitOf(unit* u) { return u->*(&probeUnit::diesWhenHit); }
};

// The requests waiting in a unit list, in queue order.
inline std::vector<unitCreate*>& queueOf(unitList& units) { return *units.getCreateQueue(); }

// Makes a unit through the factory the way the list makes a due request.
// Positions are whole pixels. Null for a type the factory does not know.
inline unit* spawn(unitList& units, unitFactory& factory, int type, int x, int y, int owner = -1, int arg1 = 0,
                   int arg2 = 0, int arg3 = 0, int angle = 0) {
    unitCreate request;
    request.unitType = type;
    request.ownerID = owner;
    request.posX = itofix(x);
    request.posY = itofix(y);
    request.moveAngle = angle;
    request.initArg1 = arg1;
    request.initArg2 = arg2;
    request.initArg3 = arg3;
    units.setLoader(&factory);
    return units.makeUnit(request);
}

// The picture datafile built beside the tests; null when it is missing.
inline DATAFILE* loadPictures() { return load_datafile("picData.dat"); }

// The one battle world of the unit tests; every test resets the arena and
// the input it uses.
inline battleWorld* freshArenaWorld(int w = 500, int h = 400) {
    static battleWorld world;
    world.getArena()->setArenaSize(w, h);
    world.getArena()->setArenaPic(nullptr);
    world.input = inputSnapshot();
    return &world;
}

// Solid-colour memory pictures, released with the store.
class pictureStore {
public:
    ~pictureStore() {
        for (BITMAP* p : pics) destroy_bitmap(p);
    }
    BITMAP* solid(int w, int h, int colour) {
        BITMAP* p = create_bitmap(w, h);
        clear_to_color(p, colour);
        pics.push_back(p);
        return p;
    }
    BITMAP* square(int size, int r, int g, int b) { return solid(size, size, makecol(r, g, b)); }

private:
    std::vector<BITMAP*> pics;
};

// A picture record whose one standing picture is all mask colour: it gives
// the kind its size and leaves no trace when drawn.
inline unitGraphics* sizedGraphics(pictureStore& store, int size, int kind = 0) {
    unitGraphics* g = new unitGraphics();
    g->kindID = kind;
    g->insertPic(store.square(size, 255, 0, 255), actIdle);
    return g;
}

// Fixed-point helpers for readable expectations.
inline double px(int fixedValue) { return fixtof(fixedValue); }

}  // namespace unitKit

using namespace unitKit;

#endif
