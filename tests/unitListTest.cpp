// The battle's unit container: lookups, searches, culling and the creation queue.
#include <gtest/gtest.h>

#include "content/loader.h"
#include "unitTestKit.h"
#include "units/unitCreate.h"

namespace {

// Makes a probe unit of the given kind, owner and side and hands it to the list, which gives it
// the next id, so the probes of one test get ids 0, 1, 2 and so on in call order; the leak tests
// expect the list to release it.
probeUnit* addProbe(unitList& list, int type, int owner = -1, int side = sideNeither) {
    probeUnit* u = new probeUnit();
    u->setUnitType(type);
    u->setOwnerID(owner);
    u->setAffiliation(side);
    list.addUnit(u);
    return u;
}

// Builds a creation request for a kind at pixel (250,200); a delay of d means the request is made
// on the (d+1)th createUnits call, as DelayedRequestIsMadeAtTheCallAfterItsDelay traces.
unitCreate* request(int type, int delay = 0) {
    unitCreate* r = new unitCreate();
    r->unitType = type;
    r->createDelay = delay;
    r->posX = itofix(250);
    r->posY = itofix(200);
    return r;
}

// Lists the ids in the vector's own order, so a comparison checks both which units are left and
// where they sit.
std::vector<int> idsOf(const std::vector<unit*>& units) {
    std::vector<int> ids;
    for (unit* u : units) ids.push_back(u->getUnitID());
    return ids;
}

std::vector<int> typesOf(const std::vector<unit*>& units) {
    std::vector<int> types;
    for (unit* u : units) types.push_back(u->getUnitType());
    return types;
}

// Picture records and hitboxes for the kinds 2..9, each marked with its kind.
void registerKinds(unitList& list) {
    // Adds one picture record and one hitbox per kind, kind 2 first, so every kind from 2 to 9 has
    // records the factory can find.
    for (int kind = 2; kind <= 9; kind++) {
        unitGraphics* g = new unitGraphics();
        g->kindID = kind;
        list.addGraphics(g);
        hitbox* h = new hitbox();
        h->kindID = kind;
        list.addHitbox(h);
    }
}

}  // namespace

// Ids are handed out from 0 in add order, and both getUnit and at look a unit up by its id, not by
// its place in the vector; an id that no unit has gives null.
TEST(UnitList, LooksUnitsUpByIdNotByPosition) {
    unitList list;
    unit* a = addProbe(list, 2);
    unit* b = addProbe(list, 3);
    unit* c = addProbe(list, 4);
    EXPECT_EQ(idsOf(*list.getUnits()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.getUnit(0), a);
    EXPECT_EQ(list.getUnit(2), c);
    EXPECT_EQ(list.at(1), b);
    EXPECT_EQ(list.getUnit(-1), nullptr);
    EXPECT_EQ(list.getUnit(3), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);

    // After a cull the ids stay with their units.
    a->setHP(0);
    a->setDeathTimeRemoval(0);
    list.cullUnits();
    // After the cull b sits first in the vector but still answers to id 1, and id 0 is not handed
    // back.
    EXPECT_EQ(list.getUnit(0), nullptr);
    EXPECT_EQ(list.at(1), b);
    EXPECT_EQ((*list.getUnits())[0], b);
}

TEST(UnitList, SearchByKindOwnerAndSide) {
    unitList list;
    addProbe(list, 6, -1, sidePlayer);   // 0: the player
    addProbe(list, 3, 0);                // 1: its shot
    addProbe(list, 2, -1, sideEnemy);    // 2: an enemy
    addProbe(list, 3, 7);                // 3: a shot whose owner is gone
    addProbe(list, 4, 2);                // 4: owned by the enemy
    addProbe(list, 9, 0, sideNeither);   // 5: the player's marker
    // Mode 0 matches kind (kind 3 gives ids 1 and 3). Mode 1 matches units whose owner is a unit
    // of the given kind (kind 6 is unit 0, which owns 1 and 5; unit 3's owner 7 does not exist).
    // Mode 2 matches side, and these expectations put the player side at 0, enemy at 1 and neither
    // at 2. Modes 5 and -1 find nothing.
    struct { int mode; int value; std::vector<int> ids; } cases[] = {
        {0, 3, {1, 3}}, {0, 5, {}},       {1, 6, {1, 5}}, {1, 2, {4}},  {1, 3, {}},
        {2, 0, {0}},    {2, 1, {2}},      {2, 2, {1, 3, 4, 5}},         {5, 3, {}}, {-1, 0, {}},
    };
    for (auto& c : cases) {
        std::unique_ptr<std::vector<unit*> > found = list.search(list.getUnits(), c.mode, c.value);
        EXPECT_EQ(idsOf(*found), c.ids) << "mode " << c.mode << " value " << c.value;
    }
    // Searching a subset keeps the subset's order.
    std::vector<unit*> subset = {list.getUnit(5), list.getUnit(1), list.getUnit(2)};
    // The subset runs 5, 1, 2; units 5 and 1 are owned by the kind-6 unit, so they come back in
    // that order.
    EXPECT_EQ(idsOf(*list.search(&subset, 1, 6)), (std::vector<int>{5, 1}));
    // A null input still gives an empty vector, not a null pointer.
    EXPECT_TRUE(list.search(nullptr, 0, 3)->empty());
}

// findPlayer takes the first unit on the player side whatever its kind: the kind-6 unit with id 1
// wins over the kind-1 unit behind it, and null is returned when no unit is on that side.
TEST(UnitList, ThePlayerIsTheFirstUnitOfThePlayersSide) {
    unitList list;
    EXPECT_EQ(list.findPlayer(), nullptr);
    addProbe(list, 2, -1, sideEnemy);
    EXPECT_EQ(list.findPlayer(), nullptr);
    addProbe(list, 6, -1, sidePlayer);
    addProbe(list, 1, -1, sidePlayer);
    EXPECT_EQ(list.findPlayer(), list.getUnit(1));
}

TEST(UnitList, CullDropsOnlyUnitsThatFinishedDying) {
    unitList list;
    // A unit goes only when both HP and removal time are at or below zero: {0,1} is still counting
    // down and {5,0} is alive, so ids 0, 3 and 4 stay.
    struct { int hp; int removal; bool stays; } cases[] = {
        {5, 10, true}, {0, 0, false}, {-5, -1, false}, {0, 1, true}, {5, 0, true}, {0, 0, false}};
    for (auto c : cases) {
        probeUnit* u = addProbe(list, 2);
        u->HP = c.hp;
        u->deathTimeRemoval = c.removal;
    }
    list.cullUnits();
    EXPECT_EQ(idsOf(*list.getUnits()), (std::vector<int>{0, 3, 4}));
    // A second cull with nothing newly dead removes nothing.
    list.cullUnits();
    EXPECT_EQ(list.getUnits()->size(), 3u);
}

// latestTime is the largest positive delay in the queue and 0 when there is none; requests with 0
// and -3 leave it at 0.
TEST(UnitList, LatestTimeIsTheLongestPositiveDelay) {
    unitList list;
    EXPECT_EQ(list.latestTime(), 0);
    list.addCreate(request(2, 0));
    list.addCreate(request(2, -3));
    EXPECT_EQ(list.latestTime(), 0);
    list.addCreate(request(2, 5));
    list.addCreate(request(2, 120));
    list.addCreate(request(7, 30));
    EXPECT_EQ(list.latestTime(), 120);
    // A null request is not queued: the five real ones remain.
    list.addCreate(nullptr);
    EXPECT_EQ(list.getQueueSize(), 5);
}

// With no loader set, createUnits makes nothing, but delays still count down: delay 3 is at or
// below 0 after five calls, so latestTime is 0 while both requests stay queued.
TEST(UnitList, WithoutAFactoryRequestsWaitAndCountDown) {
    unitList list;
    list.addCreate(request(2, 0));
    list.addCreate(request(2, 3));
    for (int i = 0; i < 5; i++) list.createUnits();
    EXPECT_EQ(list.getQueueSize(), 2);
    EXPECT_EQ(list.latestTime(), 0);
    EXPECT_TRUE(list.getUnits()->empty());
}

// clearAll drops units and requests, restarts ids at 0 and keeps the kind records registered
// before it.
TEST(UnitList, ClearAllEmptiesUnitsAndQueueButKeepsKindRecords) {
    unitList list;
    registerKinds(list);
    addProbe(list, 2);
    addProbe(list, 3);
    list.addCreate(request(2, 4));
    list.clearAll();
    EXPECT_TRUE(list.getUnits()->empty());
    EXPECT_EQ(list.getQueueSize(), 0);
    EXPECT_EQ(addProbe(list, 5)->getUnitID(), 0);
    EXPECT_EQ(list.getGraphics(list.searchGraphics(5))->kindID, 5);
    EXPECT_EQ(list.getHitboxAt(list.searchHitBox(5))->kindID, 5);
}

// Only units on the list count: once the enemy is culled, its side has nothing left.
TEST(UnitList, AnyRemainingAffiliationCountsLiveUnits) {
    unitList list;
    EXPECT_FALSE(list.anyRemainingAffiliation(sideEnemy));
    probeUnit* enemy = addProbe(list, 2, -1, sideEnemy);
    EXPECT_TRUE(list.anyRemainingAffiliation(sideEnemy));
    EXPECT_FALSE(list.anyRemainingAffiliation(sidePlayer));
    enemy->HP = 0;
    enemy->deathTimeRemoval = 0;
    list.cullUnits();
    EXPECT_FALSE(list.anyRemainingAffiliation(sideEnemy));
}

// ---- creation through the game's own factory

namespace {

// Each test gets a list whose factory is the game's loader, with records for kinds 2 to 9.
class UnitListFactory : public ::testing::Test {
protected:
    void SetUp() override {
        list.setLoader(&factory);
        registerKinds(list);
    }
    // Declared before the list, so it is destroyed after the list, which holds a pointer to it.
    loader factory;
    unitList list;
};

}  // namespace

// Call 1 makes the shot and takes Vuzu's delay from 2 to 1; call 2 takes it to 0 and makes
// nothing; call 3 makes Vuzu with id 1.
TEST_F(UnitListFactory, DelayedRequestIsMadeAtTheCallAfterItsDelay) {
    list.addCreate(request(typeVuzu, 2));
    list.addCreate(request(typeRizidiShot, 0));
    list.createUnits();
    EXPECT_EQ(typesOf(*list.getUnits()), (std::vector<int>{typeRizidiShot}));
    // A request queued behind a made one is counted down in the same call.
    list.createUnits();
    EXPECT_EQ(list.getUnits()->size(), 1u);
    list.createUnits();
    EXPECT_EQ(typesOf(*list.getUnits()), (std::vector<int>{typeRizidiShot, typeVuzu}));
    EXPECT_EQ(idsOf(*list.getUnits()), (std::vector<int>{0, 1}));
    EXPECT_EQ(list.getQueueSize(), 0);
}

// All due requests are made in one call, in queue order, with ids 0, 1, 2; after clearAll the
// first made unit again gets id 0.
TEST_F(UnitListFactory, DueRequestsBecomeUnitsInQueueOrder) {
    list.addCreate(request(typeBadMojo));
    list.addCreate(request(typeJuiceBox));
    list.addCreate(request(typeRizidiShot));
    list.createUnits();
    EXPECT_EQ(typesOf(*list.getUnits()), (std::vector<int>{typeBadMojo, typeJuiceBox, typeRizidiShot}));
    EXPECT_EQ(idsOf(*list.getUnits()), (std::vector<int>{0, 1, 2}));

    list.clearAll();
    list.addCreate(request(typeJuiceBox));
    list.createUnits();
    EXPECT_EQ(idsOf(*list.getUnits()), (std::vector<int>{0}));
}

// The made unit takes its kind's picture and hitbox records and the request's owner and position.
TEST_F(UnitListFactory, NewUnitGetsItsKindRecordsPositionAndOwner) {
    unitCreate* r = request(typeBadMojo);
    r->ownerID = 42;
    r->posX = itofix(123);
    r->posY = itofix(45);
    list.addCreate(r);
    unitCreate* player = request(typePlayer);
    list.addCreate(player);
    list.createUnits();
    ASSERT_EQ(list.getUnits()->size(), 2u);
    unit* made = list.getUnit(0);
    EXPECT_EQ(made->getUnitType(), typeBadMojo);
    EXPECT_EQ(made->getUnitGraphics()->kindID, typeBadMojo);
    EXPECT_EQ(made->getHitbox()->kindID, typeBadMojo);
    EXPECT_EQ(made->getOwnerID(), 42);
    EXPECT_EQ(made->getPosX(), itofix(123));
    EXPECT_EQ(made->getPosY(), itofix(45));
    // The plain player unit has no records of its own and gets the first ones.
    unit* plain = list.getUnit(1);
    EXPECT_EQ(plain->getUnitGraphics(), list.getGraphics(0));
    EXPECT_EQ(plain->getHitbox(), list.getHitboxAt(0));
    // The player kind is put on the player side.
    EXPECT_EQ(plain->getAffiliation(), sidePlayer);
}

// Kinds the factory does not know (typeNone, 10, -4) are never made and never leave the queue,
// while the juice box behind them is made.
TEST_F(UnitListFactory, UnknownKindsStayQueued) {
    list.addCreate(request(typeNone));
    list.addCreate(request(10));
    list.addCreate(request(-4));
    list.addCreate(request(typeJuiceBox));
    for (int i = 0; i < 3; i++) list.createUnits();
    EXPECT_EQ(typesOf(*list.getUnits()), (std::vector<int>{typeJuiceBox}));
    EXPECT_EQ(list.getQueueSize(), 3);
}

TEST_F(UnitListFactory, WaitingRequestsCountForTheirKindsSide) {
    // A request still waiting counts for its kind's side: a queued Vuzu counts as enemy and a
    // queued player as player, while queued Bad Mojo, Rizidi and Juice Box requests count for
    // neither side tested.
    struct { int type; int side; bool remains; } cases[] = {
        {typeVuzu, sideEnemy, true},       {typeBadMojo, sideEnemy, false}, {typePlayer, sidePlayer, true},
        {typeRizidi, sidePlayer, false},   {typeJuiceBox, sideEnemy, false}, {typeVuzu, sidePlayer, false},
    };
    for (auto c : cases) {
        // Clearing first leaves one request and no units per case.
        list.clearAll();
        list.addCreate(request(c.type, 100));
        EXPECT_EQ(list.anyRemainingAffiliation(c.side), c.remains) << "type " << c.type << " side " << c.side;
    }
    // A made Dod Izaz is an enemy all the same.
    list.clearAll();
    list.addCreate(request(typeBadMojo));
    list.createUnits();
    EXPECT_TRUE(list.anyRemainingAffiliation(sideEnemy));
}

// Many rounds of making, killing and clearing units leave nothing behind
// (the sanitizer build checks for leaks).
TEST_F(UnitListFactory, RoundsOfCreationCullingAndClearingReleaseEverything) {
    // The shared world is reset to a 500 by 400 arena with no picture and fresh input.
    battleWorld* world = freshArenaWorld();
    for (int round = 0; round < 40; round++) {
        // Delays cycle 0, 1, 2 by kind, so units appear over several frames.
        for (int type = typePlayer; type <= typePlayerAim; type++) list.addCreate(request(type, type % 3));
        list.addCreate(request(typeNone));  // never made
        for (int frame = 0; frame < 4; frame++) {
            list.runFrame(world);
            // Units with odd ids are marked finished dying on the third frame and culled in the
            // same step.
            if (frame == 2)
                for (unit* u : *list.getUnits())
                    if (u->getUnitID() % 2) {
                        u->setHP(0);
                        u->setDeathTimeRemoval(0);
                    }
            list.cullUnits();
        }
        // Even rounds carry their units and requests into the next round, odd rounds clear them.
        if (round % 2) list.clearAll();
    }
    SUCCEED();
}

TEST(UnitListMemory, ProbeUnitsAndRequestsAreReleased) {
    // No loader is set, so requests are never made; each list is destroyed at the end of the cycle
    // with its units and requests still inside.
    for (int cycle = 0; cycle < 100; cycle++) {
        unitList list;
        registerKinds(list);
        for (int i = 0; i < 20; i++) {
            probeUnit* u = addProbe(list, 2 + i % 8);
            // Every third probe (ids 0, 3, 6 and so on) is marked finished dying for the cull.
            if (i % 3 == 0) {
                u->HP = 0;
                u->deathTimeRemoval = 0;
            }
            list.addCreate(request(2, i));
        }
        list.cullUnits();
        list.createUnits();
        // Odd cycles clear before the last probe and request are added, so both clearAll and the
        // destructor have to release.
        if (cycle % 2) list.clearAll();
        addProbe(list, 3);
        list.addCreate(request(3));
    }
    SUCCEED();
}
