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

const int one = 0x10000;  // 1.0 in fixed point
const int forever = lifetimeForever;

template <class kind>
unit* make(const kindRow&) {
    return new kind();
}

template <class kind>
unit* makePlayer(const kindRow& row) {
    kind* made = new kind();
    made->setAttacks(row.attacks);
    return made;
}

unit* makeVuzu(const kindRow& row) {
    vuzu* made = new vuzu();
    if (row.records == sharedRecords) made->setKindDamage(row.contact.damage);
    return made;
}

unit* makeCircle(const kindRow& row) {
    rizidiCircleUnit* made = new rizidiCircleUnit();
    made->setOrbit(row.motion.orbitRadius, row.motion.orbitStep, attacksOf(typeRizidi).maxCircles);
    return made;
}

unit* makePolosion(const kindRow& row) {
    polosionUnit* made = new polosionUnit();
    made->setGrowth(row.motion.growth);
    return made;
}

unit* makeBadMojo(const kindRow& row) {
    badMojoUnit* made = new badMojoUnit();
    made->setCreepRange(row.motion.creepRange);
    return made;
}

const kindContact noContact = {0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0}, {}, {}};
const kindAttacks noAttacks = {0, 0, 0, 0, 0, 0, 0};
const kindMotion noMotion = {0, 0, 0, 0};

// A Vuzu pushes Zudev and juice boxes and hurts Rizidi and its attacks;
// stunned and tumbling, it hurts other Zudev and Dod Izazs instead.
const kindContact vuzuContact = {
    400, 0, 0, 0, {0, 0, 30, 5, 0, 0, 0},
    {{typeVuzu, collidePushOnly}, {typeRizidiShot, collideAll}, {typeRizidiCircle, collideAll},
     {typePolosion, collideAll}, {typeRizidi, collideAll}, {typeJuiceBox, collidePushOnly}},
    {{typeVuzu, collideAll}, {typeBadMojo, collideAll}}};

const std::vector<kindPictures> vuzuPictures = {
    {actIdle, {picVuzuStand}},
    {actMove, {picVuzuStand}},
    {actDying, {picVuzuDead}},
    {actStunned, {picVuzuStunned0, picVuzuStunned1, picVuzuStunned2, picVuzuStunned3}},
    {actAppear, {picVuzuAppear0, picVuzuAppear1, picVuzuAppear2, picVuzuStand}}};

kindContact hitting(kindContact contact, int damage) {
    contact.damage = damage;
    return contact;
}

// Columns of a row:
//   type, variant, class, waiting request counts, numbers, records, contact,
//   pictures, attacks, motion
// Columns of the numbers:
//   HP, maxHP, moveSpeed, moveType, timeToLive, side, deathTimeRemoval, juiceValue,
//   drawScale, knockbackMul, invincible, flags
// Columns of the contact:
//   damage, pushMode, pushForce, pushTime,
//   ailments {haste, noJuice, weak, stun, invic, juiceBoost, slow},
//   responses while not stunned, responses while stunned
// Columns of the attacks:
//   shotPrice, circlePrice, explosionPrice, maxCircles, shotDelay, circleDelay, explosionLock
// Columns of the motion:
//   orbitRadius, orbitStep, growth, creepRange
const std::vector<kindRow> table = {
    // The plain player character: no pictures, no hitbox, no attacks.
    {typePlayer, 0, makePlayer<playerUnit>, true,
     {1, 30000, 5 * one, 0, forever, sidePlayer, 10, 5, one, one, 0, 0},
     firstRecords, noContact, {}, noAttacks, noMotion},

    // Vuzu: aims, then charges.
    {typeVuzu, 0, makeVuzu, true,
     {1000, 1000, 2 * one, 0, forever, sideEnemy, 10, 5, one, one, 5, appears},
     ownRecords, vuzuContact, vuzuPictures, noAttacks, noMotion},

    // SupaVuzu: a Vuzu made by an init argument of 1, big, tough, fast, never
    // ailing and wearing its HP bar. It shares the Vuzu's records, so from
    // its arrival every Vuzu hits as hard as it does.
    {typeVuzu, 1, makeVuzu, true,
     {5000, 5000, 10 * one, 0, forever, sideEnemy, 10, 5, 2 * one, one, 5, appears | immune | showsHPBar},
     sharedRecords, hitting(vuzuContact, 750), vuzuPictures, noAttacks, noMotion},

    // Rizidi's shot: straight ahead until a wall or a Vuzu.
    {typeRizidiShot, 0, make<rizidiShotUnit>, false,
     {1, 30000, 20 * one, 0, 30, sideNeither, 0, 0, one, one, 0, wallKills | immune},
     ownRecords,
     {100, 1, 10 * one, 5, {0, 0, 0, 50, 0, 0, 0}, {{typeVuzu, collideAll}}, {{typeVuzu, collideAll}}},
     {{actIdle, {picShot}}, {actMove, {picShot}}, {actDying, {picShot}}},
     noAttacks, noMotion},

    // Rizidi's circling projectile: rides around its owner. As many share the
    // ring as Rizidi may keep circling.
    {typeRizidiCircle, 0, makeCircle, false,
     {2000, 1000, 20 * one, 2, 120, sideNeither, 9, 0, one, one, 0, immune | passesWalls},
     ownRecords,
     {0, 1, 20 * one, 10, {0, 0, 0, 5, 0, 0, 0}, {{typeVuzu, collideAll}}, {{typeVuzu, collideAll}}},
     {{actIdle, {picCircle}},
      {actMove, {picCircle}},
      {actDying,
       {picCircle, picCircle, picCircle, picCircleCracked, picCircleCracked, picCircleCracked, picCircleShards,
        picCircleShards, picCircleShards}}},
     noAttacks, {50, 4, 0, 0}},

    // The explosion: starts invisible and grows where it was set off; nothing
    // may push it away.
    {typePolosion, 0, makePolosion, false,
     {30000, 30000, 5 * one, 1, 20, sideNeither, 10, 0, 0, 0, 0, immune | passesWalls},
     ownRecords,
     {500, 0, 0, 5, {0, 0, 0, 5, 0, 0, 0},
      {{typeVuzu, collideAll}, {typeBadMojo, collideAll}},
      {{typeVuzu, collideAll}, {typeBadMojo, collideAll}}},
     {{actIdle, {picExplosion}}, {actMove, {picExplosion}}, {actDying, {picExplosion}}},
     noAttacks, {0, 0, one * 3 / 100, 0}},

    // Rizidi. Its body does no damage but marks what it touches as hit; its
    // attacks are paid in HP, shots are free.
    {typeRizidi, 0, makePlayer<rizidiUnit>, false,
     {1000, 3000, 15 * one, 0, forever, sidePlayer, 10, 5, one, one, 0, 0},
     ownRecords,
     {0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0},
      {{typeVuzu, collideAll}, {typeBadMojo, collideAll}, {typeJuiceBox, collideAll}},
      {{typeJuiceBox, collideAll}}},
     {{actIdle, {picRizidiStand}},
      {actMove, {picRizidiWalk}},
      {actAttack1, {picRizidiShoot0, picRizidiShoot1}},
      {actAttack2, {picRizidiSummon0, picRizidiSummon1, picRizidiSummon2, picRizidiSummon3, picRizidiSummon0}},
      {actAttack3, {picRizidiBlast}},
      {actDying, {picRizidiDead}},
      {actStunned, {picRizidiStunned}}},
     {0, 200, 1500, 3, 5, 5, 30}, noMotion},

    // Dod Izaz: creeps at Rizidi and curses it on contact, then dies.
    {typeBadMojo, 0, makeBadMojo, false,
     {1, 1, 5 * one, 0, 120, sideEnemy, 3, 50, one, one, 0, diesWhenHit},
     ownRecords,
     {0, 0, 0, 0, {0, 30, 60, 0, 0, 0, 120},
      {{typePolosion, collideHarmOnly}, {typeRizidi, collideAll}, {typeJuiceBox, collidePushOnly}},
      {{typePolosion, collideHarmOnly}, {typeRizidi, collideAll}}},
     {{actIdle, {picDodIzazIdle}},
      {actMove, {picDodIzazMove0, picDodIzazMove1, picDodIzazMove2}},
      {actDying, {picDodIzazDying0, picDodIzazDying1, picDodIzazDying2}},
      {actStunned, {picDodIzazIdle}},
      {actAppear, {picDodIzazIdle}}},
     noAttacks, {0, 0, 0, 150}},

    // The juice box: heals (negative damage) and hastens Rizidi, then goes.
    {typeJuiceBox, 0, make<juiceBoxUnit>, false,
     {1, 30000, 5 * one, 1, 210, sideNeither, 1, 0, one, one, 0, immune | diesWhenHit | helpsPlayer},
     ownRecords,
     {-100, 0, 0, 0, {30, 0, 0, 0, 30, 60, 0}, {{typeVuzu, collidePushOnly}, {typeRizidi, collideAll}}, {}},
     {{actIdle, {picJuiceBox}},
      {actMove, {picJuiceBox, picJuiceBox}},
      {actDying, {picJuiceBox}},
      {actStunned, {picJuiceBox}},
      {actAppear, {picJuiceBox}}},
     noAttacks, noMotion},

    // The aim marker: rides on Rizidi and cannot be harmed.
    {typePlayerAim, 0, make<playerAimUnit>, false,
     {20000, 30000, 5 * one, 2, forever, sideNeither, 10, 0, one, one, 30000, immune | passesWalls},
     ownRecords, noContact,
     {{actIdle, {picAimMarker}}, {actMove, {picAimMarker}}, {actDying, {picAimMarker}}},
     noAttacks, noMotion},
};

}  // namespace

const kindRow* findKind(int type, int variant) {
    const kindRow* own = nullptr;
    for (const kindRow& row : table) {
        if (row.type != type) continue;
        if (row.variant == variant) return &row;
        if (row.variant == 0 && !own) own = &row;
    }
    return own;
}

const std::vector<kindRow>& kindRows() { return table; }

const kindAttacks& attacksOf(int type) {
    const kindRow* row = findKind(type);
    return row ? row->attacks : noAttacks;
}
