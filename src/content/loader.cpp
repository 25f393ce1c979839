/*
 * Turns the kind table and a fixed round table into game state. init registers a picture record
 * and hitbox for each kind that owns them. loadUnit builds a unit from its row and applies the
 * row's numbers and flags. loadRound sets the arena size, pictures, text and layout, then queues a
 * creation request for each unit of the round; a round with no row loads the closing screen. Unit
 * placement reads the arena size, so loadRound sizes the arena before it queues anything.
 */
#include "content/loader.h"

#include <cstdio>
#include <vector>

#include "content/kindTable.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"
#include "units/arena.h"
#include "units/battleWorld.h"
#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitGraphics.h"
#include "units/unitList.h"

namespace {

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
    // Divides the unit index at creation time, so it must be at least 1; the rows here use 1 or 5.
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
    // Becomes nextRound on advance; -1 has no row, so the next advance loads the closing screen.
    int successor;
    std::vector<unitGroup> groups;
};

// delayEvery is 1 only to keep the delay division defined for this single unit.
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

// Matches the row's round field, not its position in the table.
const roundRow* findRound(int round) {
    for (const roundRow& row : roundTable)
        if (row.round == round) return &row;
    return nullptr;
}

const char closingText[] = "YOU WIN!!!";
// Arena of the closing screen when its picture is missing from the datafile.
const int closingFallbackW = 400;
const int closingFallbackH = 300;

// Truncates to roundDescSize; a null text keeps whatever the buffer already holds.
void writeDescription(char* buffer, const char* text) {
    if (buffer && text) std::snprintf(buffer, roundDescSize, "%s", text);
}

}  // namespace

loader::loader() {}

void loader::init(unitList* units, DATAFILE* data) {
    // Walks every id from typePlayer to typePlayerAim; createUnit skips ids without a row of their
    // own.
    for (int type = typePlayer; type <= typePlayerAim; type++) createUnit(type, units, data);
}

void loader::createUnit(int type, unitList* units, DATAFILE* data) {
    const kindRow* kind = findKind(type);
    // Variant and firstRecords rows register nothing, since their units borrow records registered
    // here for other rows.
    if (!kind || kind->records != ownRecords || !units) return;

    unitGraphics* pictures = new unitGraphics();
    pictures->kindID = type;
    for (const kindPictures& set : kind->pictures)
        for (int index : set.pics) pictures->insertPic(datafilePicture(data, index), set.activity);
    units->addGraphics(pictures);

    const kindContact& contact = kind->contact;
    hitbox* box = new hitbox();
    box->kindID = type;
    box->damage = contact.damage;
    box->pushMode = contact.pushMode;
    box->pushAngle = 0;
    box->pushForce = contact.pushForce;
    box->pushTime = contact.pushTime;
    for (int code = 0; code < numAilments; code++) box->inflictAilments[code] = contact.ailments[code];
    // The last argument picks the response list used while the touching unit is stunned.
    for (const kindResponse& r : contact.normal) box->addCollide(r.touchedType, r.code, false);
    for (const kindResponse& r : contact.stunned) box->addCollide(r.touchedType, r.code, true);
    units->addHitbox(box);
}

void loader::loadUnit(int type, int variant, unit*& newUnit) {
    // An unknown variant falls back to the kind's own row; an unknown id leaves newUnit untouched.
    const kindRow* kind = findKind(type, variant);
    if (!kind) return;
    // The constructor receives the whole row, so the class can read its attacks, motion and
    // pictures.
    unit* made = kind->construct(*kind);
    const kindNumbers& n = kind->numbers;
    made->setHP(n.HP);
    made->setMaxHP(n.maxHP);
    made->setMoveSpeed(n.moveSpeed);
    made->setMoveType(n.moveType);
    made->setTimeToLive(n.timeToLive);
    made->setAffiliation(n.side);
    made->setDeathTimeRemoval(n.deathTimeRemoval);
    made->setJuiceValue(n.juiceValue);
    made->setDrawScale(n.drawScale);
    made->setKnockbackMul(n.knockbackMul);
    // Birth invincibility is expressed as frames of the invincibility ailment.
    made->setStatusAilment(ailmentInvic, n.invincible);
    made->setDiesWhenHitsWall(n.flags & wallKills);
    made->setImmuneToAilments(n.flags & immune);
    made->setIgnoreWall(n.flags & passesWalls);
    made->setDiesWhenHit(n.flags & diesWhenHit);
    made->setHelpsPlayer(n.flags & helpsPlayer);
    made->setAppearing(n.flags & appears);
    made->setShowHPBar(n.flags & showsHPBar);
    newUnit = made;
}

int loader::getAffiliationByUnit(int type) {
    const kindRow* kind = findKind(type);
    // Only rows with waitingCounts report their side; every other id answers sideNeither, so its
    // waiting requests never hold a side alive.
    return kind && kind->waitingCounts ? kind->numbers.side : sideNeither;
}

void loader::loadRound(int round, int& nextRound, unitList* units, BITMAP*& roundPic, battleWorld* world,
                       videoSettings* video, DATAFILE* datafile, bool advance, char* roundDesc) {
    // On advance the round argument is ignored and nextRound decides.
    if (advance) round = nextRound;
    arena* field = world ? world->getArena() : nullptr;
    // Leaves nextRound unchanged too, so a later call can retry the same round.
    if (!field || !video) return;  // nowhere to put a round
    const roundRow* row = findRound(round);

    // Any round without a row lands here, including the -1 that ends the chain.
    if (!row) {
        // The closing screen: its picture is title, floor and arena size at once.
        BITMAP* pic = datafilePicture(datafile, picClosing);
        roundPic = pic;
        writeDescription(roundDesc, closingText);
        if (pic)
            field->setArenaSize(pic->w, pic->h);
        else
            field->setArenaSize(closingFallbackW, closingFallbackH);
        field->setArenaPic(pic);
        video->setObjectPositions(field->getArenaSizeX(), field->getArenaSizeY());
        if (units) units->clearAll();
        // Stays at -1, so further advances keep showing the closing screen.
        if (advance) nextRound = -1;
        return;
    }

    // Must precede queueing, because randomlyPlaceUnit reads this size.
    field->setArenaSize(row->width, row->height);
    field->setArenaPic(datafilePicture(datafile, row->arenaPic));
    roundPic = datafilePicture(datafile, row->titlePic);
    writeDescription(roundDesc, row->description);
    video->setObjectPositions(field->getArenaSizeX(), field->getArenaSizeY());

    if (units) {
        // Requests left from the previous round are dropped before the new ones are queued.
        units->clearAll();
        for (const unitGroup& group : row->groups) {
            for (int i = 0; i < group.count; i++) {
                unitCreate* request = new unitCreate();
                request->unitType = group.type;
                request->ownerID = -1;
                request->moveAngle = 0;
                if (group.atCentre) {
                    // Fixed-point centre: a 300 x 300 arena gives 150, 150.
                    request->posX = itofix(row->width / 2);
                    request->posY = itofix(row->height / 2);
                } else {
                    // world cannot be null here, since field came from it.
                    randomlyPlaceUnit(field, world->random, request->posX, request->posY);
                }
                // Round 2's big Vuzu group (base 60, step 60, every 5): units 0-4 wait 60 frames,
                // units 5-9 wait 120, unit 49 waits 60 + 60 * 9 = 600.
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

// r runs from 0 to 2(w+h)-1. With w = h = 300 and r = 700: 700 is not below 600 but is below 900,
// so the point is on the bottom edge at x = 100, y = 300.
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

void loader::randomlyPlaceUnit(arena* field, randomSource& random, int& x, int& y) {
    int w = field->getArenaSizeX();
    int h = field->getArenaSizeY();
    int perimeter = 2 * (w + h);
    // One number is drawn even for a zero-size arena, so each placement uses exactly one draw from
    // the world's random sequence.
    int draw = random.next();
    // An arena without a border (no size) has only its corner to offer;
    // taking the modulo of 0 would crash.
    int r = perimeter > 0 ? draw % perimeter : 0;
    int px = 0, py = 0;
    borderPoint(w, h, r, px, py);
    x = itofix(px);
    y = itofix(py);
}

void loader::addRoundNumbers(std::vector<int64_t>& out) {
    for (const roundRow& row : roundTable) {
        // Each round appends round, width, height and successor, then nine numbers per group, with
        // atCentre as 0 or 1. Pictures, text and hue are not included.
        out.insert(out.end(), {row.round, row.width, row.height, row.successor});
        for (const unitGroup& g : row.groups)
            out.insert(out.end(), {g.type, g.count, g.atCentre, g.delayBase, g.delayStep, g.delayEvery, g.initArg1,
                                   g.initArg2, g.initArg3});
    }
}
