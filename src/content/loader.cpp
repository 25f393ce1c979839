#include "content/loader.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kinds/badMojoUnit.h"
#include "kinds/juiceBoxUnit.h"
#include "kinds/playerAimUnit.h"
#include "kinds/playerUnit.h"
#include "kinds/polosionUnit.h"
#include "kinds/rizidiCircleUnit.h"
#include "kinds/rizidiShotUnit.h"
#include "kinds/rizidiUnit.h"
#include "kinds/vuzu.h"
#include "shell/dataObj.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"
#include "units/arena.h"
#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitGraphics.h"
#include "units/unitList.h"

namespace {

// ---------------------------------------------------------------------------
// The kinds: which class each type id makes and what the factory sets on it
// before the unit list places it and runs the kind's own init.

template <class kind>
unit* make() {
    return new kind();
}

struct kindRow {
    int type;
    unit* (*construct)();
    int deathTimeRemoval;
    bool diesWhenHitsWall;
    bool immuneToAilments;
    bool ignoreWall;
    int drawScale;     // fixed
    int knockbackMul;  // fixed
};

const int one = 0x10000;  // 1.0 in fixed point

const kindRow kindTable[] = {
    //  type              class                     removal wall   immune ignore scale knockback
    {typePlayer,       make<playerUnit>,       10, false, false, false, one, one},
    {typeVuzu,         make<vuzu>,             10, false, false, false, one, one},
    {typeRizidiShot,   make<rizidiShotUnit>,    0, true,  false, false, one, one},
    {typeRizidiCircle, make<rizidiCircleUnit>,  9, false, true,  false, one, one},
    // The explosion starts invisible and grows; nothing may push it away.
    {typePolosion,     make<polosionUnit>,     10, false, true,  true,  0,   0},
    {typeRizidi,       make<rizidiUnit>,       10, false, false, false, one, one},
    {typeBadMojo,      make<badMojoUnit>,       3, false, false, false, one, one},
    {typeJuiceBox,     make<juiceBoxUnit>,      1, false, false, false, one, one},
    {typePlayerAim,    make<playerAimUnit>,    10, false, false, false, one, one},
};

const kindRow* findKind(int type) {
    for (const kindRow& row : kindTable)
        if (row.type == type) return &row;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Pictures: datafile objects per activity, in playing order. Activities not
// listed stay empty and draw nothing.

struct pictureRow {
    int type;
    int activity;
    std::vector<int> pics;
};

const std::vector<pictureRow> pictureTable = {
    {typeVuzu, actIdle, {picVuzuStand}},
    {typeVuzu, actMove, {picVuzuStand}},
    {typeVuzu, actDying, {picVuzuDead}},
    {typeVuzu, actStunned, {picVuzuStunned0, picVuzuStunned1, picVuzuStunned2, picVuzuStunned3}},
    {typeVuzu, actAppear, {picVuzuAppear0, picVuzuAppear1, picVuzuAppear2, picVuzuStand}},

    {typeRizidiShot, actIdle, {picShot}},
    {typeRizidiShot, actMove, {picShot}},
    {typeRizidiShot, actDying, {picShot}},

    {typeRizidiCircle, actIdle, {picCircle}},
    {typeRizidiCircle, actMove, {picCircle}},
    {typeRizidiCircle, actDying,
     {picCircle, picCircle, picCircle, picCircleCracked, picCircleCracked, picCircleCracked, picCircleShards,
      picCircleShards, picCircleShards}},

    {typePolosion, actIdle, {picExplosion}},
    {typePolosion, actMove, {picExplosion}},
    {typePolosion, actDying, {picExplosion}},

    {typeRizidi, actIdle, {picRizidiStand}},
    {typeRizidi, actMove, {picRizidiWalk}},
    {typeRizidi, actAttack1, {picRizidiShoot0, picRizidiShoot1}},
    {typeRizidi, actAttack2,
     {picRizidiSummon0, picRizidiSummon1, picRizidiSummon2, picRizidiSummon3, picRizidiSummon0}},
    {typeRizidi, actAttack3, {picRizidiBlast}},
    {typeRizidi, actDying, {picRizidiDead}},
    {typeRizidi, actStunned, {picRizidiStunned}},

    {typeBadMojo, actIdle, {picDodIzazIdle}},
    {typeBadMojo, actMove, {picDodIzazMove0, picDodIzazMove1, picDodIzazMove2}},
    {typeBadMojo, actDying, {picDodIzazDying0, picDodIzazDying1, picDodIzazDying2}},
    {typeBadMojo, actStunned, {picDodIzazIdle}},
    {typeBadMojo, actAppear, {picDodIzazIdle}},

    {typeJuiceBox, actIdle, {picJuiceBox}},
    {typeJuiceBox, actMove, {picJuiceBox, picJuiceBox}},
    {typeJuiceBox, actDying, {picJuiceBox}},
    {typeJuiceBox, actStunned, {picJuiceBox}},
    {typeJuiceBox, actAppear, {picJuiceBox}},

    {typePlayerAim, actIdle, {picAimMarker}},
    {typePlayerAim, actMove, {picAimMarker}},
    {typePlayerAim, actDying, {picAimMarker}},
};

// ---------------------------------------------------------------------------
// Hitboxes: what touching a unit of the kind does to others. Response lists
// name the touched unit type and the interaction code.

struct response {
    int touchedType;
    int code;
};

struct hitboxRow {
    int type;
    int damage;
    int pushMode;
    int pushForce;  // fixed
    int pushTime;
    int ailments[numAilments];  // haste, noJuice, weak, stun, invic, juiceBoost, slow
    std::vector<response> normal;
    std::vector<response> stunned;
};

const std::vector<hitboxRow> hitboxTable = {
    // A Vuzu pushes Zudev and juice boxes, hurts Rizidi and its attacks;
    // stunned and tumbling, it hurts other Zudev and Dod Izazs instead.
    {typeVuzu, 400, 0, 0, 0, {0, 0, 30, 5, 0, 0, 0},
     {{typeVuzu, collidePushOnly}, {typeRizidiShot, collideAll}, {typeRizidiCircle, collideAll},
      {typePolosion, collideAll}, {typeRizidi, collideAll}, {typeJuiceBox, collidePushOnly}},
     {{typeVuzu, collideAll}, {typeBadMojo, collideAll}}},
    {typeRizidiShot, 100, 1, 10 * one, 5, {0, 0, 0, 50, 0, 0, 0},
     {{typeVuzu, collideAll}},
     {{typeVuzu, collideAll}}},
    {typeRizidiCircle, 0, 1, 20 * one, 10, {0, 0, 0, 5, 0, 0, 0},
     {{typeVuzu, collideAll}},
     {{typeVuzu, collideAll}}},
    {typePolosion, 500, 0, 0, 5, {0, 0, 0, 5, 0, 0, 0},
     {{typeVuzu, collideAll}, {typeBadMojo, collideAll}},
     {{typeVuzu, collideAll}, {typeBadMojo, collideAll}}},
    // Rizidi's body does no damage but marks what it touches as hit.
    {typeRizidi, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0},
     {{typeVuzu, collideAll}, {typeBadMojo, collideAll}, {typeJuiceBox, collideAll}},
     {{typeJuiceBox, collideAll}}},
    {typeBadMojo, 0, 0, 0, 0, {0, 30, 60, 0, 0, 0, 120},
     {{typePolosion, collideHarmOnly}, {typeRizidi, collideAll}, {typeJuiceBox, collidePushOnly}},
     {{typePolosion, collideHarmOnly}, {typeRizidi, collideAll}}},
    // A juice box heals (negative damage) and hastens Rizidi.
    {typeJuiceBox, -100, 0, 0, 0, {30, 0, 0, 0, 30, 60, 0},
     {{typeVuzu, collidePushOnly}, {typeRizidi, collideAll}},
     {}},
    {typePlayerAim, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0}, {}, {}},
};

const hitboxRow* findHitbox(int type) {
    for (const hitboxRow& row : hitboxTable)
        if (row.type == type) return &row;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Rounds: arena, pictures, text, hue and the units queued with their delays.
// The i-th unit of a group (i from 0) appears after
// delayBase + delayStep * (i / delayEvery) frames.

struct unitGroup {
    int type;
    int count;
    bool atCentre;  // otherwise a random border point
    int delayBase;
    int delayStep;
    int delayEvery;
    int initArg1, initArg2, initArg3;
};

struct roundRow {
    int round;
    int width, height;
    int arenaPic;
    int titlePic;
    const char* description;  // null leaves the previous text
    float hue;
    int successor;
    std::vector<unitGroup> groups;
};

const unitGroup rizidiAtCentre = {typeRizidi, 1, true, 0, 0, 1, 0, 0, 0};

const std::vector<roundRow> roundTable = {
    {0, 300, 300, picFloorRound0, picRoundTitle0, "0: My Friend, the Juice Box", 0.0f, 1,
     {rizidiAtCentre,
      {typeVuzu, 10, false, 0, 20, 1, 15, 60, 0},
      {typeJuiceBox, 2, false, 100, 100, 1, 0, 0, 0}}},
    {1, 600, 300, picFloorRound1, picRoundTitle1, "1: Dod Izaz Shojo!", 123.0f, 2,
     {rizidiAtCentre,
      {typeVuzu, 20, false, 0, 15, 1, 15, 60, 0},
      {typeBadMojo, 6, false, 60, 60, 1, 0, 0, 0}}},
    {2, 500, 400, picFloorRound2, picRoundTitle2, "2: Attack of the SupaVuzu!", 65.0f, -1,
     {rizidiAtCentre,
      {typeBadMojo, 4, false, 0, 150, 1, 0, 0, 0},
      {typeBadMojo, 5, false, 600, 0, 1, 0, 0, 0},
      {typeVuzu, 50, false, 60, 60, 5, 15, 60, 0},
      {typeVuzu, 1, false, 700, 0, 1, 5, 15, 1},
      {typeJuiceBox, 3, false, 100, 200, 1, 0, 0, 0}}},
    {3, 500, 400, picFloorRound2, picRoundTitle2, nullptr, 65.0f, -1,
     {rizidiAtCentre,
      {typeVuzu, 1, false, 20, 0, 1, 5, 15, 1}}},
};

const roundRow* findRound(int round) {
    for (const roundRow& row : roundTable)
        if (row.round == round) return &row;
    return nullptr;
}

const char closingText[] = "YOU WIN!!!";
// Arena of the closing screen when its picture is missing from the datafile.
const int closingFallbackW = 400;
const int closingFallbackH = 300;

void writeDescription(char* buffer, const char* text) {
    if (buffer && text) std::snprintf(buffer, roundDescSize, "%s", text);
}

}  // namespace

loader::loader() {}

void loader::init(unitList* units, DATAFILE* data) {
    for (int type = typePlayer; type <= typePlayerAim; type++) createUnit(type, units, data);
}

void loader::createUnit(int type, unitList* units, DATAFILE* data) {
    const hitboxRow* hit = findHitbox(type);
    if (!hit || !units) return;

    unitGraphics* pictures = new unitGraphics();
    pictures->kindID = type;
    for (const pictureRow& row : pictureTable) {
        if (row.type != type) continue;
        for (int index : row.pics) pictures->insertPic(dataObj::getPic(data, index), row.activity);
    }
    units->addGraphics(pictures);

    hitbox* box = new hitbox();
    box->kindID = type;
    box->damage = hit->damage;
    box->pushMode = hit->pushMode;
    box->pushAngle = 0;
    box->pushForce = hit->pushForce;
    box->pushTime = hit->pushTime;
    for (int code = 0; code < numAilments; code++) box->inflictAilments[code] = hit->ailments[code];
    for (const response& r : hit->normal) box->addCollide(r.touchedType, r.code, false);
    for (const response& r : hit->stunned) box->addCollide(r.touchedType, r.code, true);
    units->addHitbox(box);
}

void loader::loadUnit(int type, unit*& newUnit) {
    const kindRow* kind = findKind(type);
    if (!kind) return;
    unit* made = kind->construct();
    made->setDeathTimeRemoval(kind->deathTimeRemoval);
    made->setDiesWhenHitsWall(kind->diesWhenHitsWall);
    made->setImmuneToAilments(kind->immuneToAilments);
    made->setIgnoreWall(kind->ignoreWall);
    made->setDrawScale(kind->drawScale);
    made->setKnockbackMul(kind->knockbackMul);
    newUnit = made;
}

int loader::getAffiliationByUnit(int type) {
    if (type == typePlayer) return sidePlayer;
    if (type == typeVuzu) return sideEnemy;
    return sideNeither;
}

void loader::loadRound(int round, int& nextRound, unitList* units, BITMAP*& roundPic, dataObj* data,
                       DATAFILE* datafile, bool advance, char* roundDesc) {
    if (advance) round = nextRound;
    arena* field = data ? data->getArena() : nullptr;
    videoSettings* video = data ? data->getVideoSettings() : nullptr;
    if (!field || !video) return;  // nowhere to put a round
    const roundRow* row = findRound(round);

    if (!row) {
        // The closing screen: its picture is title, floor and arena size at once.
        BITMAP* pic = dataObj::getPic(datafile, picClosing);
        roundPic = pic;
        writeDescription(roundDesc, closingText);
        if (pic)
            field->setArenaSize(pic->w, pic->h);
        else
            field->setArenaSize(closingFallbackW, closingFallbackH);
        field->setArenaPic(pic);
        video->setObjectPositions(field->getArenaSizeX(), field->getArenaSizeY());
        if (units) units->clearAll();
        if (advance) nextRound = -1;
        return;
    }

    field->setArenaSize(row->width, row->height);
    field->setArenaPic(dataObj::getPic(datafile, row->arenaPic));
    roundPic = dataObj::getPic(datafile, row->titlePic);
    writeDescription(roundDesc, row->description);
    video->setObjectPositions(field->getArenaSizeX(), field->getArenaSizeY());

    if (units) {
        units->clearAll();
        for (const unitGroup& group : row->groups) {
            for (int i = 0; i < group.count; i++) {
                unitCreate* request = new unitCreate();
                request->unitType = group.type;
                request->ownerID = -1;
                request->moveAngle = 0;
                if (group.atCentre) {
                    request->posX = itofix(row->width / 2);
                    request->posY = itofix(row->height / 2);
                } else {
                    randomlyPlaceUnit(field, request->posX, request->posY);
                }
                request->createDelay = group.delayBase + group.delayStep * (i / group.delayEvery);
                request->initArg1 = group.initArg1;
                request->initArg2 = group.initArg2;
                request->initArg3 = group.initArg3;
                units->addCreate(request);
            }
        }
    }

    video->setBkgCols(row->hue, 1.0f);
    if (advance) nextRound = row->successor;
}

void loader::borderPoint(int w, int h, int r, int& x, int& y) {
    if (r < w) {
        x = r;  // top edge, left to right
        y = 0;
    } else if (r < w + h) {
        x = w;  // right edge, top to bottom
        y = r - w;
    } else if (r < 2 * w + h) {
        x = r - w - h;  // bottom edge, left to right
        y = h;
    } else {
        x = 0;  // left edge, top to bottom
        y = r - 2 * w - h;
    }
}

void loader::randomlyPlaceUnit(arena* field, int& x, int& y) {
    int w = field->getArenaSizeX();
    int h = field->getArenaSizeY();
    int perimeter = 2 * (w + h);
    int draw = std::rand();
    // An arena without a border (no size) has only its corner to offer;
    // taking the modulo of 0 would crash.
    int r = perimeter > 0 ? draw % perimeter : 0;
    int px = 0, py = 0;
    borderPoint(w, h, r, px, py);
    x = itofix(px);
    y = itofix(py);
}
