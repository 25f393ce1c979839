#ifndef VORK_UNITS_ARENA_H
#define VORK_UNITS_ARENA_H

#include <allegro.h>

// The walled play field: its size in arena pixels, its floor picture
// (owned by the datafile, never by the arena) and the knockback speed cap.
class arena {
public:
    arena();
    ~arena();

    int getArenaSizeX() { return arenaSizeX; }
    int getArenaSizeY() { return arenaSizeY; }
    void setArenaSize(int x, int y);

    BITMAP* getArenaPic() { return arenaPic; }
    void setArenaPic(BITMAP* pic) { arenaPic = pic; }

    int& getKnockbackCap() { return knockbackCap; }
    void setKnockbackCap(int& cap) { knockbackCap = cap; }

private:
    int arenaSizeX;
    int arenaSizeY;
    BITMAP* arenaPic;
    int knockbackCap;  // fixed, pixels per logic frame
};

#endif
