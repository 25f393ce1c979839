#ifndef VORK_UNITS_UNIT_H
#define VORK_UNITS_UNIT_H

#include <allegro.h>
#include <cstdint>
#include <vector>

class battleWorld;
class unitList;
class unitGraphics;
class hitbox;

// Activity codes: what a unit is doing, which picks its pictures.
enum {
    actIdle = 0,
    actMove = 1,
    actAttack1 = 2,
    actAttack2 = 3,
    actAttack4 = 4,  // never chosen; drawn like the other attacks
    actAttack3 = 5,
    actDying = 6,
    actStunned = 7,
    actAppear = 8
};

// Status ailment codes: indices of the ailment tables, values count frames left.
enum {
    ailmentHaste = 0,
    ailmentNoJuice = 1,
    ailmentWeak = 2,
    ailmentStun = 3,
    ailmentInvic = 4,
    ailmentJuiceBoost = 5,
    ailmentSlow = 6
};

const int numActivityCodes = 9;
const int numAilments = 7;

// Affiliations.
enum { sidePlayer = 0, sideEnemy = 1, sideNeither = 2 };

// A lifetime (timeToLive) that never runs out.
const int lifetimeForever = -256;

// Every object of a battle: the player's character, its marker, shots and
// blasts, enemies and pick-ups. Kinds derive from it and set the fields directly.
class unit {
public:
    unit();
    virtual ~unit();

    // The kind's own numbers; making a unit calls it last. The world may be
    // null (a unit made outside a battle).
    virtual void init(battleWorld* world, int arg1, int arg2, int arg3);
    // The animation's step, once per pass that runs a logic frame, paused or
    // not: the place to draw at, the activity the status check chose, the
    // picture to show and the next frame. Part of the logic: an attack's
    // activity ends here and the logic reads the frame.
    void animate(bool paused);
    // Draws the picture the last step chose into the arena bitmap; changes
    // nothing the logic reads.
    virtual void draw(BITMAP* dest, BITMAP* stunMark);
    // The kind's behaviour for one logic frame.
    virtual void processInput(battleWorld* world, unitList* units);
    // Status check, attack firing and collisions for one logic frame.
    virtual void makePendingActions(battleWorld* world, unitList* units);
    // Every field that a later frame reads, appended in a fixed order, so a
    // run played again can be checked against the one recorded. A kind with
    // fields of its own adds them after these.
    virtual void addState(std::vector<int64_t>& out);
    // Hit points, juice, ailments, movement, knockback and the arena edge.
    virtual void processPendingActions(battleWorld* world, unitList* units);
    // Spawns the attacks of the request bits (1, 2, 4) when the status check fires them.
    virtual void addAttacks(battleWorld* world, unitList* units, int requestBits);

    void statusCheck(battleWorld* world, unitList* units);
    void collideCheck(battleWorld* world, unitList* units);
    void arenaBoundaryCheck(int& x, int& y, unitGraphics* pictures, battleWorld* world);

    // Heals the player by juice x multiplier (x3 with juice boost) through its pending damage.
    void giveJuiceToPlayer(unit* player, int juice, int multiplier);

    int getUnitID() { return unitID; }
    void setUnitID(int id) { unitID = id; }
    int getUnitType() { return unitType; }
    void setUnitType(int type) { unitType = type; }
    int getOwnerID() { return ownerID; }
    void setOwnerID(int id) { ownerID = id; }
    int getAffiliation() { return affiliation; }
    void setAffiliation(int side) { affiliation = side; }
    int getDrawPosX() { return drawPosX; }
    int getDrawPosY() { return drawPosY; }
    void setDrawPos(int x, int y) { drawPosX = x; drawPosY = y; }
    int getPosX() { return posX; }
    int getPosY() { return posY; }
    void setPos(int x, int y) { posX = x; posY = y; }
    int getDrawAngle() { return drawAngle; }
    void setDrawAngle(int angle) { drawAngle = angle; }
    int getMoveAngle() { return moveAngle; }
    void setMoveAngle(int angle) { moveAngle = angle; }
    void setMoveSpeed(int speed) { moveSpeed = speed; }
    int getMoveType() { return moveType; }
    void setMoveType(int type) { moveType = type; }
    unitGraphics* getUnitGraphics() { return graphics; }
    void setUnitGraphics(unitGraphics* g) { graphics = g; }
    hitbox* getHitbox() { return box; }
    void setHitbox(hitbox* h) { box = h; }
    int getHP() { return HP; }
    void setHP(int hp) { HP = hp; }
    int getMaxHP() { return maxHP; }
    void setMaxHP(int hp) { maxHP = hp; }
    int getTimeToLive() { return timeToLive; }
    void setTimeToLive(int frames) { timeToLive = frames; }
    int getDeathTimeRemoval() { return deathTimeRemoval; }
    void setDeathTimeRemoval(int frames) { deathTimeRemoval = frames; }
    bool getDiesWhenHitsWall() { return diesWhenHitsWall; }
    void setDiesWhenHitsWall(bool b) { diesWhenHitsWall = b; }
    bool getIgnoreWall() { return ignoreWall; }
    void setIgnoreWall(bool b) { ignoreWall = b; }
    void setImmuneToAilments(bool b) { immuneToAilments = b; }
    void setDiesWhenHit(bool b) { diesWhenHit = b; }
    bool getHelpsPlayer() { return helpsPlayer; }
    void setHelpsPlayer(bool b) { helpsPlayer = b; }
    void setAppearing(bool b) { appearing = b; }
    void setJuiceValue(int juice) { juiceValue = juice; }
    int getDrawScale() { return drawScale; }
    void setDrawScale(int scale) { drawScale = scale; }
    int getKnockbackMul() { return knockbackMul; }
    void setKnockbackMul(int mul) { knockbackMul = mul; }
    int getActivity() { return activity; }
    int getCurrentActivity() { return activity; }
    int getPendingActivity() { return pendingActivity; }
    int getNumHitsWhileStun() { return numHitsWhileStun; }
    // Ailment tables: codes 0..6; any other code throws std::out_of_range.
    int getStatusAilment(int code) { return statusAilments.at(code); }
    void addStatusAilment(int code, int frames) { statusAilments.at(code) += frames; }
    void setStatusAilment(int code, int frames) { statusAilments.at(code) = frames; }
    int getBiggestStatusTime(int code) { return biggestStatusTimes.at(code); }
    int getInvicTime() { return statusAilments.at(ailmentInvic); }
    int getStunTime() { return statusAilments.at(ailmentStun); }

    // Read-only views used by the battle screen, the kinds and the tests.
    int getMoveAmount() { return moveAmount; }
    int getJuiceValue() { return juiceValue; }
    int getAnimFrame() { return animFrame; }
    int getAttackRequest() { return attackRequest; }
    int getActiveAttacks() { return activeAttacks; }
    int getKnockbackX() { return knockbackX; }
    int getKnockbackY() { return knockbackY; }
    int getKnockbackTime() { return knockbackTime; }
    int getPendingDamage() { return pendingDamage; }
    bool getShowHPBar() { return showHPBar; }
    void setShowHPBar(bool b) { showHPBar = b; }
    bool getAppearing() { return appearing; }

protected:
    int unitID;
    int unitType;
    int ownerID;
    int affiliation;
    int drawPosX, drawPosY;
    int drawAngle;       // fixed
    int animFrame;
    unitGraphics* graphics;  // the kind's pictures; not owned
    BITMAP* shownPic = nullptr;  // what the last animation step chose to show; not owned
    int drawScale;       // fixed
    bool appearing;
    bool showHPBar;
    int moveType;        // 0 by angle and speed, 1 at the offset, 2 at owner plus offset
    int moveAngle;       // fixed
    int moveAmount;      // quarters of moveSpeed this frame
    int moveSpeed;       // fixed, pixels per frame at moveAmount 4
    int posX, posY;      // fixed, centre in the arena
    int moveOffsetX, moveOffsetY;  // fixed
    hitbox* box;         // the kind's hitbox; not owned
    int knockbackMul;    // fixed
    int knockbackX, knockbackY;    // fixed, pixels per frame
    int knockbackTime;
    int HP;
    int pendingDamage;
    int maxHP;
    int juiceValue;
    int deathTimeRemoval;
    int timeToLive;
    bool diesWhenHitsWall;
    bool hitWall;
    bool ignoreWall;
    bool immuneToAilments;
    bool diesWhenHit;
    bool wasHit;
    bool helpsPlayer;
    int numHitsWhileStun;
    int attackDelay1, attackDelay2, attackDelay3;
    int moveLockTime;
    int activity;
    int pendingActivity;
    int attackRequest;   // bits 1, 2, 4
    int activeAttacks;   // bits 1, 2, 4
    std::vector<int> statusAilments;      // frames left, by ailment code
    std::vector<int> biggestStatusTimes;  // greatest time since each last ran out

private:
    // Steps of the frame pipeline and of drawing.
    void chooseActivity(battleWorld* world, unitList* units);
    void takeContact(unit* other, unit* owner, int code, int dist);
    // Tell the game's listener what this frame's contacts and damage mean.
    void reportContact(unit* other, unit* owner, int code);
    void reportEnemyTakes();
    void handOutJuice(unitList* units);
    void moveStep(int& x, int& y, unitList* units);
    void applyKnockback(int& x, int& y, battleWorld* world);
    void drawHPBar(BITMAP* dest, int picSize);
};

#endif
