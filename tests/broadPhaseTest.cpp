// The broad phase of the contact check changes nothing: random battles run
// side by side, one with the grid and one walking every pair, agree on every
// unit's whole state after every logic frame. The grid on its own never
// misses a touching unit, wherever the units are and however large.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "allPairsFinder.h"
#include "content/loader.h"
#include "input/inputSnapshot.h"
#include "kinds/rizidiCircleUnit.h"
#include "unitTestKit.h"
#include "units/arena.h"
#include "units/contactGrid.h"
#include "units/unitCreate.h"
#include "units/vorkMath.h"

namespace {

// Every field of a unit: through probeUnit's public names where it has one,
// through the public accessors otherwise.
struct intField {
    const char* name;
    int unit::*member;
};
struct boolField {
    const char* name;
    bool unit::*member;
};
const intField intFields[] = {
    {"affiliation", &probeUnit::affiliation},
    {"animFrame", &probeUnit::animFrame},
    {"drawScale", &probeUnit::drawScale},
    {"moveType", &probeUnit::moveType},
    {"moveAngle", &probeUnit::moveAngle},
    {"moveAmount", &probeUnit::moveAmount},
    {"moveSpeed", &probeUnit::moveSpeed},
    {"moveOffsetX", &probeUnit::moveOffsetX},
    {"moveOffsetY", &probeUnit::moveOffsetY},
    {"knockbackMul", &probeUnit::knockbackMul},
    {"knockbackX", &probeUnit::knockbackX},
    {"knockbackY", &probeUnit::knockbackY},
    {"knockbackTime", &probeUnit::knockbackTime},
    {"HP", &probeUnit::HP},
    {"pendingDamage", &probeUnit::pendingDamage},
    {"maxHP", &probeUnit::maxHP},
    {"juiceValue", &probeUnit::juiceValue},
    {"deathTimeRemoval", &probeUnit::deathTimeRemoval},
    {"timeToLive", &probeUnit::timeToLive},
    {"numHitsWhileStun", &probeUnit::numHitsWhileStun},
    {"attackDelay1", &probeUnit::attackDelay1},
    {"attackDelay2", &probeUnit::attackDelay2},
    {"attackDelay3", &probeUnit::attackDelay3},
    {"moveLockTime", &probeUnit::moveLockTime},
    {"activity", &probeUnit::activity},
    {"pendingActivity", &probeUnit::pendingActivity},
    {"attackRequest", &probeUnit::attackRequest},
    {"activeAttacks", &probeUnit::activeAttacks},
};
const boolField boolFields[] = {
    {"appearing", &probeUnit::appearing},
    {"showHPBar", &probeUnit::showHPBar},
    {"diesWhenHitsWall", &probeUnit::diesWhenHitsWall},
    {"hitWall", &probeUnit::hitWall},
    {"ignoreWall", &probeUnit::ignoreWall},
    {"immuneToAilments", &probeUnit::immuneToAilments},
    {"diesWhenHit", &probeUnit::diesWhenHit},
    {"wasHit", &probeUnit::wasHit},
    {"helpsPlayer", &probeUnit::helpsPlayer},
};

// A unit's whole state as name=value pairs; records it shares with its kind
// are named by their kind, and the hitbox by the damage it deals too (a
// SupaVuzu changes it for every Vuzu).
std::vector<std::pair<std::string, long long> > stateOf(unit* u) {
    std::vector<std::pair<std::string, long long> > state = {
        {"unitID", u->getUnitID()},         {"unitType", u->getUnitType()}, {"ownerID", u->getOwnerID()},
        {"drawPosX", u->getDrawPosX()},     {"drawPosY", u->getDrawPosY()}, {"drawAngle", u->getDrawAngle()},
        {"posX", u->getPosX()},             {"posY", u->getPosY()},
    };
    for (const intField& f : intFields) state.emplace_back(f.name, u->*(f.member));
    for (const boolField& f : boolFields) state.emplace_back(f.name, u->*(f.member));
    for (int code = 0; code < numAilments; code++) {
        state.emplace_back("statusAilments[" + std::to_string(code) + "]", u->getStatusAilment(code));
        state.emplace_back("biggestStatusTimes[" + std::to_string(code) + "]", u->getBiggestStatusTime(code));
    }
    state.emplace_back("graphics kind", u->getUnitGraphics() ? u->getUnitGraphics()->kindID : -1);
    state.emplace_back("hitbox kind", u->getHitbox() ? u->getHitbox()->kindID : -1);
    state.emplace_back("hitbox damage", u->getHitbox() ? u->getHitbox()->damage : 0);
    if (rizidiCircleUnit* c = dynamic_cast<rizidiCircleUnit*>(u)) state.emplace_back("orbitAngle", c->getOrbitAngle());
    return state;
}

// The first difference between two lists, or "" when they agree.
std::string firstDifference(unitList& a, unitList& b) {
    std::vector<unit*>& ua = *a.getUnits();
    std::vector<unit*>& ub = *b.getUnits();
    if (ua.size() != ub.size())
        return "unit count " + std::to_string(ua.size()) + " against " + std::to_string(ub.size());
    for (size_t i = 0; i < ua.size(); i++) {
        auto sa = stateOf(ua[i]);
        auto sb = stateOf(ub[i]);
        for (size_t k = 0; k < sa.size(); k++)
            if (sa[k].second != sb[k].second) {
                std::ostringstream out;
                out << "unit " << i << " (type " << ua[i]->getUnitType() << ") " << sa[k].first << ": "
                    << sa[k].second << " against " << sb[k].second;
                return out.str();
            }
    }
    if (a.getQueueSize() != b.getQueueSize()) return "queue size differs";
    return "";
}

// The lookups the list answers from its indexes, against a walk over the list.
std::string lookupDifference(unitList& list) {
    std::vector<unit*>& all = *list.getUnits();
    int highest = 0;
    for (unit* u : all) highest = std::max(highest, u->getUnitID());
    for (int id = -2; id <= highest + 2; id++) {
        unit* expected = nullptr;
        if (id != -1)
            for (unit* u : all)
                if (u->getUnitID() == id) {
                    expected = u;
                    break;
                }
        if (list.getUnit(id) != expected) return "getUnit(" + std::to_string(id) + ")";
    }
    unit* player = nullptr;
    for (unit* u : all)
        if (u->getAffiliation() == sidePlayer) {
            player = u;
            break;
        }
    if (list.findPlayer() != player) return "findPlayer";
    return "";
}

// One battle: its own world, factory and list, pictures from the datafile.
struct battle {
    battle(DATAFILE* pictures, int w, int h, contactFinder* finder) {
        units.setLoader(&factory);
        factory.init(&units, pictures);
        world.getArena()->setArenaSize(w, h);
        units.setContactFinder(finder);
    }
    battleWorld world;
    loader factory;
    unitList units;
};

struct battleShape {
    const char* name;
    int width, height;
    int startingUnits;
    int frames;
    unsigned seed;
};

void PrintTo(const battleShape& shape, std::ostream* out) { *out << shape.name << " battle, seed " << shape.seed; }

// Plays the same random battle twice, with the grid and with every pair, and
// compares the two after every frame: input, creation requests and the
// random numbers are the same for both.
class sideBySide : public ::testing::TestWithParam<battleShape> {
protected:
    void SetUp() override {
        pictures = loadPictures();
        ASSERT_NE(pictures, nullptr) << "picData.dat must lie in the working directory";
    }
    void TearDown() override {
        if (pictures) unload_datafile(pictures);
    }

    struct order {
        int type, x, y, ownedByRizidi, arg1, arg2, arg3, angle, delay;
    };

    order randomOrder(std::mt19937& rng, int w, int h, int delay) {
        static const int kinds[] = {typeVuzu,       typeVuzu,         typeVuzu,     typeBadMojo, typeBadMojo,
                                    typeJuiceBox,   typeRizidiShot,   typeRizidiShot, typeRizidiCircle,
                                    typePolosion,   typePlayerAim};
        order o;
        o.type = kinds[rng() % (sizeof kinds / sizeof kinds[0])];
        // Some start beyond the walls: shots and projectiles may fly there.
        o.x = (int)(rng() % (w + 200)) - 100;
        o.y = (int)(rng() % (h + 200)) - 100;
        o.ownedByRizidi = o.type == typeRizidiShot || o.type == typeRizidiCircle || o.type == typePolosion ||
                          o.type == typePlayerAim;
        o.arg1 = 10 + rng() % 40;
        o.arg2 = 10 + rng() % 40;
        o.arg3 = o.type == typeVuzu && rng() % 8 == 0 ? 1 : 0;  // now and then a SupaVuzu
        o.angle = itofix(rng() % 256);
        o.delay = delay;
        return o;
    }

    void place(battle& b, const order& o) {
        unitCreate* r = new unitCreate();
        r->unitType = o.type;
        r->posX = o.x * 0x10000;  // may lie left of the arena: no shifting a negative
        r->posY = o.y * 0x10000;
        r->ownerID = o.ownedByRizidi ? rizidiID : -1;
        r->moveAngle = o.angle;
        r->createDelay = o.delay;
        r->initArg1 = o.arg1;
        r->initArg2 = o.arg2;
        r->initArg3 = o.arg3;
        b.units.addCreate(r);
    }

    // Random controls: walking, shooting, buying projectiles, the explosion, the aim.
    void steer(battle& b, std::mt19937& rng) {
        inputSnapshot& input = b.world.input;
        input = inputSnapshot();
        for (int slot = actionUp; slot <= actionRight; slot++)
            if (rng() % 3 == 0) input.held |= inputSnapshot::bit(slot);
        if (rng() % 40 == 0) input.released |= inputSnapshot::bit(actionDefense);
        if (rng() % 2 == 0) input.held |= inputSnapshot::bit(slotMouseLeft);
        if (rng() % 20 == 0) input.released |= inputSnapshot::bit(slotMouseRight);
        const int mx = (int)(rng() % 41) - 20;
        const int my = (int)(rng() % 41) - 20;
        input.aimX = static_cast<int16_t>(mx);
        input.aimY = static_cast<int16_t>(my);
    }

    DATAFILE* pictures = nullptr;
    const int rizidiID = 0;  // Rizidi is the first unit made
};

TEST_P(sideBySide, GridAndEveryPairAgreeAfterEveryFrame) {
    const battleShape shape = GetParam();
    contactGrid grid;
    allPairsFinder everyPair;
    battle withGrid(pictures, shape.width, shape.height, &grid);
    battle reference(pictures, shape.width, shape.height, &everyPair);
    battle* both[] = {&withGrid, &reference};

    std::mt19937 plan(shape.seed);
    std::vector<order> orders;
    order rizidi = {typeRizidi, shape.width / 2, shape.height / 2, 0, 0, 0, 0, 0, 0};
    orders.push_back(rizidi);
    for (int i = 0; i < shape.startingUnits; i++) orders.push_back(randomOrder(plan, shape.width, shape.height, 0));
    for (battle* b : both)
        for (const order& o : orders) place(*b, o);

    int framesWithHits = 0;
    for (int frame = 0; frame < shape.frames; frame++) {
        unsigned frameSeed = plan();
        // More units keep arriving, some after a delay.
        std::vector<order> arrivals;
        if (frame % 3 == 0)
            for (int i = 0; i < 1 + shape.startingUnits / 20; i++)
                arrivals.push_back(randomOrder(plan, shape.width, shape.height, (int)(plan() % 10)));

        for (battle* b : both) {
            std::mt19937 controls(frameSeed);
            steer(*b, controls);
            for (const order& o : arrivals) place(*b, o);
            b->world.random.reseed(frameSeed);
            b->units.runFrame(&b->world);
            // Drawing adopts the chosen activity; contacts read it next frame.
            for (unit* u : *b->units.getUnits()) u->animate(false);
            b->units.cullUnits();
        }

        std::string difference = firstDifference(withGrid.units, reference.units);
        ASSERT_EQ(difference, "") << shape.name << ", frame " << frame;
        ASSERT_EQ(lookupDifference(withGrid.units), "") << shape.name << ", frame " << frame;
        for (unit* u : *withGrid.units.getUnits())
            if (u->*(&probeUnit::wasHit)) {
                framesWithHits++;
                break;
            }
    }
    // The battles must actually have been fought.
    EXPECT_GT(framesWithHits, shape.frames / 5) << shape.name;
}

INSTANTIATE_TEST_SUITE_P(randomBattles, sideBySide,
                         ::testing::Values(battleShape{"small", 600, 400, 24, 300, 1},
                                           battleShape{"small", 500, 300, 30, 300, 2},
                                           battleShape{"small", 500, 500, 20, 300, 3},
                                           battleShape{"large", 1600, 1600, 600, 60, 4},
                                           battleShape{"large", 3000, 900, 400, 60, 5}),
                         [](const ::testing::TestParamInfo<battleShape>& info) {
                             return std::string(info.param.name) + std::to_string(info.param.seed);
                         });

// The grid alone: for clouds of units of every size, some far beyond the
// arena, every unit that passes the contact test is among the grid's
// candidates, and the candidates come in list order.
TEST(contactGridTest, NamesEveryTouchingUnitInListOrder) {
    struct cloud {
        const char* name;
        int count;
        int spread;      // pixels around the origin
        int outliers;    // units thrown up to 30000 pixels away
        double maxScale;
        bool withoutHitboxes;
    };
    const cloud clouds[] = {
        {"dense", 300, 400, 0, 1.0, false},
        {"sparse and wide", 300, 6000, 0, 2.0, false},
        {"far outliers", 200, 500, 20, 1.0, false},
        {"a few huge ones", 200, 800, 0, 12.0, false},
        {"some without hitbox", 200, 300, 0, 1.0, true},
    };
    pictureStore store;
    std::vector<std::unique_ptr<unitGraphics> > sizes;
    for (int size : {8, 16, 32, 64, 100}) sizes.emplace_back(sizedGraphics(store, size));
    hitbox touch;

    for (const cloud& c : clouds) {
        std::mt19937 rng(11);
        unitList list;
        for (int i = 0; i < c.count + c.outliers; i++) {
            probeUnit* u = new probeUnit();
            int spread = i < c.count ? c.spread : 60000;
            u->placeAt((int)(rng() % spread) - spread / 2 + (rng() % 65536) / 65536.0,
                       (int)(rng() % spread) - spread / 2 + (rng() % 65536) / 65536.0);
            u->setUnitGraphics(sizes[rng() % sizes.size()].get());
            double scale = (rng() % 1000) / 1000.0 * c.maxScale;
            if (rng() % 10) scale = std::min(scale, 1.0);  // most are ordinary
            u->drawScale = ftofix(scale);
            u->setHitbox(c.withoutHitboxes && rng() % 3 == 0 ? nullptr : &touch);
            list.addUnit(u);
        }
        // Pairs exactly at their reach, the closest call the contact test makes.
        for (int i = 0; i + 1 < 20; i += 2) {
            std::vector<unit*>& all = *list.getUnits();
            unit* a = all[i];
            unit* b = all[i + 1];
            long long reach = ((long long)a->getUnitGraphics()->getPicSize() * a->getDrawScale() +
                               (long long)b->getUnitGraphics()->getPicSize() * b->getDrawScale()) / 2;
            b->setPos(a->getPosX() + (int)reach, a->getPosY());
        }

        contactGrid grid;
        std::vector<unit*>& all = *list.getUnits();
        grid.build(all);
        for (size_t i = 0; i < all.size(); i++) {
            unit* self = all[i];
            const std::vector<unit*>& near = grid.near(self);
            std::vector<size_t> positions;
            for (unit* n : near)
                positions.push_back(std::find(all.begin(), all.end(), n) - all.begin());
            ASSERT_TRUE(std::is_sorted(positions.begin(), positions.end())) << c.name;
            for (size_t j = 0; j < all.size(); j++) {
                unit* other = all[j];
                if (!other->getHitbox()) continue;
                long long reach = ((long long)self->getUnitGraphics()->getPicSize() * self->getDrawScale() +
                                   (long long)other->getUnitGraphics()->getPicSize() * other->getDrawScale()) / 2;
                int d = calcDist(self->getPosX(), self->getPosY(), other->getPosX(), other->getPosY());
                if (reach < d) continue;
                bool offered = std::find(positions.begin(), positions.end(), j) != positions.end();
                ASSERT_TRUE(offered) << c.name << ": unit " << j << " touches unit " << i << " but is not offered";
            }
        }
    }
}

}  // namespace
