// A simulated new player: no plan beyond keeping away from the enemies and
// shooting at whichever is nearest. It sees the battle, decides, and its
// decision takes effect a reaction time later; its aim is off by a random
// few degrees from its own seeded noise, so a run is the same for the same
// seed. It only decides: what it presses is handed to the battle by the
// kit's deliver().
#ifndef VORK_TESTS_NOVICEPLAYER_H
#define VORK_TESTS_NOVICEPLAYER_H

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

#include "battleTestKit.h"
#include "input/inputObj.h"
#include "units/unit.h"
#include "units/unitTypes.h"
#include "units/vorkMath.h"

class novicePlayer {
public:
    // About a quarter of a second to react, and a shot up to 17 degrees off.
    static const int reactionPasses = 8;
    static const int aimNoiseSteps = 12;  // of the 256 to a full turn

    explicit novicePlayer(unsigned seed) : noise(seed) {}

    // Looks at the battle now and answers with what it decided a reaction
    // time ago (nothing while the first decisions are still on their way).
    battleKit::playerIntent next(const std::vector<unit*>& units, int arenaW, int arenaH) {
        pending.push_back(decide(units, arenaW, arenaH));
        if ((int)pending.size() <= reactionPasses) return battleKit::playerIntent();
        battleKit::playerIntent due = pending.front();
        pending.pop_front();
        return due;
    }

private:
    static constexpr double lookAhead = 40;  // pixels: where a step in each direction leads
    static constexpr double wallMargin = 50;
    static constexpr double farEnough = 200;  // pixels beyond which an enemy is not worth fleeing

    static bool alive(unit* u) { return u->getHP() > 0 && u->getActivity() != actDying; }

    battleKit::playerIntent decide(const std::vector<unit*>& units, int arenaW, int arenaH) {
        battleKit::playerIntent intent;
        unit* rizidi = nullptr;
        for (unit* u : units)
            if (u->getUnitType() == typeRizidi && alive(u)) rizidi = u;
        if (!rizidi) return intent;
        const double x = fixtof(rizidi->getPosX()), y = fixtof(rizidi->getPosY());

        std::vector<unit*> enemies;
        for (unit* u : units)
            if (u->getAffiliation() == sideEnemy && alive(u)) enemies.push_back(u);

        steer(intent, x, y, enemies, arenaW, arenaH);
        unit* nearest = nullptr;
        double best = 0;
        for (unit* e : enemies) {
            const double d = std::hypot(fixtof(e->getPosX()) - x, fixtof(e->getPosY()) - y);
            if (!nearest || d < best) nearest = e, best = d;
        }
        if (nearest) {
            // The engine's numbers are the same everywhere, unlike the library's distributions.
            const int off = (int)(noise() % (2 * aimNoiseSteps + 1)) - aimNoiseSteps;
            intent.aims = true;
            const int straight =
                calcAngle(rizidi->getPosX(), rizidi->getPosY(), nearest->getPosX(), nearest->getPosY(), 0);
            intent.aimAngle = itofix((fixtoi(straight) + off) & 255);  // a whole step of the turn, never negative
            intent.buttons = 1;  // the left button: shots, which cost nothing
        }
        return intent;
    }

    // Open space: how far the nearest enemy would be, less what the walls take.
    static double openness(double x, double y, const std::vector<unit*>& enemies, int arenaW, int arenaH) {
        double nearest = farEnough;
        for (unit* e : enemies)
            nearest = std::min(nearest, std::hypot(fixtof(e->getPosX()) - x, fixtof(e->getPosY()) - y));
        double score = nearest;
        for (double edge : {x, arenaW - x, y, arenaH - y})
            if (edge < wallMargin) score -= 2 * (wallMargin - edge);
        return score;
    }

    // Walks towards the most open of the eight directions, or stays.
    void steer(battleKit::playerIntent& intent, double x, double y, const std::vector<unit*>& enemies, int arenaW,
               int arenaH) {
        static const int headings[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        int choice = -1;
        double best = openness(x, y, enemies, arenaW, arenaH);
        for (int i = 0; i < 8; ++i) {
            const double len = std::hypot(headings[i][0], headings[i][1]);
            const double s = openness(x + lookAhead * headings[i][0] / len, y + lookAhead * headings[i][1] / len,
                                      enemies, arenaW, arenaH);
            if (s > best + 1.0) choice = i, best = s;
        }
        if (choice < 0) return;
        intent.keys[actionUp] = headings[choice][1] < 0;
        intent.keys[actionDown] = headings[choice][1] > 0;
        intent.keys[actionLeft] = headings[choice][0] < 0;
        intent.keys[actionRight] = headings[choice][0] > 0;
    }

    std::mt19937 noise;
    std::deque<battleKit::playerIntent> pending;
};

#endif
