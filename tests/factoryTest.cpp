// The unit factory: which class and numbers each type id makes, the picture
// records and hitboxes it registers, and the SupaVuzu's harder shared hits.
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/loader.h"
#include "kinds/badMojoUnit.h"
#include "kinds/juiceBoxUnit.h"
#include "kinds/playerAimUnit.h"
#include "kinds/playerUnit.h"
#include "kinds/polosionUnit.h"
#include "kinds/rizidiCircleUnit.h"
#include "kinds/rizidiShotUnit.h"
#include "kinds/rizidiUnit.h"
#include "kinds/vuzu.h"
#include "shell/dataObj.h"
#include "shell/pictureIds.h"
#include "unitTestKit.h"
#include "units/hitbox.h"
#include "units/unitCreate.h"
#include "units/unitGraphics.h"
#include "units/unitList.h"

namespace {

const int F = 0x10000;  // 1.0 in fixed point

template <class kind>
bool is(unit* u) {
    return dynamic_cast<kind*>(u) != nullptr;
}

struct kindNumbers {
    int type;
    bool (*rightClass)(unit*);
    int HP, maxHP;
    int moveSpeed;  // fixed
    int moveType, timeToLive, affiliation, deathTimeRemoval, juiceValue;
    int drawScale, knockbackMul;  // fixed
    bool diesWhenHitsWall, immune, ignoreWall, diesWhenHit, helpsPlayer, appearing;
    int invincible;  // frames of ailmentInvic after init
};

// Values in force after loadUnit and init(nullptr, 0, 0, 0).
const kindNumbers numbersTable[] = {
    // type  class                  HP     maxHP  speed    mt ttl   aff dtr juice scale kbMul  wall   immune ignore dieHit helps  appear invic
    {1, is<playerUnit>,        1,     30000, 5 * F,  0, -256, 0, 10, 5,  F, F, false, false, false, false, false, false, 0},
    {2, is<vuzu>,              1000,  1000,  2 * F,  0, -256, 1, 10, 5,  F, F, false, false, false, false, false, true, 5},
    {3, is<rizidiShotUnit>,    1,     30000, 20 * F, 0, 30,   2, 0,  0,  F, F, true, true, false, false, false, false, 0},
    {4, is<rizidiCircleUnit>,  2000,  1000,  20 * F, 2, 120,  2, 9,  0,  F, F, false, true, true, false, false, false, 0},
    {5, is<polosionUnit>,      30000, 30000, 5 * F,  1, 20,   2, 10, 0,  0, 0, false, true, true, false, false, false, 0},
    {6, is<rizidiUnit>,        1000,  3000,  15 * F, 0, -256, 0, 10, 5,  F, F, false, false, false, false, false, false, 0},
    {7, is<badMojoUnit>,       1,     1,     5 * F,  0, 120,  1, 3,  50, F, F, false, false, false, true, false, false, 0},
    {8, is<juiceBoxUnit>,      1,     30000, 5 * F,  1, 210,  2, 1,  0,  F, F, false, true, false, true, true, false, 0},
    {9, is<playerAimUnit>,     20000, 30000, 5 * F,  2, -256, 2, 10, 0,  F, F, false, true, true, false, false, false, 30000},
};

TEST(factory, everyKindGetsItsClassAndNumbers) {
    loader factory;
    for (const kindNumbers& k : numbersTable) {
        SCOPED_TRACE(k.type);
        unit* made = nullptr;
        factory.loadUnit(k.type, made);
        ASSERT_NE(made, nullptr);
        std::unique_ptr<unit> owned(made);
        made->init(nullptr, 0, 0, 0);
        EXPECT_TRUE(k.rightClass(made));
        EXPECT_EQ(made->getHP(), k.HP);
        EXPECT_EQ(made->getMaxHP(), k.maxHP);
        EXPECT_EQ(unitPeek::moveSpeedOf(made), k.moveSpeed);
        EXPECT_EQ(made->getMoveType(), k.moveType);
        EXPECT_EQ(made->getTimeToLive(), k.timeToLive);
        EXPECT_EQ(made->getAffiliation(), k.affiliation);
        EXPECT_EQ(made->getDeathTimeRemoval(), k.deathTimeRemoval);
        EXPECT_EQ(made->getJuiceValue(), k.juiceValue);
        EXPECT_EQ(made->getDrawScale(), k.drawScale);
        EXPECT_EQ(made->getKnockbackMul(), k.knockbackMul);
        EXPECT_EQ(made->getDiesWhenHitsWall(), k.diesWhenHitsWall);
        EXPECT_EQ(unitPeek::immuneOf(made), k.immune);
        EXPECT_EQ(made->getIgnoreWall(), k.ignoreWall);
        EXPECT_EQ(unitPeek::diesWhenHitOf(made), k.diesWhenHit);
        EXPECT_EQ(made->getHelpsPlayer(), k.helpsPlayer);
        EXPECT_EQ(made->getAppearing(), k.appearing);
        EXPECT_EQ(made->getInvicTime(), k.invincible);
        EXPECT_FALSE(made->getShowHPBar());
    }
}

TEST(factory, attackPricesOfThePlayerKinds) {
    loader factory;
    struct prices {
        int type, cost1, cost2, cost3;
    } table[] = {{typePlayer, 0, 0, 0}, {typeRizidi, 0, 200, 1500}};
    for (const prices& p : table) {
        unit* made = nullptr;
        factory.loadUnit(p.type, made);
        std::unique_ptr<unit> owned(made);
        made->init(nullptr, 0, 0, 0);
        playerUnit* player = dynamic_cast<playerUnit*>(made);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getAttackCost1(), p.cost1);
        EXPECT_EQ(player->getAttackCost2(), p.cost2);
        EXPECT_EQ(player->getAttackCost3(), p.cost3);
    }
}

TEST(factory, unknownIdsMakeNothingAndLeaveTheReference) {
    loader factory;
    unit sentinel;
    for (int type : {0, 10, -1, 1000}) {
        unit* made = &sentinel;
        factory.loadUnit(type, made);
        EXPECT_EQ(made, &sentinel) << type;
    }
}

TEST(factory, sideOfWaitingRequests) {
    loader factory;
    for (int type = -1; type <= 10; type++) {
        int expected = type == typePlayer ? 0 : type == typeVuzu ? 1 : 2;
        EXPECT_EQ(factory.getAffiliationByUnit(type), expected) << type;
    }
}

// ---------------------------------------------------------------------------
// Registered records.

struct kindPictures {
    int type;
    int picSize;
    std::vector<std::vector<int> > sets;  // by activity 0..8, datafile objects in frame order
};

const std::vector<kindPictures> picturesTable = {
    {typeVuzu, 32,
     {{picVuzuStand}, {picVuzuStand}, {}, {}, {}, {}, {picVuzuDead},
      {picVuzuStunned0, picVuzuStunned1, picVuzuStunned2, picVuzuStunned3},
      {picVuzuAppear0, picVuzuAppear1, picVuzuAppear2, picVuzuStand}}},
    {typeRizidiShot, 8, {{picShot}, {picShot}, {}, {}, {}, {}, {picShot}, {}, {}}},
    {typeRizidiCircle, 16,
     {{picCircle}, {picCircle}, {}, {}, {}, {},
      {picCircle, picCircle, picCircle, picCircleCracked, picCircleCracked, picCircleCracked, picCircleShards,
       picCircleShards, picCircleShards},
      {}, {}}},
    {typePolosion, 64, {{picExplosion}, {picExplosion}, {}, {}, {}, {}, {picExplosion}, {}, {}}},
    {typeRizidi, 32,
     {{picRizidiStand}, {picRizidiWalk}, {picRizidiShoot0, picRizidiShoot1},
      {picRizidiSummon0, picRizidiSummon1, picRizidiSummon2, picRizidiSummon3, picRizidiSummon0}, {},
      {picRizidiBlast}, {picRizidiDead}, {picRizidiStunned}, {}}},
    {typeBadMojo, 24,
     {{picDodIzazIdle}, {picDodIzazMove0, picDodIzazMove1, picDodIzazMove2}, {}, {}, {}, {},
      {picDodIzazDying0, picDodIzazDying1, picDodIzazDying2}, {picDodIzazIdle}, {picDodIzazIdle}}},
    {typeJuiceBox, 20,
     {{picJuiceBox}, {picJuiceBox, picJuiceBox}, {}, {}, {}, {}, {picJuiceBox}, {picJuiceBox}, {picJuiceBox}}},
    {typePlayerAim, 64, {{picAimMarker}, {picAimMarker}, {}, {}, {}, {}, {picAimMarker}, {}, {}}},
};

class registeredRecords : public ::testing::Test {
protected:
    void SetUp() override { pictures = loadPictures(); }
    void TearDown() override {
        if (pictures) unload_datafile(pictures);
    }

    unitGraphics* graphicsOf(unitList& units, int type) {
        return units.getGraphics(units.searchGraphics(type));
    }
    hitbox* hitboxOf(unitList& units, int type) { return units.getHitboxAt(units.searchHitBox(type)); }

    DATAFILE* pictures = nullptr;
};

TEST_F(registeredRecords, picturesOfEveryKindFromTheDatafile) {
    ASSERT_NE(pictures, nullptr) << "picData.dat must be built beside the tests";
    unitList units;
    loader factory;
    factory.init(&units, pictures);

    // One record per kind 2..9; type 1 has none of its own.
    EXPECT_NE(units.getGraphics(7), nullptr);
    EXPECT_EQ(units.getGraphics(8), nullptr);
    EXPECT_EQ(graphicsOf(units, typePlayer)->kindID, typeVuzu);

    for (const kindPictures& k : picturesTable) {
        SCOPED_TRACE(k.type);
        unitGraphics* g = graphicsOf(units, k.type);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->kindID, k.type);
        EXPECT_EQ(g->getPicSize(), k.picSize);
        for (int act = 0; act < numActivityCodes; act++) {
            const std::vector<int>& frames = k.sets[act];
            ASSERT_EQ(g->getSizeOfVector(act), (int)frames.size()) << "activity " << act;
            for (size_t f = 0; f < frames.size(); f++) {
                EXPECT_EQ(g->getPic(act, (int)f), dataObj::getPic(pictures, frames[f]))
                    << "activity " << act << " frame " << f;
                EXPECT_NE(g->getPic(act, (int)f), nullptr);
            }
        }
    }
}

TEST_F(registeredRecords, withoutDatafileEveryFrameIsAnEmptyPicture) {
    unitList units;
    loader factory;
    factory.init(&units, nullptr);
    for (const kindPictures& k : picturesTable) {
        SCOPED_TRACE(k.type);
        unitGraphics* g = graphicsOf(units, k.type);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->getPicSize(), 0);
        for (int act = 0; act < numActivityCodes; act++) {
            ASSERT_EQ(g->getSizeOfVector(act), (int)k.sets[act].size());
            for (size_t f = 0; f < k.sets[act].size(); f++) EXPECT_EQ(g->getPic(act, (int)f), nullptr);
        }
    }
    // A unit of such a kind still lives and draws (nothing) without harm.
    unit* v = spawn(units, factory, typeVuzu, 100, 100, -1, 15, 60, 0);
    ASSERT_NE(v, nullptr);
    BITMAP* dest = create_bitmap(200, 200);
    ASSERT_NE(dest, nullptr);
    v->draw(dest, nullptr, false);
    v->draw(dest, nullptr, true);
    destroy_bitmap(dest);
}

struct kindHitbox {
    int type;
    int damage, pushMode, pushForce, pushTime;
    int ailments[7];  // haste, noJuice, weak, stun, invic, juiceBoost, slow
    int normal[10];   // response by touched type 0..9
    int stunned[10];
};

const int A = collideAll, H = collideHarmOnly, P = collidePushOnly, I = collideIgnore;

const kindHitbox hitboxTable[] = {
    {typeVuzu, 400, 0, 0, 0, {0, 0, 30, 5, 0, 0, 0},
     {I, I, P, A, A, A, A, I, P, I}, {I, I, A, I, I, I, I, A, I, I}},
    {typeRizidiShot, 100, 1, 10 * F, 5, {0, 0, 0, 50, 0, 0, 0},
     {I, I, A, I, I, I, I, I, I, I}, {I, I, A, I, I, I, I, I, I, I}},
    {typeRizidiCircle, 0, 1, 20 * F, 10, {0, 0, 0, 5, 0, 0, 0},
     {I, I, A, I, I, I, I, I, I, I}, {I, I, A, I, I, I, I, I, I, I}},
    {typePolosion, 500, 0, 0, 5, {0, 0, 0, 5, 0, 0, 0},
     {I, I, A, I, I, I, I, A, I, I}, {I, I, A, I, I, I, I, A, I, I}},
    {typeRizidi, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0},
     {I, I, A, I, I, I, I, A, A, I}, {I, I, I, I, I, I, I, I, A, I}},
    {typeBadMojo, 0, 0, 0, 0, {0, 30, 60, 0, 0, 0, 120},
     {I, I, I, I, I, H, A, I, P, I}, {I, I, I, I, I, H, A, I, I, I}},
    {typeJuiceBox, -100, 0, 0, 0, {30, 0, 0, 0, 30, 60, 0},
     {I, I, P, I, I, I, A, I, I, I}, {I, I, I, I, I, I, I, I, I, I}},
    {typePlayerAim, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0},
     {I, I, I, I, I, I, I, I, I, I}, {I, I, I, I, I, I, I, I, I, I}},
};

TEST_F(registeredRecords, hitboxOfEveryKind) {
    unitList units;
    loader factory;
    factory.init(&units, pictures);
    EXPECT_NE(units.getHitboxAt(7), nullptr);
    EXPECT_EQ(units.getHitboxAt(8), nullptr);
    EXPECT_EQ(hitboxOf(units, typePlayer)->kindID, typeVuzu);

    for (const kindHitbox& k : hitboxTable) {
        SCOPED_TRACE(k.type);
        hitbox* h = hitboxOf(units, k.type);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->kindID, k.type);
        EXPECT_EQ(h->damage, k.damage);
        EXPECT_EQ(h->pushMode, k.pushMode);
        EXPECT_EQ(h->pushAngle, 0);
        EXPECT_EQ(h->pushForce, k.pushForce);
        EXPECT_EQ(h->pushTime, k.pushTime);
        for (int a = 0; a < numAilments; a++) EXPECT_EQ(h->inflictAilments[a], k.ailments[a]) << "ailment " << a;
        for (int t = 0; t < hitbox::numUnitTypes; t++) {
            EXPECT_EQ(h->checkCollide(t, false), k.normal[t]) << "touching type " << t;
            EXPECT_EQ(h->checkCollide(t, true), k.stunned[t]) << "stunned, touching type " << t;
        }
    }
}

// The SupaVuzu writes into the one hitbox that all Zudev share: every Vuzu,
// those already alive included, hits with 750 until a new game registers
// the records anew.
TEST_F(registeredRecords, supaVuzuHardensEveryVuzuUntilTheNextGame) {
    auto firstGame = std::make_unique<unitList>();
    loader factory;
    firstGame->setLoader(&factory);
    factory.init(firstGame.get(), pictures);

    unit* early = spawn(*firstGame, factory, typeVuzu, 50, 50, -1, 15, 60, 0);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->getHitbox()->damage, 400);

    // Through the creation queue, as a round makes it.
    unitCreate* request = new unitCreate();
    request->unitType = typeVuzu;
    request->posX = itofix(200);
    request->posY = itofix(200);
    request->initArg1 = 5;
    request->initArg2 = 15;
    request->initArg3 = 1;
    firstGame->addCreate(request);
    firstGame->createUnits();
    auto vuzus = firstGame->search(firstGame->getUnits(), 0, typeVuzu);
    ASSERT_EQ(vuzus->size(), 2u);
    unit* supa = (*vuzus)[1];
    EXPECT_EQ(supa->getHP(), 5000);
    EXPECT_EQ(supa->getMaxHP(), 5000);
    EXPECT_EQ(supa->getDrawScale(), 2 * F);
    EXPECT_TRUE(supa->getShowHPBar());
    EXPECT_TRUE(unitPeek::immuneOf(supa));

    unit* late = spawn(*firstGame, factory, typeVuzu, 80, 50, -1, 15, 60, 0);
    EXPECT_EQ(early->getHitbox()->damage, 750);
    EXPECT_EQ(late->getHitbox()->damage, 750);
    EXPECT_EQ(late->getHP(), 1000);  // only the shared hitbox changes

    // A new game: a fresh list with fresh records.
    firstGame.reset();
    unitList secondGame;
    secondGame.setLoader(&factory);
    factory.init(&secondGame, pictures);
    unit* again = spawn(secondGame, factory, typeVuzu, 50, 50, -1, 15, 60, 0);
    EXPECT_EQ(again->getHitbox()->damage, 400);
}

TEST_F(registeredRecords, requestsThroughTheUnitList) {
    unitList units;
    loader factory;
    units.setLoader(&factory);
    factory.init(&units, pictures);
    // Type 1 borrows the first record (the Vuzu's); types 0 and 10 make nothing and wait.
    for (int type : {int(typePlayer), 0, 10}) {
        unitCreate* r = new unitCreate();
        r->unitType = type;
        units.addCreate(r);
    }
    units.createUnits();
    ASSERT_EQ(units.getUnits()->size(), 1u);
    unit* player = units.getUnits()->front();
    EXPECT_NE(dynamic_cast<playerUnit*>(player), nullptr);
    EXPECT_EQ(player->getAffiliation(), 0);
    EXPECT_EQ(player->getHitbox()->kindID, typeVuzu);
    EXPECT_EQ(player->getUnitGraphics()->kindID, typeVuzu);
    EXPECT_EQ(units.getQueueSize(), 2);
}

}  // namespace
