#include "content/kindTable.h"

#include "kinds/badMojoUnit.h"
#include "kinds/juiceBoxUnit.h"
#include "kinds/playerAimUnit.h"
#include "kinds/playerUnit.h"
#include "kinds/polosionUnit.h"
#include "kinds/rizidiCircleUnit.h"
#include "kinds/rizidiShotUnit.h"
#include "kinds/rizidiUnit.h"
#include "kinds/vuzu.h"
#include "shell/pictureIds.h"
#include "units/hitbox.h"
#include "units/unitTypes.h"

namespace {

template <class kind>
unit* make() {
    return new kind();
}

const int one = 0x10000;  // 1.0 in fixed point
const int forever = lifetimeForever;

const kindContact noContact = {0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0}, {}, {}};

// Columns of the numbers:
//   HP, maxHP, moveSpeed, moveType, timeToLive, side, deathTimeRemoval, juiceValue,
//   drawScale, knockbackMul, invincible, flags
// Columns of the contact:
//   damage, pushMode, pushForce, pushTime,
//   ailments {haste, noJuice, weak, stun, invic, juiceBoost, slow},
//   responses while not stunned, responses while stunned
const std::vector<kindRow> table = {
    // The plain player character: no pictures, no hitbox, no attacks.
    {typePlayer, make<playerUnit>, true,
     {1, 30000, 5 * one, 0, forever, sidePlayer, 10, 5, one, one, 0, 0},
     false, noContact, {}},

    // Vuzu: aims, then charges. A Vuzu pushes Zudev and juice boxes and hurts
    // Rizidi and its attacks; stunned and tumbling, it hurts other Zudev and
    // Dod Izazs instead. (The SupaVuzu is a Vuzu made stronger by its init.)
    {typeVuzu, make<vuzu>, true,
     {1000, 1000, 2 * one, 0, forever, sideEnemy, 10, 5, one, one, 5, appears},
     true,
     {400, 0, 0, 0, {0, 0, 30, 5, 0, 0, 0},
      {{typeVuzu, collidePushOnly}, {typeRizidiShot, collideAll}, {typeRizidiCircle, collideAll},
       {typePolosion, collideAll}, {typeRizidi, collideAll}, {typeJuiceBox, collidePushOnly}},
      {{typeVuzu, collideAll}, {typeBadMojo, collideAll}}},
     {{actIdle, {picVuzuStand}},
      {actMove, {picVuzuStand}},
      {actDying, {picVuzuDead}},
      {actStunned, {picVuzuStunned0, picVuzuStunned1, picVuzuStunned2, picVuzuStunned3}},
      {actAppear, {picVuzuAppear0, picVuzuAppear1, picVuzuAppear2, picVuzuStand}}}},

    // Rizidi's shot: straight ahead until a wall or a Vuzu.
    {typeRizidiShot, make<rizidiShotUnit>, false,
     {1, 30000, 20 * one, 0, 30, sideNeither, 0, 0, one, one, 0, wallKills | immune},
     true,
     {100, 1, 10 * one, 5, {0, 0, 0, 50, 0, 0, 0}, {{typeVuzu, collideAll}}, {{typeVuzu, collideAll}}},
     {{actIdle, {picShot}}, {actMove, {picShot}}, {actDying, {picShot}}}},

    // Rizidi's circling projectile: rides around its owner.
    {typeRizidiCircle, make<rizidiCircleUnit>, false,
     {2000, 1000, 20 * one, 2, 120, sideNeither, 9, 0, one, one, 0, immune | passesWalls},
     true,
     {0, 1, 20 * one, 10, {0, 0, 0, 5, 0, 0, 0}, {{typeVuzu, collideAll}}, {{typeVuzu, collideAll}}},
     {{actIdle, {picCircle}},
      {actMove, {picCircle}},
      {actDying,
       {picCircle, picCircle, picCircle, picCircleCracked, picCircleCracked, picCircleCracked, picCircleShards,
        picCircleShards, picCircleShards}}}},

    // The explosion: starts invisible and grows where it was set off; nothing
    // may push it away.
    {typePolosion, make<polosionUnit>, false,
     {30000, 30000, 5 * one, 1, 20, sideNeither, 10, 0, 0, 0, 0, immune | passesWalls},
     true,
     {500, 0, 0, 5, {0, 0, 0, 5, 0, 0, 0},
      {{typeVuzu, collideAll}, {typeBadMojo, collideAll}},
      {{typeVuzu, collideAll}, {typeBadMojo, collideAll}}},
     {{actIdle, {picExplosion}}, {actMove, {picExplosion}}, {actDying, {picExplosion}}}},

    // Rizidi. Its body does no damage but marks what it touches as hit.
    {typeRizidi, make<rizidiUnit>, false,
     {1000, 3000, 15 * one, 0, forever, sidePlayer, 10, 5, one, one, 0, 0},
     true,
     {0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0},
      {{typeVuzu, collideAll}, {typeBadMojo, collideAll}, {typeJuiceBox, collideAll}},
      {{typeJuiceBox, collideAll}}},
     {{actIdle, {picRizidiStand}},
      {actMove, {picRizidiWalk}},
      {actAttack1, {picRizidiShoot0, picRizidiShoot1}},
      {actAttack2, {picRizidiSummon0, picRizidiSummon1, picRizidiSummon2, picRizidiSummon3, picRizidiSummon0}},
      {actAttack3, {picRizidiBlast}},
      {actDying, {picRizidiDead}},
      {actStunned, {picRizidiStunned}}}},

    // Dod Izaz: creeps at Rizidi and curses it on contact, then dies.
    {typeBadMojo, make<badMojoUnit>, false,
     {1, 1, 5 * one, 0, 120, sideEnemy, 3, 50, one, one, 0, diesWhenHit},
     true,
     {0, 0, 0, 0, {0, 30, 60, 0, 0, 0, 120},
      {{typePolosion, collideHarmOnly}, {typeRizidi, collideAll}, {typeJuiceBox, collidePushOnly}},
      {{typePolosion, collideHarmOnly}, {typeRizidi, collideAll}}},
     {{actIdle, {picDodIzazIdle}},
      {actMove, {picDodIzazMove0, picDodIzazMove1, picDodIzazMove2}},
      {actDying, {picDodIzazDying0, picDodIzazDying1, picDodIzazDying2}},
      {actStunned, {picDodIzazIdle}},
      {actAppear, {picDodIzazIdle}}}},

    // The juice box: heals (negative damage) and hastens Rizidi, then goes.
    {typeJuiceBox, make<juiceBoxUnit>, false,
     {1, 30000, 5 * one, 1, 210, sideNeither, 1, 0, one, one, 0, immune | diesWhenHit | helpsPlayer},
     true,
     {-100, 0, 0, 0, {30, 0, 0, 0, 30, 60, 0}, {{typeVuzu, collidePushOnly}, {typeRizidi, collideAll}}, {}},
     {{actIdle, {picJuiceBox}},
      {actMove, {picJuiceBox, picJuiceBox}},
      {actDying, {picJuiceBox}},
      {actStunned, {picJuiceBox}},
      {actAppear, {picJuiceBox}}}},

    // The aim marker: rides on Rizidi and cannot be harmed.
    {typePlayerAim, make<playerAimUnit>, false,
     {20000, 30000, 5 * one, 2, forever, sideNeither, 10, 0, one, one, 30000, immune | passesWalls},
     true, noContact,
     {{actIdle, {picAimMarker}}, {actMove, {picAimMarker}}, {actDying, {picAimMarker}}}},
};

}  // namespace

const kindRow* findKind(int type) {
    for (const kindRow& row : table)
        if (row.type == type) return &row;
    return nullptr;
}

const std::vector<kindRow>& kindRows() { return table; }
