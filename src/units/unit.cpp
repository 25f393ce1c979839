#include "units/unit.h"

#include <iterator>

#include "events/eventSink.h"
#include "units/arena.h"
#include "units/battleWorld.h"
#include "units/hitbox.h"
#include "units/unitGraphics.h"
#include "units/unitList.h"
#include "units/vorkMath.h"

namespace {

// Movement: moveAmount counts quarters of moveSpeed; haste and slow scale it.
const float baseStepFactor = 0.25f;
const float hasteFactor = 1.5f;
const float slowDivisor = 2.0f;

// A player-side unit that takes damage is invincible for this many frames.
const int invicAfterDamage = 15;
const int knockbackTimeCeiling = 30;

// Juice multipliers handed to the player.
const int juiceForKill = 2;
const int juiceForFreshStun = 5;
const int juiceForHit = 1;

// Collisions: every hit taken while stunned weakens the next one; a weak
// owner makes the units it owns push and hurt less.
const float stunWeakening = 0.7f;
const float weakOwnerForce = 0.1f;
const float weakOwnerDamage = 0.5f;

// A unit dies of age once its lifetime counter lands in this window.
const int lifetimeDeathHigh = -1;
const int lifetimeDeathLow = -9;

// Health bar: 50 pixels wide, 10 high, to the left of the unit's centre.
const int hpBarWidth = 50;
const int hpBarHeight = 10;

bool isAttackActivity(int act) {
    return act == actAttack1 || act == actAttack2 || act == actAttack4 || act == actAttack3;
}

// The attack activity shown for a set of attack bits: the highest bit wins.
int attackActivityOf(int bits, int fallback) {
    int act = fallback;
    if (bits & 1) act = actAttack1;
    if (bits & 2) act = actAttack2;
    if (bits & 4) act = actAttack3;
    return act;
}

int picSizeOf(unitGraphics* g) { return g ? g->getPicSize() : 0; }

// pivot_scaled_sprite as the library spells it, minus the left shifts of its
// inline wrapper: a unit partly beyond the left or top edge (a projectile
// circling Rizidi by a wall) has negative coordinates, and shifting those is
// undefined in C++17. Multiplying gives the library the same fixed values.
void pivotScaledSprite(BITMAP* dest, BITMAP* pic, int x, int y, int cx, int cy, fixed angle, fixed scale) {
    const int one = 0x10000;
    dest->vtable->pivot_scaled_sprite_flip(dest, pic, x * one, y * one, cx * one, cy * one, angle, scale, FALSE);
}

}  // namespace

unit::unit()
    : unitID(-1), unitType(0), ownerID(-1), affiliation(sideNeither), drawPosX(400), drawPosY(300),
      drawAngle(0), animFrame(0), graphics(nullptr), drawScale(itofix(1)), appearing(false),
      showHPBar(false), moveType(0), moveAngle(0), moveAmount(0), moveSpeed(itofix(5)),
      posX(itofix(400)), posY(itofix(300)), moveOffsetX(0), moveOffsetY(0), box(nullptr),
      knockbackMul(itofix(1)), knockbackX(0), knockbackY(0), knockbackTime(0), HP(1),
      pendingDamage(0), maxHP(30000), juiceValue(5), deathTimeRemoval(10), timeToLive(lifetimeForever),
      diesWhenHitsWall(false), hitWall(false), ignoreWall(false), immuneToAilments(false),
      diesWhenHit(false), wasHit(false), helpsPlayer(false), numHitsWhileStun(0), attackDelay1(0),
      attackDelay2(0), attackDelay3(0), moveLockTime(0), activity(actIdle), pendingActivity(actIdle),
      attackRequest(0), activeAttacks(0), statusAilments(numAilments, 0),
      biggestStatusTimes(numAilments, 1) {}

unit::~unit() {}

void unit::init(battleWorld*, int, int, int) {}
void unit::processInput(battleWorld*, unitList*) {}
void unit::addAttacks(battleWorld*, unitList*, int) {}

// ---------------------------------------------------------------- animation and drawing

void unit::animate(bool paused) {
    drawPosX = fixtoi(posX);
    drawPosY = fixtoi(posY);

    // Adopt what the status check chose and take this frame's picture.
    shownPic = nullptr;
    if (!paused) {
        if (pendingActivity != activity) {
            activity = pendingActivity;
            animFrame = 0;
        }
        if (graphics) shownPic = graphics->getPic(activity, animFrame);
        animFrame++;
    } else if (graphics) {
        shownPic = graphics->getPic(activity, animFrame);
    }

    // Every animation loops; an attack ends at the first loop boundary after
    // all its delays have run out, and the appear animation plays once.
    int frames = graphics ? graphics->getSizeOfVector(activity) : 0;
    if (animFrame >= frames) {
        if (isAttackActivity(activity) && activeAttacks != 0 && attackDelay1 <= 0 &&
            attackDelay2 <= 0 && attackDelay3 <= 0) {
            activity = actIdle;
            activeAttacks = 0;
        }
        animFrame = 0;
        appearing = false;
    }
}

void unit::draw(BITMAP* dest, BITMAP* stunMark) {
    if (!dest) return;
    int picSize = picSizeOf(graphics);

    if (shownPic)
        pivotScaledSprite(dest, shownPic, drawPosX, drawPosY, picSize / 2, picSize / 2, drawAngle, drawScale);

    // A unit battered while stunned wears the stun mark.
    if (numHitsWhileStun > 9 && activity != actDying && stunMark) {
        set_trans_blender(0, 0, 0, 192);
        draw_trans_sprite(dest, stunMark, drawPosX - stunMark->w / 2, drawPosY - stunMark->h / 2);
    }

    if (showHPBar && activity != actDying) drawHPBar(dest, picSize);
}

// The small half-translucent health bar beside the unit, at the top edge of
// its unscaled picture.
void unit::drawHPBar(BITMAP* dest, int picSize) {
    int x = drawPosX;
    int top = drawPosY - picSize / 2;
    set_trans_blender(0, 0, 0, 128);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(dest, x - hpBarWidth - 3, top - 3, x + 3, top + hpBarHeight + 3, makecol(255, 255, 255));
    rectfill(dest, x - hpBarWidth, top, x, top + hpBarHeight, makecol(0, 0, 0));
    // An empty bar shows no red at all; the fill never leaves the frame and
    // a unit without a hit point ceiling shows none.
    if (maxHP > 0) {
        int width = HP * hpBarWidth / maxHP;
        if (width > hpBarWidth) width = hpBarWidth;
        if (width > 0)
            rectfill(dest, x - hpBarWidth, top, x - hpBarWidth + width, top + hpBarHeight,
                     makecol(255, 0, 0));
    }
    drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

// ---------------------------------------------------------------- the frame

void unit::makePendingActions(battleWorld* world, unitList* units) {
    statusCheck(world, units);
    // A knockback lasts while its time runs and stops at the first frame without any.
    if (knockbackTime <= 0) {
        knockbackX = 0;
        knockbackY = 0;
    }
    collideCheck(world, units);
    if (knockbackTime > knockbackTimeCeiling) knockbackTime = knockbackTimeCeiling;
    if (knockbackTime > 0) knockbackTime--;
}

void unit::processPendingActions(battleWorld* world, unitList* units) {
    int x = posX;
    int y = posY;

    reportEnemyTakes();
    HP -= pendingDamage;
    handOutJuice(units);
    if (HP > maxHP) HP = maxHP;

    // The player's side gets a moment of invincibility after real damage.
    if (pendingDamage > 0 && affiliation == sidePlayer) statusAilments[ailmentInvic] = invicAfterDamage;
    int& invic = statusAilments[ailmentInvic];
    if (invic > 0) invic--;
    if (invic <= 0) biggestStatusTimes[ailmentInvic] = 1;
    if (invic > biggestStatusTimes[ailmentInvic]) biggestStatusTimes[ailmentInvic] = invic;
    pendingDamage = 0;

    // Every ailment runs down one frame (invincibility a second time).
    for (int code = 0; code < numAilments; code++) {
        if (statusAilments[code] > 0) statusAilments[code]--;
        if (statusAilments[code] <= 0) biggestStatusTimes[code] = 1;
    }

    moveStep(x, y, units);
    applyKnockback(x, y, world);
    arenaBoundaryCheck(x, y, graphics, world);
    posX = x;
    posY = y;
}

// What befell an enemy this frame, loudest first: killed, freshly stunned
// (the status check has not seen the stun yet) or only hurt.
void unit::reportEnemyTakes() {
    if (affiliation != sideEnemy || HP <= 0) return;
    int event = -1;
    if (HP - pendingDamage <= 0)
        event = evKill;
    else if (statusAilments[ailmentStun] > 0 && pendingActivity != actStunned)
        event = evStun;
    else if (pendingDamage > 0)
        event = evEnemyHit;
    if (event >= 0) eventSink::current().report(event, fixtoi(posX));
}

// Hands this unit's juice to the player for being killed, stunned or hit
// this frame. The player runs this too, which only lowers its own pending
// damage and so decides whether a hit makes it invincible.
void unit::handOutJuice(unitList* units) {
    if (!units) return;
    unit* player = units->findPlayer();
    if (!player) return;

    if (pendingActivity != actDying && HP <= 0) {
        giveJuiceToPlayer(player, juiceValue, juiceForKill);
    } else if (pendingActivity == actStunned) {
        if (pendingDamage > 0 && HP > 0) giveJuiceToPlayer(player, juiceValue, juiceForHit);
    } else if (statusAilments[ailmentStun] > 0 && HP > 0) {
        // The status check has not seen this stun yet: it is fresh.
        giveJuiceToPlayer(player, juiceValue, juiceForFreshStun);
    } else if (pendingDamage > 0 && HP > 0) {
        giveJuiceToPlayer(player, juiceValue, juiceForHit);
    }
}

// The unit's own movement for this frame, by its movement mode.
void unit::moveStep(int& x, int& y, unitList* units) {
    float f = baseStepFactor;
    if (statusAilments[ailmentHaste] > 0) f *= hasteFactor;
    if (statusAilments[ailmentSlow] > 0) f /= slowDivisor;

    if (moveType == 0) {
        int step = fixmul(moveSpeed, ftofix(moveAmount * f));
        x += fixmul(fixsin(moveAngle), step);
        y -= fixmul(fixcos(moveAngle), step);
    } else if (moveType == 1) {
        x = moveOffsetX;
        y = moveOffsetY;
    } else if (moveType == 2) {
        unit* owner = units ? units->getUnit(ownerID) : nullptr;
        if (owner) {
            x = owner->posX + moveOffsetX;
            y = owner->posY + moveOffsetY;
        }
    }
}

// Caps the knockback speed at the arena's limit (scaled by knockbackMul)
// and moves the unit by it.
void unit::applyKnockback(int& x, int& y, battleWorld* world) {
    arena* field = world ? world->getArena() : nullptr;
    if (field) {
        int cap = field->getKnockbackCap();
        int speed = fixhypot(knockbackX, knockbackY);
        if (speed > cap) {
            int ratio = fixdiv(cap, speed);
            knockbackX = fixmul(fixmul(knockbackX, ratio), knockbackMul);
            knockbackY = fixmul(fixmul(knockbackY, ratio), knockbackMul);
        }
    }
    x += knockbackX;
    y += knockbackY;
}

void unit::giveJuiceToPlayer(unit* player, int juice, int multiplier) {
    if (!player) return;
    if (player->statusAilments[ailmentJuiceBoost] > 0) multiplier *= 3;
    if (player->activity == actDying || player->statusAilments[ailmentNoJuice] > 0 || player->HP <= 0)
        return;
    player->pendingDamage -= juice * multiplier;
}

// ---------------------------------------------------------------- status

void unit::statusCheck(battleWorld* world, unitList* units) {
    timeToLive--;

    bool byWall = diesWhenHitsWall && hitWall && !ignoreWall;
    bool byHit = diesWhenHit && wasHit;
    bool byAge = timeToLive >= lifetimeDeathLow && timeToLive <= lifetimeDeathHigh;

    if (HP <= 0 || byWall || byHit || byAge) {
        if (byWall || byHit || (byAge && HP > 0)) HP = 0;
        pendingActivity = actDying;
        deathTimeRemoval--;
    } else if (statusAilments[ailmentStun] > 0) {
        statusAilments[ailmentStun]--;
        pendingActivity = actStunned;
        if (statusAilments[ailmentStun] <= 0) biggestStatusTimes[ailmentStun] = 1;
    } else {
        chooseActivity(world, units);
    }

    if (attackDelay1 > 0) attackDelay1--;
    if (attackDelay2 > 0) attackDelay2--;
    if (attackDelay3 > 0) attackDelay3--;
    if (moveLockTime > 0) moveLockTime--;
    if (statusAilments[ailmentStun] <= 0) numHitsWhileStun = 0;
    hitWall = false;
    wasHit = false;
}

// What a unit that is neither dying nor stunned does next; fires a ready
// attack request.
void unit::chooseActivity(battleWorld* world, unitList* units) {
    bool ready = ((attackRequest & 1) && attackDelay1 <= 0) || ((attackRequest & 2) && attackDelay2 <= 0) ||
                 ((attackRequest & 4) && attackDelay3 <= 0);
    if (ready) {
        pendingActivity = attackActivityOf(attackRequest, pendingActivity);
        addAttacks(world, units, attackRequest);
        attackRequest = 0;
    } else if (activeAttacks != 0) {
        pendingActivity = attackActivityOf(activeAttacks, pendingActivity);
    } else if (moveAmount != 0 && moveLockTime <= 0) {
        pendingActivity = actMove;
    } else if (appearing) {
        pendingActivity = actAppear;
    } else if (activity != actAppear) {
        pendingActivity = actIdle;
    }
}

// ---------------------------------------------------------------- contact

void unit::collideCheck(battleWorld*, unitList* units) {
    if (!units) return;
    // Every unit of the list in list order, less those too far away to touch.
    const std::vector<unit*>& near = units->contactCandidates(this);
    for (size_t i = 0; i < near.size(); i++) {
        unit* other = near[i];
        if (!other || !other->box) continue;  // a unit without a hitbox touches nothing
        int code = other->box->checkCollide(unitType, other->activity == actStunned);
        if (other->unitID == unitID || code == collideIgnore) continue;
        // The player's side walks through the dying, except what still helps it.
        if (affiliation == sidePlayer && other->activity == actDying && !other->helpsPlayer) continue;

        int dist = calcDist(posX, posY, other->posX, other->posY);
        // Units are circles whose diameter is the picture size times the scale.
        long long reach = ((long long)picSizeOf(graphics) * drawScale +
                           (long long)picSizeOf(other->graphics) * other->drawScale) / 2;
        if (reach < dist) continue;

        takeContact(other, units->getUnit(other->ownerID), code, dist);
    }
}

// Gathers the push, damage and ailments that touching `other` deals.
void unit::takeContact(unit* other, unit* owner, int code, int dist) {
    hitbox* hb = other->box;
    float w = 1.0f;
    float fm = 1.0f;
    float dm = 1.0f;
    // Each hit taken while stunned softens the next one.
    for (int i = 0; i < numHitsWhileStun && w > 0.0f; i++) w *= stunWeakening;
    bool ownerWeak = owner && owner->statusAilments[ailmentWeak] > 0;

    if (code == collideAll || code == collidePushOnly) {
        int a = calcAngle(posX, posY, other->posX, other->posY, moveAngle);
        if (hb->pushMode == 0 || hb->pushMode == 1) {
            // Straight away from the other unit, as strong as the centre distance.
            knockbackX -= fixmul(ftofix(w), fixmul(fixsin(a), dist));
            knockbackY += fixmul(ftofix(w), fixmul(fixcos(a), dist));
        }
        if (hb->pushMode == 1 || hb->pushMode == 2) {
            if (ownerWeak) fm = weakOwnerForce;
            int force = (int)(hb->pushForce * fm);
            knockbackX -= fixmul(fixsin(a + hb->pushAngle), force);
            knockbackY += fixmul(fixcos(a + hb->pushAngle), force);
        }
        knockbackTime += (int)(hb->pushTime * fm * w * w * w);
    }

    reportContact(other, owner, code);

    if (code == collideAll || code == collideHarmOnly) {
        if (ownerWeak) dm = weakOwnerDamage;
        bool invincible = statusAilments[ailmentInvic] > 0;
        if (!invincible) {
            wasHit = true;
            pendingDamage += (int)(hb->damage * dm * w);
        }
        if (!immuneToAilments) {
            // Invincibility keeps out the harmful ailments, never the helpful ones.
            static const int harmful[] = {ailmentNoJuice, ailmentWeak, ailmentStun, ailmentSlow};
            static const int helpful[] = {ailmentHaste, ailmentInvic, ailmentJuiceBoost};
            if (!invincible)
                for (int ail : harmful) statusAilments[ail] += (int)(hb->inflictAilments[ail] * w);
            for (int ail : helpful) statusAilments[ail] += (int)(hb->inflictAilments[ail] * w);
            numHitsWhileStun++;
            for (int ail = 0; ail < numAilments; ail++)
                if (statusAilments[ail] > biggestStatusTimes[ail]) biggestStatusTimes[ail] = statusAilments[ail];
        }
    }
}

// What a touch means to the player: one of Rizidi's own attacks striking an
// enemy, a juice box picked up, or harm and curses landing on Rizidi.
void unit::reportContact(unit* other, unit* owner, int code) {
    eventSink& events = eventSink::current();
    const int x = fixtoi(posX);
    if (affiliation == sideEnemy && owner && owner->affiliation == sidePlayer) events.report(evProjectileHit, x);
    if (affiliation != sidePlayer) return;
    if (other->helpsPlayer) {
        events.report(evJuice, x);
        return;
    }
    const hitbox* hb = other->box;
    if (code == collidePushOnly || statusAilments[ailmentInvic] > 0) return;
    if (hb->damage > 0) events.report(evPlayerHurt, x);
    if (hb->inflictAilments[ailmentNoJuice] > 0 || hb->inflictAilments[ailmentWeak] > 0 ||
        hb->inflictAilments[ailmentSlow] > 0)
        events.report(evCurse, x);
}

// Keeps the proposed position inside the arena; a wall reverses the knockback
// that drove the unit into it.
void unit::arenaBoundaryCheck(int& x, int& y, unitGraphics* pictures, battleWorld* world) {
    if (ignoreWall) return;
    arena* field = world ? world->getArena() : nullptr;
    if (!field) return;
    int half = (int)((long long)picSizeOf(pictures) * drawScale / 2);
    int width = itofix(field->getArenaSizeX());
    int height = itofix(field->getArenaSizeY());

    if (x < half) {
        x = half;
        knockbackX = -knockbackX;
        hitWall = true;
    } else if (x > width - half) {
        x = width - half;
        knockbackX = -knockbackX;
        hitWall = true;
    }
    if (y < half) {
        y = half;
        knockbackY = -knockbackY;
        hitWall = true;
    } else if (y > height - half) {
        y = height - half;
        knockbackY = -knockbackY;
        hitWall = true;
    }
}

void unit::addState(std::vector<int64_t>& out) {
    const int64_t fields[] = {unitID,        unitType,       ownerID,          affiliation,    drawPosX,
                              drawPosY,      drawAngle,      animFrame,        drawScale,      appearing,
                              showHPBar,     moveType,       moveAngle,        moveAmount,     moveSpeed,
                              posX,          posY,           moveOffsetX,      moveOffsetY,    knockbackMul,
                              knockbackX,    knockbackY,     knockbackTime,    HP,             pendingDamage,
                              maxHP,         juiceValue,     deathTimeRemoval, timeToLive,     diesWhenHitsWall,
                              hitWall,       ignoreWall,     immuneToAilments, diesWhenHit,    wasHit,
                              helpsPlayer,   numHitsWhileStun, attackDelay1,   attackDelay2,   attackDelay3,
                              moveLockTime,  activity,       pendingActivity,  attackRequest,  activeAttacks};
    out.insert(out.end(), std::begin(fields), std::end(fields));
    out.insert(out.end(), statusAilments.begin(), statusAilments.end());
    out.insert(out.end(), biggestStatusTimes.begin(), biggestStatusTimes.end());
}
