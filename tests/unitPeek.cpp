#include "unitPeek.h"

#include "content/loader.h"
#include "units/unitCreate.h"
#include "units/unitList.h"

namespace {

// The unit list shows its queue only as a size, but the tests must see every
// request. An explicit instantiation may name a private member, so this
// template hands out a pointer to it.
struct queueTag {
    typedef std::vector<unitCreate*> unitList::*member;
    friend member queueMember(queueTag);
};

template <typename tag, typename tag::member m>
struct queueRobber {
    friend typename tag::member queueMember(tag) { return m; }
};

template struct queueRobber<queueTag, &unitList::createQueue>;

}  // namespace

std::vector<unitCreate*>& queueOf(unitList& units) { return units.*queueMember(queueTag()); }

unit* spawn(unitList& units, loader& factory, int type, int x, int y, int owner, int arg1, int arg2, int arg3,
            int angle) {
    unit* u = nullptr;
    factory.loadUnit(type, u);
    if (!u) return nullptr;
    u->setUnitType(type);
    u->setUnitGraphics(units.getGraphics(units.searchGraphics(type)));
    u->setMoveAngle(angle);
    u->setPos(itofix(x), itofix(y));
    u->setHitbox(units.getHitboxAt(units.searchHitBox(type)));
    u->setOwnerID(owner);
    u->init(arg1, arg2, arg3);
    units.addUnit(u);
    return u;
}

void runFrame(dataObj& data, unitList& units) {
    std::vector<unit*>& all = *units.getUnits();
    for (size_t i = 0; i < all.size(); i++) all[i]->processInput(&data, &units);
    for (size_t i = 0; i < all.size(); i++) all[i]->makePendingActions(&data, &units);
    for (size_t i = 0; i < all.size(); i++) all[i]->processPendingActions(&data, &units);
    units.createUnits();
}

DATAFILE* loadPictures() { return load_datafile("picData.dat"); }
