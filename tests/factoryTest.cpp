// The unit factory: which class each type id makes and that it carries its
// row of the kind table, the picture records and hitboxes it registers from
// the rows, and the SupaVuzu's harder shared hits.
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/kindTable.h"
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
#include "shell/datafilePicture.h"
#include "shell/dataObj.h"
#include "shell/pictureIds.h"
#include "unitTestKit.h"
#include "units/hitbox.h"
#include "units/unitCreate.h"
#include "units/unitGraphics.h"
#include "units/unitList.h"

namespace {

// Drawn scales are compared in this 16.16 fixed point, so 2 * F below is a scale of 2.0.
const int F = 0x10000;  // 1.0 in fixed point

template <class kind>
bool is(unit* u) {
    // dynamic_cast also accepts classes derived from kind, so a subclass passes the check for its
    // base; Rizidi is used as a playerUnit further down.
    return dynamic_cast<kind*>(u) != nullptr;
}

// Which class each type id makes: the one wiring the rows cannot show.
struct kindClass {
    // The type id as used in kindRows() and spawn.
    int type;
    // One is<> instantiation per class, so the table can hold plain function pointers.
    bool (*rightClass)(unit*);
} const classTable[] = {
    {typePlayer, is<playerUnit>},         {typeVuzu, is<vuzu>},
    {typeRizidiShot, is<rizidiShotUnit>}, {typeRizidiCircle, is<rizidiCircleUnit>},
    {typePolosion, is<polosionUnit>},     {typeRizidi, is<rizidiUnit>},
    {typeBadMojo, is<badMojoUnit>},       {typePlayerAim, is<playerAimUnit>},
    {typeJuiceBox, is<juiceBoxUnit>},
};

// True when the given bit is set in the row's flags mask.
bool flag(const kindRow& row, int bit) { return (row.numbers.flags & bit) != 0; }

// A unit made the way a round makes it (the row's variant as the third init
// argument, init run last) carries every number of its row: init never
// overrides the table.
TEST(factory, everyRowMakesItsClassWithItsNumbers) {
    // A null datafile is enough here: only numbers are checked, not pictures.
    loader factory;
    unitList units;
    factory.init(&units, nullptr);
    for (const kindRow& row : kindRows()) {
        SCOPED_TRACE(::testing::Message() << "type " << row.type << " variant " << row.variant);
        // The last argument is the row's variant, so variant rows are built the way a round builds
        // them.
        unit* made = spawn(units, factory, row.type, 100, 100, -1, 15, 60, row.variant);
        ASSERT_NE(made, nullptr);
        // A linear scan in which the last matching entry wins; a type missing from classTable
        // stays null and fails the assertion below.
        const kindClass* wired = nullptr;
        for (const kindClass& c : classTable)
            if (c.type == row.type) wired = &c;
        ASSERT_NE(wired, nullptr) << "a row without its class in this test";
        EXPECT_TRUE(wired->rightClass(made));

        const kindNumbers& n = row.numbers;
        EXPECT_EQ(made->getHP(), n.HP);
        EXPECT_EQ(made->getMaxHP(), n.maxHP);
        EXPECT_EQ(unitPeek::moveSpeedOf(made), n.moveSpeed);
        EXPECT_EQ(made->getMoveType(), n.moveType);
        EXPECT_EQ(made->getTimeToLive(), n.timeToLive);
        EXPECT_EQ(made->getAffiliation(), n.side);
        EXPECT_EQ(made->getDeathTimeRemoval(), n.deathTimeRemoval);
        EXPECT_EQ(made->getJuiceValue(), n.juiceValue);
        EXPECT_EQ(made->getDrawScale(), n.drawScale);
        EXPECT_EQ(made->getKnockbackMul(), n.knockbackMul);
        EXPECT_EQ(made->getInvicTime(), n.invincible);
        EXPECT_EQ(made->getDiesWhenHitsWall(), flag(row, wallKills));
        EXPECT_EQ(unitPeek::immuneOf(made), flag(row, immune));
        EXPECT_EQ(made->getIgnoreWall(), flag(row, passesWalls));
        EXPECT_EQ(unitPeek::diesWhenHitOf(made), flag(row, diesWhenHit));
        EXPECT_EQ(made->getHelpsPlayer(), flag(row, helpsPlayer));
        EXPECT_EQ(made->getAppearing(), flag(row, appears));
        EXPECT_EQ(made->getShowHPBar(), flag(row, showsHPBar));

        // Only units that are playerUnit or derive from it carry attacks; getAttackCost2 must
        // agree with the circle price.
        if (playerUnit* player = dynamic_cast<playerUnit*>(made)) {
            const kindAttacks& got = player->getAttacks();
            const kindAttacks& want = row.attacks;
            EXPECT_EQ(got.shotPrice, want.shotPrice);
            EXPECT_EQ(got.circlePrice, want.circlePrice);
            EXPECT_EQ(got.explosionPrice, want.explosionPrice);
            EXPECT_EQ(got.maxCircles, want.maxCircles);
            EXPECT_EQ(got.shotDelay, want.shotDelay);
            EXPECT_EQ(got.circleDelay, want.circleDelay);
            EXPECT_EQ(got.explosionLock, want.explosionLock);
            EXPECT_EQ(player->getAttackCost2(), want.circlePrice);
        }
    }
}

// The rows themselves: one own row per type id 1 to 9, in type order, each
// kind's variants after it; a variant that shares its kind's records (which
// the factory never registers from the variant's row) has the kind's
// pictures and contact but for the damage.
TEST(factory, kindTableHasOneOwnRowPerKindAndHonestVariants) {
    // Starting at 0 lets the first row have any type of at least 0, and rows must then never go
    // down in type.
    int lastType = 0;
    for (const kindRow& row : kindRows()) {
        SCOPED_TRACE(::testing::Message() << "type " << row.type << " variant " << row.variant);
        EXPECT_GE(row.type, lastType);
        lastType = row.type;
        // findKind with no variant must give the variant-0 row, which must be this row or come
        // before it, compared by address in kindRows() order.
        const kindRow* own = findKind(row.type);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->variant, 0);
        EXPECT_LE(own, &row) << "the kind's own row comes first";
        // Every row must be reachable by its own type and variant pair.
        EXPECT_EQ(findKind(row.type, row.variant), &row);
        // Rows that register their own records must be variant 0; only shared-record variants go
        // on to the field-by-field comparison.
        if (row.records != sharedRecords) {
            EXPECT_EQ(row.variant, 0) << "a variant cannot have records of its own";
            continue;
        }
        ASSERT_NE(row.variant, 0);
        EXPECT_EQ(row.type, own->type);
        // The push numbers, every ailment and both response lists must match the kind's own row
        // field by field; damage alone is left out.
        EXPECT_EQ(row.contact.pushMode, own->contact.pushMode);
        EXPECT_EQ(row.contact.pushForce, own->contact.pushForce);
        EXPECT_EQ(row.contact.pushTime, own->contact.pushTime);
        for (int a = 0; a < numAilments; a++) EXPECT_EQ(row.contact.ailments[a], own->contact.ailments[a]);
        ASSERT_EQ(row.contact.normal.size(), own->contact.normal.size());
        for (size_t i = 0; i < row.contact.normal.size(); i++) {
            EXPECT_EQ(row.contact.normal[i].touchedType, own->contact.normal[i].touchedType);
            EXPECT_EQ(row.contact.normal[i].code, own->contact.normal[i].code);
        }
        ASSERT_EQ(row.contact.stunned.size(), own->contact.stunned.size());
        for (size_t i = 0; i < row.contact.stunned.size(); i++) {
            EXPECT_EQ(row.contact.stunned[i].touchedType, own->contact.stunned[i].touchedType);
            EXPECT_EQ(row.contact.stunned[i].code, own->contact.stunned[i].code);
        }
        ASSERT_EQ(row.pictures.size(), own->pictures.size());
        for (size_t i = 0; i < row.pictures.size(); i++) {
            EXPECT_EQ(row.pictures[i].activity, own->pictures[i].activity);
            EXPECT_EQ(row.pictures[i].pics, own->pictures[i].pics);
        }
    }
    // Every type from typePlayer through typePlayerAim must have a row.
    for (int type = typePlayer; type <= typePlayerAim; type++) EXPECT_NE(findKind(type), nullptr) << type;
    // Ids outside that range, on either side, give null.
    for (int type : {0, 10, -1}) EXPECT_EQ(findKind(type), nullptr) << type;
    // Variants a kind does not have give its own row.
    EXPECT_EQ(findKind(typeVuzu, 2), findKind(typeVuzu));
    EXPECT_EQ(findKind(typeRizidi, 1), findKind(typeRizidi));
    // attacksOf gives a reference into the row itself, checked by address, not a copy.
    EXPECT_EQ(&attacksOf(typeRizidi), &findKind(typeRizidi)->attacks);
    // An unknown type still gives attacks, with a circle price of 0.
    EXPECT_EQ(attacksOf(0).circlePrice, 0);
}

// What a kind's own behaviour reads from its row's motion numbers.
TEST(factory, ownMotionComesFromTheRow) {
    loader factory;
    unitList units;
    factory.init(&units, nullptr);
    // A default world serves every init and processInput call below.
    battleWorld world;

    // The circling projectile: its radius, its step and the ring's places.
    const kindMotion& orbit = findKind(typeRizidiCircle)->motion;
    unit* rizidi = spawn(units, factory, typeRizidi, 200, 200);
    // The number of ring places is Rizidi's maxCircles; a null Rizidi yields 0 places, so the
    // assertion fails before anything dereferences it.
    const int places = rizidi ? dynamic_cast<playerUnit*>(rizidi)->getAttacks().maxCircles : 0;
    ASSERT_GT(places, 0);
    std::vector<rizidiCircleUnit*> ring;
    // The loop runs places + 1 times, so the last pass has one projectile too many. With 3 places
    // the sizes are 1, 2, 3 and 4, and at size 4 every angle must stay 0.
    for (int i = 0; i <= places; i++) {
        ring.push_back(dynamic_cast<rizidiCircleUnit*>(
            spawn(units, factory, typeRizidiCircle, 200, 200, rizidi->getUnitID())));
        ASSERT_NE(ring.back(), nullptr);
        // Each pass re-inits and steps every projectile, so all the angles are recomputed for the
        // ring's current size.
        for (rizidiCircleUnit* p : ring) p->init(&world, 0, 0, 0);
        for (rizidiCircleUnit* p : ring) p->processInput(&world, &units);
        int size = (int)ring.size();
        SCOPED_TRACE(size);
        bool moves = size <= places;
        EXPECT_EQ(ring[0]->getOrbitAngle(), moves ? orbit.orbitStep : 0);
        for (int k = 1; k < size; k++)
            EXPECT_EQ(ring[k]->getOrbitAngle(), moves ? orbit.orbitStep + k * 256 / size : 0) << k;
        // The x offset uses sine and the y offset uses cosine, each times the radius, all in fixed
        // point.
        EXPECT_EQ(unitPeek::moveOffsetXOf(ring[0]),
                  fixmul(itofix(orbit.orbitRadius), fixsin(itofix(ring[0]->getOrbitAngle()))));
        EXPECT_EQ(unitPeek::moveOffsetYOf(ring[0]),
                  fixmul(itofix(orbit.orbitRadius), fixcos(itofix(ring[0]->getOrbitAngle()))));
    }

    // The explosion grows by its row's step each frame.
    unit* blast = spawn(units, factory, typePolosion, 50, 50);
    // After exactly three frames the scale must be twice the row's growth step.
    for (int frame = 0; frame < 3; frame++) blast->processInput(&world, &units);
    EXPECT_EQ(blast->getDrawScale(), 2 * findKind(typePolosion)->motion.growth);

    // The Dod Izaz creeps just inside its row's range, not at it.
    const int range = findKind(typeBadMojo)->motion.creepRange;
    ASSERT_GT(range, 0);
    // Checks both sides of the boundary: one pixel inside the range gives move amount 2, and
    // exactly at the range gives 4, so the comparison is strict.
    for (int distance : {range - 1, range}) {
        unit* mojo = spawn(units, factory, typeBadMojo, 200 + distance, 200);
        mojo->processInput(&world, &units);
        EXPECT_EQ(mojo->getMoveAmount(), distance < range ? 2 : 4) << distance;
    }
}

TEST(factory, unknownIdsMakeNothingAndLeaveTheReference) {
    loader factory;
    // The sentinel's address stands in for "unchanged": loadUnit takes the pointer by reference
    // and must not reset it for an unknown id.
    unit sentinel;
    for (int type : {0, 10, -1, 1000}) {
        unit* made = &sentinel;
        factory.loadUnit(type, 0, made);
        EXPECT_EQ(made, &sentinel) << type;
    }
}

TEST(factory, sideOfWaitingRequests) {
    loader factory;
    for (int type = -1; type <= 10; type++) {
        // Player ids give side 0 and Vuzu ids give side 1; every other id, unknown ones included,
        // gives 2.
        int expected = type == typePlayer ? 0 : type == typeVuzu ? 1 : 2;
        EXPECT_EQ(factory.getAffiliationByUnit(type), expected) << type;
    }
}

// ---------------------------------------------------------------------------
// Registered records.

// The datafile objects of a row's pictures, by activity 0..8 in frame order.
std::vector<std::vector<int> > picturesByActivity(const kindRow& row) {
    // One set per activity, empty when the row has no pictures for it; .at throws for an activity
    // out of range, and a later set for the same activity replaces an earlier one.
    std::vector<std::vector<int> > sets(numActivityCodes);
    for (const kindPictures& set : row.pictures) sets.at(set.activity) = set.pics;
    return sets;
}

// The rows whose records the factory registers.
std::vector<const kindRow*> registeredRows() {
    std::vector<const kindRow*> rows;
    for (const kindRow& row : kindRows())
        if (row.records == ownRecords) rows.push_back(&row);
    return rows;
}

class registeredRecords : public ::testing::Test {
protected:
    // The datafile may fail to load; only the test that needs the pictures asserts on it, and
    // TearDown frees only what was loaded.
    void SetUp() override { pictures = loadPictures(); }
    void TearDown() override {
        if (pictures) unload_datafile(pictures);
    }

    unitGraphics* graphicsOf(unitList& units, int type) {
        // Records are found by kind id, and the index that comes back is then used to fetch the
        // record.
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
    EXPECT_EQ(registeredRows().size(), 8u);
    EXPECT_NE(units.getGraphics(7), nullptr);
    EXPECT_EQ(units.getGraphics(8), nullptr);
    // Looking up type 1 finds the Vuzu's record rather than one of its own.
    EXPECT_EQ(graphicsOf(units, typePlayer)->kindID, typeVuzu);

    for (const kindRow* row : registeredRows()) {
        SCOPED_TRACE(row->type);
        unitGraphics* g = graphicsOf(units, row->type);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->kindID, row->type);
        std::vector<std::vector<int> > sets = picturesByActivity(*row);
        // Its size is the width of its one standing picture.
        ASSERT_EQ(sets[actIdle].size(), 1u);
        // A kind's size is the width of its one idle picture.
        EXPECT_EQ(g->getPicSize(), datafilePicture(pictures, sets[actIdle][0])->w);
        for (int act = 0; act < numActivityCodes; act++) {
            const std::vector<int>& frames = sets[act];
            // The frame count per activity must match the row, and each frame must be the very
            // bitmap the datafile holds at that object.
            ASSERT_EQ(g->getSizeOfVector(act), (int)frames.size()) << "activity " << act;
            for (size_t f = 0; f < frames.size(); f++) {
                EXPECT_EQ(g->getPic(act, (int)f), datafilePicture(pictures, frames[f]))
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
    for (const kindRow* row : registeredRows()) {
        SCOPED_TRACE(row->type);
        unitGraphics* g = graphicsOf(units, row->type);
        ASSERT_NE(g, nullptr);
        // Without a datafile the records are still registered with their frame counts, but the
        // size is 0 and every frame is null.
        EXPECT_EQ(g->getPicSize(), 0);
        std::vector<std::vector<int> > sets = picturesByActivity(*row);
        for (int act = 0; act < numActivityCodes; act++) {
            ASSERT_EQ(g->getSizeOfVector(act), (int)sets[act].size());
            for (size_t f = 0; f < sets[act].size(); f++) EXPECT_EQ(g->getPic(act, (int)f), nullptr);
        }
    }
    // A unit of such a kind still lives and draws (nothing) without harm.
    unit* v = spawn(units, factory, typeVuzu, 100, 100, -1, 15, 60, 0);
    ASSERT_NE(v, nullptr);
    BITMAP* dest = create_bitmap(200, 200);
    ASSERT_NE(dest, nullptr);
    // Draws both still and animated; the only check is that neither call crashes.
    v->animate(false);
    v->draw(dest, nullptr);
    v->animate(true);
    v->draw(dest, nullptr);
    destroy_bitmap(dest);
}

TEST_F(registeredRecords, hitboxOfEveryKind) {
    unitList units;
    loader factory;
    factory.init(&units, pictures);
    EXPECT_NE(units.getHitboxAt(7), nullptr);
    EXPECT_EQ(units.getHitboxAt(8), nullptr);
    EXPECT_EQ(hitboxOf(units, typePlayer)->kindID, typeVuzu);

    for (const kindRow* row : registeredRows()) {
        SCOPED_TRACE(row->type);
        const kindContact& want = row->contact;
        hitbox* h = hitboxOf(units, row->type);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->kindID, row->type);
        EXPECT_EQ(h->damage, want.damage);
        EXPECT_EQ(h->pushMode, want.pushMode);
        // The push angle is 0 whatever the row says.
        EXPECT_EQ(h->pushAngle, 0);
        EXPECT_EQ(h->pushForce, want.pushForce);
        EXPECT_EQ(h->pushTime, want.pushTime);
        for (int a = 0; a < numAilments; a++) EXPECT_EQ(h->inflictAilments[a], want.ailments[a]) << "ailment " << a;
        // Every type the row does not name is ignored.
        std::vector<int> normal(hitbox::numUnitTypes, collideIgnore), stunned(hitbox::numUnitTypes, collideIgnore);
        for (const kindResponse& r : want.normal) normal.at(r.touchedType) = r.code;
        for (const kindResponse& r : want.stunned) stunned.at(r.touchedType) = r.code;
        for (int t = 0; t < hitbox::numUnitTypes; t++) {
            // The second argument picks between the normal and the stunned response lists.
            EXPECT_EQ(h->checkCollide(t, false), normal[t]) << "touching type " << t;
            EXPECT_EQ(h->checkCollide(t, true), stunned[t]) << "stunned, touching type " << t;
        }
    }
}

// The SupaVuzu writes into the one hitbox that all Zudev share: every Vuzu,
// those already alive included, hits with 750 until a new game registers
// the records anew.
TEST_F(registeredRecords, supaVuzuHardensEveryVuzuUntilTheNextGame) {
    // Held through a unique_ptr so the first game's list can be destroyed partway through the
    // test.
    auto firstGame = std::make_unique<unitList>();
    loader factory;
    firstGame->setLoader(&factory);
    factory.init(firstGame.get(), pictures);

    unit* early = spawn(*firstGame, factory, typeVuzu, 50, 50, -1, 15, 60, 0);
    ASSERT_NE(early, nullptr);
    // The Vuzu's normal damage, before any SupaVuzu exists.
    EXPECT_EQ(early->getHitbox()->damage, 400);

    // Through the creation queue, as a round makes it.
    unitCreate* request = new unitCreate();
    request->unitType = typeVuzu;
    request->posX = itofix(200);
    request->posY = itofix(200);
    request->initArg1 = 5;
    request->initArg2 = 15;
    // Variant 1, passed as the third init argument, makes the SupaVuzu.
    request->initArg3 = 1;
    firstGame->addCreate(request);
    firstGame->createUnits();
    auto vuzus = firstGame->search(firstGame->getUnits(), 0, typeVuzu);
    ASSERT_EQ(vuzus->size(), 2u);
    // The search lists units in creation order, so the queued SupaVuzu comes second.
    unit* supa = (*vuzus)[1];
    EXPECT_EQ(supa->getHP(), 5000);
    EXPECT_EQ(supa->getMaxHP(), 5000);
    EXPECT_EQ(supa->getDrawScale(), 2 * F);
    EXPECT_TRUE(supa->getShowHPBar());
    EXPECT_TRUE(unitPeek::immuneOf(supa));

    unit* late = spawn(*firstGame, factory, typeVuzu, 80, 50, -1, 15, 60, 0);
    // The early Vuzu, already alive, now hits harder too, because it points at the same shared
    // hitbox.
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
    // The player also borrows the Vuzu's graphics record, not only its hitbox.
    EXPECT_EQ(player->getUnitGraphics()->kindID, typeVuzu);
    EXPECT_EQ(units.getQueueSize(), 2);
}

}  // namespace
