#ifndef VORK_UNITS_UNITLIST_H
#define VORK_UNITS_UNITLIST_H

#include <memory>
#include <vector>

#include "units/contactGrid.h"

class unit;
class unitCreate;
class battleWorld;
class unitGraphics;
class hitbox;
class unitFactory;

// Search modes.
enum { searchByType = 0, searchByOwnerType = 1, searchBySide = 2 };

// The container of a battle: live units in creation order (their processing
// and drawing order), each kind's pictures and hitbox, and the queue of
// deferred creations. It owns everything it holds.
class unitList {
public:
    unitList();
    ~unitList();

    void setLoader(unitFactory* l) { unitLoader = l; }
    // The world the units are made in (not owned); a logic frame sets its own.
    void setWorld(battleWorld* w) { world = w; }
    battleWorld* getWorld() { return world; }
    void addGraphics(unitGraphics* g);
    void addHitbox(hitbox* h);
    void addCreate(unitCreate* request);
    void addUnit(unit* u);

    std::vector<unit*>* getUnits() { return &units; }
    // The unit with that id, or null (also for -1). Answered from an index by
    // id, so it costs the same however many units there are.
    unit* getUnit(int id);
    unit* at(int id) { return getUnit(id); }

    // Position of the record serving a kind (the last match), 0 when none does.
    int searchGraphics(int kind);
    int searchHitBox(int kind);
    // The record at a position, or null when there is none.
    unitGraphics* getGraphics(int index);
    hitbox* getHitboxAt(int index);

    // Units of `from` matching: mode 0 by type, 1 by owner's type, 2 by affiliation.
    // The caller owns the result; the unique_ptr releases it.
    std::unique_ptr<std::vector<unit*> > search(std::vector<unit*>* from, int mode, int value);
    // The same matching, without a new sequence: whether one unit matches,
    // the first live unit that does (or null), and how many live units do.
    bool matches(unit* u, int mode, int value);
    unit* firstMatch(int mode, int value);
    int countMatches(int mode, int value);

    // The player: the first unit of the player's side, or null. Found once
    // per logic frame: no unit changes side during one.
    unit* findPlayer();

    // The units whose contact with `u` the contact check must test, in list
    // order: during a logic frame's collision pass the broad phase's answer,
    // otherwise the whole list.
    const std::vector<unit*>& contactCandidates(unit* u);
    // Replaces the broad phase (not owned); null brings back the grid.
    void setContactFinder(contactFinder* finder);

    // A live unit of that side, or a waiting request whose kind belongs to it.
    bool anyRemainingAffiliation(int side);
    // Greatest creation delay in the queue, 0 when none is positive.
    int latestTime();

    // Makes the unit a request asks for through the factory, sets it up from
    // the request (type, pictures, angle, position, hitbox, owner, then the
    // kind's init) and adds it. Null, and nothing added, when the factory
    // makes nothing (no factory, or a kind it does not know).
    unit* makeUnit(const unitCreate& request);
    void createUnits();
    // One logic frame: every unit's processInput, then every unit's
    // makePendingActions, then every unit's processPendingActions, each pass
    // complete before the next begins; then createUnits. The player is found
    // once for the frame and the broad phase is built for its contact checks.
    // The units made in the frame are made in its world.
    void runFrame(battleWorld* frameWorld);
    void cullUnits();
    void clearAll();

    int getQueueSize() { return (int)createQueue.size(); }
    // The waiting requests in queue order.
    std::vector<unitCreate*>* getCreateQueue() { return &createQueue; }
    int getNextUnitID() { return nextUnitID; }

private:
    unit* scanForPlayer();
    unit* scanForID(int id);

    std::vector<unit*> units;
    int nextUnitID;
    // Position in `units` of every id handed out since the last clear, or
    // goneSlot once its unit has been culled.
    std::vector<int> slotOfID;
    std::vector<unitCreate*> createQueue;
    std::vector<unitGraphics*> graphicsSets;
    std::vector<hitbox*> hitboxes;
    unitFactory* unitLoader;  // borrowed
    battleWorld* world = nullptr;  // borrowed

    contactGrid grid;
    contactFinder* finder;
    bool contactsBuilt;  // the finder holds this frame's collision pass
    unit* framePlayer;
    bool playerKnown;    // framePlayer holds during this logic frame
};

#endif
