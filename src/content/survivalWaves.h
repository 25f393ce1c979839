#ifndef VORK_CONTENT_SURVIVALWAVES_H
#define VORK_CONTENT_SURVIVALWAVES_H

#include <allegro.h>

#include <vector>

class unitList;
class battleWorld;
class videoSettings;
class loader;

// One kind of unit in a wave: how many, and the arguments of its init.
struct waveGroup {
    int type;
    int count;
    int initArg1, initArg2, initArg3;
};

// The Survival campaign: Rizidi alone in a large arena, and waves of enemies
// without end, each larger and quicker than the one before. Waves count from
// 1; wave n begins at a fixed logic frame of the run and sends its units
// from random border points, spread over the first part of the wave.
class survivalWaves {
public:
    // The logic frame of the run at which wave n (1 or more) begins.
    static int startFrame(int wave);
    // Logic frames from the start of wave n to the start of the next.
    static int length(int wave);
    // The wave under way at a logic frame of the run; 0 before the first.
    static int waveAt(int frame);
    // The wave that begins at exactly this frame, or 0.
    static int waveStartingAt(int frame);

    // What wave n sends, group by group.
    static std::vector<waveGroup> groups(int wave);
    // Units that wave n sends, all groups together.
    static int unitCount(int wave);
    // Creation delay of unit i of a group of `count` units, from the wave's start.
    static int delayOf(int wave, int i, int count);

    // Sets up the run: the arena with its floor, size, layout and hue, the
    // battle text, no title picture, and Rizidi queued in the middle.
    static void loadArena(battleWorld* world, videoSettings* video, DATAFILE* datafile, unitList* units,
                          BITMAP*& titlePic, char* description);
    // Queues every unit of wave n at random border points of the world's arena.
    static void queueWave(int wave, unitList* units, battleWorld* world, loader& placer);

    // The arena of a run, in pixels.
    static constexpr int arenaWidth = 800;
    static constexpr int arenaHeight = 600;
};

#endif
