#ifndef VORK_INPUT_KEYTAPS_H
#define VORK_INPUT_KEYTAPS_H

#include <allegro.h>

// Keys that went down since the last look, for keys outside a battle's
// snapshot (the battle's M and F1, the replay viewer's pause, speed and
// leave keys). Each key keeps its own state, so every key asked about is
// asked every time.
class keyTaps {
public:
    bool tapped(int code);

private:
    bool seen[KEY_MAX] = {};
};

#endif
