#ifndef VORK_CONTENT_KINDTABLE_H
#define VORK_CONTENT_KINDTABLE_H

#include <vector>

#include "kinds/kindAttacks.h"
#include "units/unit.h"

// The unit kinds as data: one row per unit type id holds everything fixed
// about the kind, its class, the numbers a new unit starts with, its hitbox,
// its pictures, its attacks and the numbers of its own movement. A balance
// change is a one-row edit; the kinds' own code keeps only their behaviour.
// A kind may have variant rows, picked by the third init argument of a
// creation request: the SupaVuzu is the Vuzu's.

// Flags of a kind's numbers.
enum kindFlag {
    wallKills = 1,      // dies when it touches the arena's wall
    immune = 2,         // status ailments do not stick
    passesWalls = 4,    // ignores the arena's wall
    diesWhenHit = 8,    // dies when something touches it
    helpsPlayer = 16,   // heals Rizidi on contact
    appears = 32,       // plays its appearing pictures first
    showsHPBar = 64     // wears its own HP bar
};

// What a new unit of the kind starts with.
struct kindNumbers {
    int HP, maxHP;
    int moveSpeed;  // fixed, pixels per frame at full step
    int moveType;   // 0 by angle and speed, 1 at its offset, 2 at its owner plus offset
    int timeToLive;
    int side;
    int deathTimeRemoval;
    int juiceValue;
    int drawScale;     // fixed
    int knockbackMul;  // fixed
    int invincible;    // frames of invincibility at birth
    int flags;         // kindFlag bits
};

// A hitbox response: what touching a unit of `touchedType` does.
struct kindResponse {
    int touchedType;
    int code;
};

// The kind's hitbox: what touching one of its units does to others.
struct kindContact {
    int damage;  // negative heals
    int pushMode;
    int pushForce;  // fixed
    int pushTime;
    int ailments[numAilments];  // haste, noJuice, weak, stun, invic, juiceBoost, slow
    std::vector<kindResponse> normal;
    std::vector<kindResponse> stunned;
};

// Numbers of a kind's own movement; each kind reads only its own, the rest stay 0.
struct kindMotion {
    int orbitRadius;  // circling projectile: pixels from its owner
    int orbitStep;    // circling projectile: 256ths of a turn a frame
    int growth;       // explosion: scale gained a frame, fixed
    int creepRange;   // Dod Izaz: nearer than this many pixels to its target it creeps at half step
};

// Where the units of a row take their picture record and hitbox from.
enum kindRecords {
    ownRecords,     // the row's own, registered by the factory
    firstRecords,   // none: the unit list lends the first registered kind's
    // A variant's: those of its kind's own row, which every unit of the type
    // shares. The row's pictures and contact are its kind's but for the
    // damage, which its arrival gives the shared hitbox.
    sharedRecords
};

// The pictures of one activity, datafile objects in playing order.
struct kindPictures {
    int activity;
    std::vector<int> pics;
};

struct kindRow {
    int type;
    int variant;  // the third init argument that picks this row; 0 the kind's own row
    // Makes the kind's class and hands it what the row holds beyond the numbers.
    unit* (*construct)(const kindRow& row);
    // A waiting creation request of the kind counts for its side when the
    // battle asks whether a side is gone. Only the plain player and the Vuzu
    // do: Rizidi appears at once, and a Dod Izaz still to come does not hold
    // up the end of a round.
    bool waitingCounts;
    kindNumbers numbers;
    kindRecords records;
    kindContact contact;
    std::vector<kindPictures> pictures;  // activities not listed stay empty
    kindAttacks attacks;
    kindMotion motion;
};

// The row of a unit type id and variant; a variant the kind does not have
// gives the kind's own row. Null for an id without a kind.
const kindRow* findKind(int type, int variant = 0);
// Every row, in type id order, each kind's own row before its variants.
const std::vector<kindRow>& kindRows();
// The attacks of a kind's own row; all 0 for an id without a kind.
const kindAttacks& attacksOf(int type);

#endif
