// A scripted player for the headless campaign. Before every pass it looks at
// the battle the way a person looks at the screen and answers with the
// controls: the direction and defense actions and the mouse buttons, held and
// let go in the battle's input script. Its plan is plain: keep shooting at the
// nearest Vuzu (preferring one that is not stunned yet), keep three
// projectiles circling while HP allows, set off the explosion when crowded
// and rich in HP, and step to the safest of the nine places within one
// stride: away from the paths of enemies that can hurt, away from the walls,
// towards the middle and towards juice boxes.
#ifndef VORK_TESTS_CAMPAIGNPLAYER_H
#define VORK_TESTS_CAMPAIGNPLAYER_H

#include <allegro.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battleMain.h"
#include "content/loader.h"
#include "units/arena.h"
#include "units/unit.h"
#include "units/unitList.h"
#include "units/vorkMath.h"
#include "scriptedInput.h"

class campaignPlayer {
public:
    // `aimByInput`: the aim turns through the input's mouse movement, so a
    // recording of the input alone plays the run again; otherwise the
    // marker is turned directly, as the older tests do.
    campaignPlayer(battleMain& b, scriptedInput& controls, bool aimByInput = false)
        : battle(b), input(controls), throughInput(aimByInput) {}

    // Sets keys, buttons and the aim for the coming pass.
    void beforePass() {
        // A button or key pressed in the last pass is let go now: the poll
        // of this pass sees the release.
        if (rightPressed) {
            input.letGo(slotMouseRight);
            rightPressed = false;
            rightCooldown = 2;
        } else if (rightCooldown > 0) {
            --rightCooldown;
        }
        if (defensePressed) {
            setKey(actionDefense, false);
            defensePressed = false;
            defenseCooldown = 2;
        } else if (defenseCooldown > 0) {
            --defenseCooldown;
        }

        // Unit ids start again with every round.
        if (battle.frameNumber() < lastFrame) lastSeen.clear();
        lastFrame = battle.frameNumber();

        unit* rizidi = first(typeRizidi);
        if (!rizidi || rizidi->getHP() <= 0) {
            letGoMovement();
            input.letGo(slotMouseLeft);
            return;
        }
        unit* target = bestTarget(rizidi);
        aimAt(rizidi, target);
        if (target)
            input.hold(slotMouseLeft);
        else
            input.letGo(slotMouseLeft);

        int hp = rizidi->getHP();
        int circling = count(typeRizidiCircle);
        if (!rightCooldown && circling < 3 && hp > 200 * (3 - circling) + circleReserve) {
            input.hold(slotMouseRight);
            rightPressed = true;
        }
        steer(rizidi);
        // The blast only for a crowd and with HP to spare: it holds Rizidi
        // in place for a second, and a Vuzu hit may cost 750.
        if (!defenseCooldown && hp > 1500 + explosionReserve && enemiesWithin(rizidi, crowdRadius) >= crowdSize) {
            setKey(actionDefense, true);
            defensePressed = true;
        }
        rememberPositions();
    }

    // Counts the units that the pass made.
    void afterPass() {
        // Unit ids start again with every round.
        if (battle.frameNumber() < frameAfterLastPass) before.clear();
        frameAfterLastPass = battle.frameNumber();
        std::set<int> now;
        for (unit* u : units()) {
            now.insert(u->getUnitID());
            if (!before.count(u->getUnitID())) ++madeOf[u->getUnitType()];
        }
        before.swap(now);
    }

    // The state of play, for failure messages.
    std::string describe() {
        unit* rizidi = first(typeRizidi);
        char text[256];
        if (rizidi)
            std::snprintf(text, sizeof text,
                          "round %d, phase %d, logic frame %d; Rizidi HP %d at (%d, %d), %d projectiles circling; "
                          "%d enemies alive, %d units still queued",
                          battle.getBattleRound(), battle.getRoundPhase(), battle.frameNumber(), rizidi->getHP(),
                          fixtoi(rizidi->getPosX()), fixtoi(rizidi->getPosY()), count(typeRizidiCircle),
                          enemiesAlive(), battle.getUnitList()->getQueueSize());
        else
            std::snprintf(text, sizeof text,
                          "round %d, phase %d, logic frame %d; Rizidi is gone; %d enemies alive, %d units still queued",
                          battle.getBattleRound(), battle.getRoundPhase(), battle.frameNumber(), enemiesAlive(),
                          battle.getUnitList()->getQueueSize());
        return text;
    }

    // How many shots and circling projectiles came into play, counted as they appear.
    int shotsSeen() { return madeOf[typeRizidiShot]; }
    int circlesSeen() { return madeOf[typeRizidiCircle]; }

private:
    // HP kept after buying projectiles or the explosion: once the SupaVuzu is
    // out, a single Vuzu hit costs 750.
    static const int circleReserve = 500;
    static const int explosionReserve = 800;
    static const int crowdRadius = 50;  // pixels; the blast reaches little further
    static const int crowdSize = 3;
    static const int stunnedDetour = 150;   // pixels an unstunned Vuzu may lie further away
    static constexpr double stride = 15;    // Rizidi's step per logic frame, pixels
    static constexpr double keepAway = 60;  // pixels kept from an enemy that can hurt
    static constexpr double wallMargin = 60;
    static constexpr double ringClearance = 75;  // the ring's radius is 50
    static constexpr double centrePull = 1.0;
    static constexpr double juicePull = 3;
    static constexpr double lookAhead = 6;  // frames of an enemy's path to keep clear of
    static constexpr double pi = 3.14159265358979323846;

    std::vector<unit*>& units() { return *battle.getUnitList()->getUnits(); }

    unit* first(int type) {
        for (unit* u : units())
            if (u->getUnitType() == type) return u;
        return nullptr;
    }
    int count(int type) {
        int n = 0;
        for (unit* u : units())
            if (u->getUnitType() == type) ++n;
        return n;
    }
    static bool alive(unit* u) { return u->getHP() > 0 && u->getActivity() != actDying; }

    static bool isVuzu(unit* u) { return u->getUnitType() == typeVuzu; }
    static int distance(unit* a, unit* b) { return calcDist(a->getPosX(), a->getPosY(), b->getPosX(), b->getPosY()); }

    // Shots only hurt Zudev. A fresh stun pays the most juice and the full
    // damage, so a Vuzu that is not stunned yet is worth a detour of the aim.
    unit* bestTarget(unit* from) {
        unit* best = nullptr;
        long long bestScore = 0;
        for (unit* u : units()) {
            if (!isVuzu(u) || !alive(u)) continue;
            long long score = distance(from, u);
            if (u->getStunTime() > 0) score += itofix(stunnedDetour) + (long long)u->getNumHitsWhileStun() * itofix(40);
            if (!best || score < bestScore) best = u, bestScore = score;
        }
        return best;
    }

    int enemiesAlive() {
        int n = 0;
        for (unit* u : units())
            if (u->getAffiliation() == sideEnemy && alive(u)) ++n;
        return n;
    }
    // Living enemies within `radius` pixels of a unit.
    int enemiesWithin(unit* from, int radius) {
        int n = 0;
        for (unit* u : units())
            if (u->getAffiliation() == sideEnemy && alive(u) && distance(from, u) < itofix(radius)) ++n;
        return n;
    }

    // The script turns the aim marker straight at the target, as a perfect
    // hand on the mouse would; its snapshots carry no aim movement.
    void aimAt(unit* rizidi, unit* target) {
        unit* marker = first(typePlayerAim);
        if (throughInput) input.aim(0, 0);
        if (!marker || !target) return;
        const int angle = calcAngle(rizidi->getPosX(), rizidi->getPosY(), target->getPosX(), target->getPosY(),
                                    marker->getDrawAngle());
        if (!throughInput) {
            marker->setDrawAngle(angle);
            return;
        }
        int x = 0, y = 0;
        flickTowards(angle, x, y);
        input.aim(x, y);
    }

    // A mouse flick long enough to snap the aim to `angle` (fixed, 256 steps
    // a turn) with no threshold set: of the ways to lay sine and cosine on
    // x and y, the one the aim turns closest to.
    static void flickTowards(int angle, int& x, int& y) {
        const double length = 4000.0;
        const double radians = angle / 65536.0 * 2.0 * M_PI / 256.0;
        const double s = length * std::sin(radians), c = length * std::cos(radians);
        int best = -1;
        for (int flip = 0; flip < 8; ++flip) {
            const double a = (flip & 4) ? c : s, b = (flip & 4) ? s : c;
            const int cx = static_cast<int>(std::lround((flip & 1) ? -a : a));
            const int cy = static_cast<int>(std::lround((flip & 2) ? -b : b));
            const int off = std::abs(angleDist(turnAim(0, cx, cy, 0).angle, angle));
            if (best < 0 || off < best) {
                best = off;
                x = cx;
                y = cy;
            }
        }
    }

    // Distance from (x, y) to the segment from (ax, ay) to (bx, by).
    static double segmentDistance(double x, double y, double ax, double ay, double bx, double by) {
        double dx = bx - ax, dy = by - ay;
        double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
        if (t < 0) t = 0;
        if (t > 1) t = 1;
        return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
    }

    // Danger of standing at (x, y): near the path an enemy that can still
    // hurt takes over the next frames (as seen from its last move), near a
    // wall; a juice box pulls.
    double danger(double x, double y, bool wantJuice) {
        double score = 0;
        for (unit* u : units()) {
            if (!alive(u)) continue;
            double ux = fixtof(u->getPosX()), uy = fixtof(u->getPosY());
            if (u->getAffiliation() == sideEnemy) {
                // A stunned Vuzu only tumbles into its own kind.
                if (isVuzu(u) && u->getStunTime() > 2) continue;
                double vx = 0, vy = 0;
                auto seen = lastSeen.find(u->getUnitID());
                if (seen != lastSeen.end()) vx = ux - seen->second.first, vy = uy - seen->second.second;
                double speed = std::hypot(vx, vy);
                if (speed < 0.5 || speed > 12) {
                    // Standing, it aims, and the next charge runs along its
                    // facing; a jump was a push. The big SupaVuzu charges fast.
                    double a = fixtof(u->getDrawAngle()) * 2 * pi / 256;
                    speed = u->getDrawScale() > itofix(1) ? 10 : 2;
                    vx = std::sin(a) * speed;
                    vy = -std::cos(a) * speed;
                }
                double d = segmentDistance(x, y, ux, uy, ux + lookAhead * vx, uy + lookAhead * vy);
                double radius = keepAway + 16.0 * fixtof(u->getDrawScale());
                if (d < radius) score += (radius - d) * (radius - d);
            } else if (u->getUnitType() == typeJuiceBox && wantJuice) {
                score += std::hypot(ux - x, uy - y) * juicePull;
            }
        }
        arena* field = battle.getWorld().getArena();
        double w = field->getArenaSizeX(), h = field->getArenaSizeY();
        for (double edge : {x, w - x, y, h - y})
            if (edge < wallMargin) score += 2 * (wallMargin - edge) * (wallMargin - edge);
        // Never so close to the left or top wall that the ring of
        // projectiles swings beyond it, where it can hit nothing.
        for (double edge : {x, y})
            if (edge < ringClearance) score += 1e6 * (ringClearance - edge);
        score += centrePull * std::hypot(x - w / 2, y - h / 2);
        return score;
    }

    // Where every unit stood before this pass, to see how it moves.
    void rememberPositions() {
        std::map<int, std::pair<double, double> > seen;
        for (unit* u : units()) seen[u->getUnitID()] = {fixtof(u->getPosX()), fixtof(u->getPosY())};
        lastSeen.swap(seen);
    }

    void steer(unit* rizidi) {
        static const int headings[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        double step = stride;
        if (rizidi->getStatusAilment(ailmentSlow) > 0) step /= 2;
        if (rizidi->getStatusAilment(ailmentHaste) > 0) step *= 1.5;
        bool wantJuice = rizidi->getHP() < rizidi->getMaxHP();
        double x = fixtof(rizidi->getPosX()), y = fixtof(rizidi->getPosY());
        int best = -1;
        double bestScore = danger(x, y, wantJuice);
        for (int i = 0; i < 8; ++i) {
            double len = std::hypot(headings[i][0], headings[i][1]);
            double s = danger(x + step * headings[i][0] / len, y + step * headings[i][1] / len, wantJuice);
            if (s < bestScore - 1.0) best = i, bestScore = s;
        }
        setKey(actionUp, best >= 0 && headings[best][1] < 0);
        setKey(actionDown, best >= 0 && headings[best][1] > 0);
        setKey(actionLeft, best >= 0 && headings[best][0] < 0);
        setKey(actionRight, best >= 0 && headings[best][0] > 0);
    }

    void letGoMovement() {
        for (int a : {actionUp, actionDown, actionLeft, actionRight}) setKey(a, false);
    }
    void setKey(int action, bool down) { input.hold(action, down); }

    battleMain& battle;
    scriptedInput& input;
    bool throughInput;
    bool rightPressed = false;
    bool defensePressed = false;
    int rightCooldown = 0;
    int defenseCooldown = 0;
    std::map<int, std::pair<double, double> > lastSeen;
    int lastFrame = 0;
    int frameAfterLastPass = 0;
    std::set<int> before;       // unit ids after the last pass
    std::map<int, int> madeOf;  // units made, by type id
};

#endif
