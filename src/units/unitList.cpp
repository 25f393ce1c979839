#include "units/unitList.h"

#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitFactory.h"
#include "units/unitGraphics.h"

namespace {
const int goneSlot = -1;  // the id's unit has been culled
}

unitList::unitList()
    : nextUnitID(0), unitLoader(nullptr), finder(&grid), contactsBuilt(false), framePlayer(nullptr),
      playerKnown(false) {}

// The list owns everything it holds; the factory is only borrowed.
unitList::~unitList() {
    clearAll();
    for (unitGraphics* g : graphicsSets) delete g;
    for (hitbox* h : hitboxes) delete h;
}

void unitList::addGraphics(unitGraphics* g) {
    if (g) graphicsSets.push_back(g);
}

void unitList::addHitbox(hitbox* h) {
    if (h) hitboxes.push_back(h);
}

void unitList::addCreate(unitCreate* request) {
    if (request) createQueue.push_back(request);
}

void unitList::addUnit(unit* u) {
    if (!u) return;
    u->setUnitID(nextUnitID++);
    slotOfID.push_back((int)units.size());
    units.push_back(u);
}

unit* unitList::getUnit(int id) {
    if (id == -1) return nullptr;
    if (id >= 0 && id < (int)slotOfID.size()) {
        int slot = slotOfID[id];
        if (slot == goneSlot) return nullptr;
        if (slot < (int)units.size() && units[slot]->getUnitID() == id) return units[slot];
    }
    // An id the index does not vouch for: someone renumbered a unit or put
    // one in the sequence by hand. The list itself has the answer.
    return scanForID(id);
}

unit* unitList::scanForID(int id) {
    for (unit* u : units)
        if (u->getUnitID() == id) return u;
    return nullptr;
}

// Later records replace earlier ones for the same kind; a kind without a
// record falls back to the first one.
int unitList::searchGraphics(int kind) {
    int found = 0;
    for (size_t i = 0; i < graphicsSets.size(); i++)
        if (graphicsSets[i]->kindID == kind) found = (int)i;
    return found;
}

int unitList::searchHitBox(int kind) {
    int found = 0;
    for (size_t i = 0; i < hitboxes.size(); i++)
        if (hitboxes[i]->kindID == kind) found = (int)i;
    return found;
}

unitGraphics* unitList::getGraphics(int index) {
    if (index < 0 || index >= (int)graphicsSets.size()) return nullptr;
    return graphicsSets[index];
}

hitbox* unitList::getHitboxAt(int index) {
    if (index < 0 || index >= (int)hitboxes.size()) return nullptr;
    return hitboxes[index];
}

std::unique_ptr<std::vector<unit*> > unitList::search(std::vector<unit*>* from, int mode, int value) {
    std::unique_ptr<std::vector<unit*> > found(new std::vector<unit*>());
    if (!from) return found;
    for (unit* u : *from)
        if (matches(u, mode, value)) found->push_back(u);
    return found;
}

bool unitList::matches(unit* u, int mode, int value) {
    if (mode == searchByType) return u->getUnitType() == value;
    if (mode == searchByOwnerType) {
        unit* owner = getUnit(u->getOwnerID());
        return owner && owner->getUnitType() == value;
    }
    if (mode == searchBySide) return u->getAffiliation() == value;
    return false;
}

unit* unitList::firstMatch(int mode, int value) {
    for (unit* u : units)
        if (matches(u, mode, value)) return u;
    return nullptr;
}

int unitList::countMatches(int mode, int value) {
    int count = 0;
    for (unit* u : units)
        if (matches(u, mode, value)) count++;
    return count;
}

unit* unitList::findPlayer() { return playerKnown ? framePlayer : scanForPlayer(); }

unit* unitList::scanForPlayer() { return firstMatch(searchBySide, sidePlayer); }

// Units join the list only in createUnits and leave it only when culled,
// both outside the three passes, and no unit changes side in them: the player
// found before the first pass holds until the last. Positions and sizes
// settle in the first pass and change again only in the third, so the broad
// phase is built once for the second. Every unit sees the positions all
// units had at the end of the last frame.
void unitList::runFrame(battleWorld* frameWorld) {
    world = frameWorld;
    framePlayer = scanForPlayer();
    playerKnown = true;
    // Indices, not iterators: nothing joins the list until createUnits.
    for (size_t i = 0; i < units.size(); ++i) units[i]->processInput(world, this);
    finder->build(units);
    contactsBuilt = true;
    for (size_t i = 0; i < units.size(); ++i) units[i]->makePendingActions(world, this);
    contactsBuilt = false;
    for (size_t i = 0; i < units.size(); ++i) units[i]->processPendingActions(world, this);
    playerKnown = false;
    createUnits();
}

const std::vector<unit*>& unitList::contactCandidates(unit* u) {
    return contactsBuilt ? finder->near(u) : units;
}

void unitList::setContactFinder(contactFinder* f) { finder = f ? f : &grid; }

bool unitList::anyRemainingAffiliation(int side) {
    for (unit* u : units)
        if (u->getAffiliation() == side) return true;
    // A request still waiting counts for the side its kind will belong to.
    if (unitLoader)
        for (unitCreate* r : createQueue)
            if (unitLoader->getAffiliationByUnit(r->unitType) == side) return true;
    return false;
}

int unitList::latestTime() {
    int latest = 0;
    for (unitCreate* r : createQueue)
        if (r->createDelay > latest) latest = r->createDelay;
    return latest;
}

unit* unitList::makeUnit(const unitCreate& r) {
    unit* made = nullptr;
    if (unitLoader) unitLoader->loadUnit(r.unitType, r.initArg3, made);
    if (!made) return nullptr;
    made->setUnitType(r.unitType);
    made->setUnitGraphics(getGraphics(searchGraphics(r.unitType)));
    made->setMoveAngle(r.moveAngle);
    made->setPos(r.posX, r.posY);
    made->setHitbox(getHitboxAt(searchHitBox(r.unitType)));
    made->setOwnerID(r.ownerID);
    made->init(world, r.initArg1, r.initArg2, r.initArg3);
    addUnit(made);
    return made;
}

// Turns every due request into a unit through the factory; a request the
// factory cannot satisfy stays queued and is tried again next frame. The
// queue is compacted in place: requests that stay move forward, and
// anything queued while the units were being made waits behind them.
void unitList::createUnits() {
    const size_t waiting = createQueue.size();
    size_t kept = 0;
    for (size_t i = 0; i < waiting; i++) {
        unitCreate* r = createQueue[i];
        if (r->createDelay > 0) {
            r->createDelay--;
            createQueue[kept++] = r;
            continue;
        }
        if (makeUnit(*r))
            delete r;
        else
            createQueue[kept++] = r;
    }
    createQueue.erase(createQueue.begin() + kept, createQueue.begin() + waiting);
}

// Drops the units that have died and finished dying; nobody holds them by
// pointer (units know each other by id), so they go at once.
void unitList::cullUnits() {
    size_t keep = 0;
    for (size_t i = 0; i < units.size(); i++) {
        unit* u = units[i];
        bool finished = u->getDeathTimeRemoval() <= 0 && u->getHP() <= 0;
        int id = u->getUnitID();
        // Only the index's own entry for this unit moves; an id it does not
        // vouch for is left to the scan in getUnit.
        bool indexed = id >= 0 && id < (int)slotOfID.size() && slotOfID[id] == (int)i;
        if (finished) {
            if (indexed) slotOfID[id] = goneSlot;
            delete u;
        } else {
            if (indexed) slotOfID[id] = (int)keep;
            units[keep++] = u;
        }
    }
    units.resize(keep);
}

void unitList::clearAll() {
    for (unit* u : units) delete u;
    units.clear();
    for (unitCreate* r : createQueue) delete r;
    createQueue.clear();
    nextUnitID = 0;
    slotOfID.clear();
}
