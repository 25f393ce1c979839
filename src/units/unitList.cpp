#include "units/unitList.h"

#include "units/hitbox.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitGraphics.h"

// Placeholder bodies; the real ones follow.
unitList::unitList() : nextUnitID(0), unitLoader(nullptr) {}
unitList::~unitList() {}
void unitList::addGraphics(unitGraphics* g) { graphicsSets.push_back(g); }
void unitList::addHitbox(hitbox* h) { hitboxes.push_back(h); }
void unitList::addCreate(unitCreate* r) { createQueue.push_back(r); }
void unitList::addUnit(unit* u) { u->setUnitID(nextUnitID++); units.push_back(u); }
unit* unitList::getUnit(int) { return nullptr; }
int unitList::searchGraphics(int) { return 0; }
int unitList::searchHitBox(int) { return 0; }
unitGraphics* unitList::getGraphics(int) { return nullptr; }
hitbox* unitList::getHitboxAt(int) { return nullptr; }
std::unique_ptr<std::vector<unit*> > unitList::search(std::vector<unit*>*, int, int) {
    return std::unique_ptr<std::vector<unit*> >(new std::vector<unit*>());
}
bool unitList::anyRemainingAffiliation(int) { return false; }
int unitList::latestTime() { return 0; }
void unitList::createUnits() {}
void unitList::cullUnits() {}
void unitList::clearAll() {}
