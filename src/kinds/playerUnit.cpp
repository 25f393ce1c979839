#include "kinds/playerUnit.h"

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
    else if (HP <= attacks.explosionPrice)
        c = &modest;
    else if (HP < maxHP)
        c = &healthy;
    return makecol(c->r, c->g, c->b);
}

int playerUnit::getHPBarColor() { return rampColor(attacks.circlePrice); }

void playerUnit::addState(std::vector<int64_t>& out) {
    unit::addState(out);
    const kindAttacks& a = attacks;
    out.insert(out.end(), {a.shotPrice, a.circlePrice, a.explosionPrice, a.maxCircles, a.shotDelay, a.circleDelay,
                           a.explosionLock});
}
