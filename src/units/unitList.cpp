#include "units/unitList.h"

#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitFactory.h"
#include "units/unitGraphics.h"

unitList::unitList() : nextUnitID(0), unitLoader(nullptr) {}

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
    units.push_back(u);
}

unit* unitList::getUnit(int id) {
    if (id == -1) return nullptr;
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
    for (unit* u : *from) {
        bool match = false;
        if (mode == searchByType) {
            match = u->getUnitType() == value;
        } else if (mode == searchByOwnerType) {
            unit* owner = getUnit(u->getOwnerID());
            match = owner && owner->getUnitType() == value;
        } else if (mode == searchBySide) {
            match = u->getAffiliation() == value;
        }
        if (match) found->push_back(u);
    }
    return found;
}

unit* unitList::findPlayer() {
    for (unit* u : units)
        if (u->getAffiliation() == sidePlayer) return u;
    return nullptr;
}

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
    if (unitLoader) unitLoader->loadUnit(r.unitType, made);
    if (!made) return nullptr;
    made->setUnitType(r.unitType);
    made->setUnitGraphics(getGraphics(searchGraphics(r.unitType)));
    made->setMoveAngle(r.moveAngle);
    made->setPos(r.posX, r.posY);
    made->setHitbox(getHitboxAt(searchHitBox(r.unitType)));
    made->setOwnerID(r.ownerID);
    made->init(r.initArg1, r.initArg2, r.initArg3);
    addUnit(made);
    return made;
}

// Turns every due request into a unit through the factory; a request the
// factory cannot satisfy stays queued and is tried again next frame.
void unitList::createUnits() {
    std::vector<unitCreate*> waiting;
    waiting.swap(createQueue);
    std::vector<unitCreate*> kept;
    kept.reserve(waiting.size());

    for (unitCreate* r : waiting) {
        if (r->createDelay > 0) {
            r->createDelay--;
            kept.push_back(r);
            continue;
        }
        if (makeUnit(*r))
            delete r;
        else
            kept.push_back(r);
    }

    // Anything queued while the units were being made waits behind the rest.
    kept.insert(kept.end(), createQueue.begin(), createQueue.end());
    createQueue.swap(kept);
}

// Every unit sees the positions all units had at the end of the last frame:
// indices, not iterators, and nothing joins the list before createUnits.
void unitList::runFrame(dataObj* data) {
    for (size_t i = 0; i < units.size(); ++i) units[i]->processInput(data, this);
    for (size_t i = 0; i < units.size(); ++i) units[i]->makePendingActions(data, this);
    for (size_t i = 0; i < units.size(); ++i) units[i]->processPendingActions(data, this);
    createUnits();
}

// Drops the units that have died and finished dying; nobody holds them by
// pointer (units know each other by id), so they go at once.
void unitList::cullUnits() {
    size_t keep = 0;
    for (size_t i = 0; i < units.size(); i++) {
        unit* u = units[i];
        if (u->getDeathTimeRemoval() <= 0 && u->getHP() <= 0)
            delete u;
        else
            units[keep++] = u;
    }
    units.resize(keep);
}

void unitList::clearAll() {
    for (unit* u : units) delete u;
    units.clear();
    for (unitCreate* r : createQueue) delete r;
    createQueue.clear();
    nextUnitID = 0;
}
