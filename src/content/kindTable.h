#ifndef VORK_CONTENT_KINDTABLE_H
#define VORK_CONTENT_KINDTABLE_H

#include <vector>

#include "units/unit.h"

// The unit kinds as data: one row per unit type id holds everything fixed
// about the kind, its class, the numbers a new unit starts with, its hitbox
// and its pictures. A balance change is a one-row edit; the kinds' own init
// keeps only their behaviour.

// Flags of a kind's numbers.
enum kindFlag {
    wallKills = 1,      // dies when it touches the arena's wall
    immune = 2,         // status ailments do not stick
    passesWalls = 4,    // ignores the arena's wall
    diesWhenHit = 8,    // dies when something touches it
    helpsPlayer = 16,   // heals Rizidi on contact
    appears = 32        // plays its appearing pictures first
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

// The pictures of one activity, datafile objects in playing order.
struct kindPictures {
    int activity;
    std::vector<int> pics;
};

struct kindRow {
    int type;
    unit* (*construct)();
    // A waiting creation request of the kind counts for its side when the
    // battle asks whether a side is gone. Only the plain player and the Vuzu
    // do: Rizidi appears at once, and a Dod Izaz still to come does not hold
    // up the end of a round.
    bool waitingCounts;
    kindNumbers numbers;
    // Kinds without records of their own borrow the first kind's.
    bool hasRecords;
    kindContact contact;
    std::vector<kindPictures> pictures;  // activities not listed stay empty
};

// The row of a unit type id, or null for an id without a kind.
const kindRow* findKind(int type);
// Every row, in type id order.
const std::vector<kindRow>& kindRows();

#endif
