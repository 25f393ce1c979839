#ifndef VORK_KINDS_KINDATTACKS_H
#define VORK_KINDS_KINDATTACKS_H

// What a player character's attacks cost in HP and how long each holds the
// next ones back, in logic frames. The kind table gives every kind one; a
// kind without attacks has them all 0.
struct kindAttacks {
    int shotPrice;
    int circlePrice;     // each circling projectile
    int explosionPrice;
    int maxCircles;      // circling at once
    int shotDelay;       // frames between shots while the button is held
    int circleDelay;     // per projectile bought, before the next shot or projectile
    int explosionLock;   // frames of no attacks, no moving and no turning
};

#endif
