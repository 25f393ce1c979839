#include "kinds/playerUnit.h"

void playerUnit::init(battleWorld*, int, int, int) {
    attackCost1 = 0;
    attackCost2 = 0;
    attackCost3 = 0;
}

// A plain player character has no behaviour and no attacks of its own.
void playerUnit::processInput(battleWorld*, unitList*) {}
void playerUnit::addAttacks(battleWorld*, unitList*, int) {}

int playerUnit::rampColor(int poorLimit) {
    struct step {
        int r, g, b;
    };
    static const step poor = {125, 36, 36};     // cannot even buy a projectile
    static const step modest = {86, 71, 154};   // cannot set off the explosion
    static const step healthy = {82, 179, 107};
    static const step full = {204, 187, 46};
    const step* c = &full;
    if (HP <= poorLimit)
        c = &poor;
    else if (HP <= attackCost3)
        c = &modest;
    else if (HP < maxHP)
        c = &healthy;
    return makecol(c->r, c->g, c->b);
}

int playerUnit::getHPBarColor() { return rampColor(attackCost2); }

void playerUnit::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    out.insert(out.end(), {attackCost1, attackCost2, attackCost3});
}
