#include "units/unit.h"

// Placeholder bodies; the real ones follow.
unit::unit()
    : unitID(-1), unitType(0), ownerID(-1), affiliation(sideNeither), drawPosX(400), drawPosY(300),
      drawAngle(0), animFrame(0), graphics(nullptr), drawScale(itofix(1)), appearing(false),
      showHPBar(false), moveType(0), moveAngle(0), moveAmount(0), moveSpeed(itofix(5)),
      posX(itofix(400)), posY(itofix(300)), moveOffsetX(0), moveOffsetY(0), box(nullptr),
      knockbackMul(itofix(1)), knockbackX(0), knockbackY(0), knockbackTime(0), HP(1),
      pendingDamage(0), maxHP(30000), juiceValue(5), deathTimeRemoval(10), timeToLive(-256),
      diesWhenHitsWall(false), hitWall(false), ignoreWall(false), immuneToAilments(false),
      diesWhenHit(false), wasHit(false), helpsPlayer(false), numHitsWhileStun(0), attackDelay1(0),
      attackDelay2(0), attackDelay3(0), moveLockTime(0), activity(actIdle), pendingActivity(actIdle),
      attackRequest(0), activeAttacks(0), statusAilments(numAilments, 0),
      biggestStatusTimes(numAilments, 1) {}
unit::~unit() {}
void unit::init(int, int, int) {}
void unit::draw(BITMAP*, BITMAP*, bool) {}
void unit::processInput(dataObj*, unitList*) {}
void unit::makePendingActions(dataObj*, unitList*) {}
void unit::processPendingActions(dataObj*, unitList*) {}
void unit::addAttacks(dataObj*, unitList*, int) {}
void unit::statusCheck(dataObj*, unitList*) {}
void unit::collideCheck(dataObj*, unitList*) {}
void unit::arenaBoundaryCheck(int&, int&, unitGraphics*, dataObj*) {}
void unit::giveJuiceToPlayer(unit*, int, int) {}
