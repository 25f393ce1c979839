// Shared set-up of the benchmarks: the library without a display, round 2
// played by the scripted player up to its busiest moment, and crowds of
// mixed units made through the factory.
#ifndef VORK_BENCH_BENCHKIT_H
#define VORK_BENCH_BENCHKIT_H

#include <allegro.h>

#include <chrono>
#include <memory>

#include "battle/battleMain.h"
#include "battle/battleView.h"
#include "content/loader.h"
#include "shell/dataObj.h"
#include "shell/gameAssets.h"
#include "units/battleWorld.h"
#include "units/logicRate.h"
#include "units/unitList.h"
#include "scriptedInput.h"

class campaignPlayer;

namespace benchKit {

// Everything of a logic frame shares this.
const double frameBudgetMs = 1000.0 / logicRate;

// Starts the library once, without a display, and picks the colour depth
// for pictures loaded from now on.
void startLibrary(int depth);

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Round 2 as a new game reaches it, played pass by pass by the scripted
// player of the campaign tests, with the game's random numbers seeded the
// same way every time. A pass does to the units what the battle pass does
// (adopt activities while drawing, cull, poll input, one logic frame, cull)
// without drawing into the buffers, so the logic can be timed alone.
class roundTwo {
public:
    // Resolution of the battle screen; pictures come at the current colour depth.
    roundTwo(int resX = 640, int resY = 480);
    ~roundTwo();

    // Starts the round again from its first frame.
    void begin();
    // One pass; returns the seconds spent in its logic frame.
    double pass();
    // The frame at which the most units are alive (found once, by playing).
    int peakFrame();
    int peakUnits() { return peakCount; }
    // Plays from the start up to (not including) the given frame.
    void playTo(int frame);

    battleMain& battle() { return game; }
    battleView& view() { return *picture; }
    dataObj& data() { return settings; }
    DATAFILE* pictures() { return assets.pictures(); }
    unitList& units() { return *game.getUnitList(); }

private:
    gameAssets assets;
    dataObj settings;
    scriptedInput script;
    battleMain game;
    std::unique_ptr<battleView> picture;
    std::unique_ptr<campaignPlayer> player;
    int peak = -1;
    int peakCount = 0;
};

// A crowd for the large benchmarks, made through the factory from creation
// requests: Rizidi with its aim marker and three circling projectiles, and
// at random places Vuzu (now and then a SupaVuzu), Dod Izaz, juice boxes
// and shots flying every way.
class crowd {
public:
    crowd(DATAFILE* pictures, int count, int arenaSide, unsigned seed);
    unitList& units() { return list; }
    void frame() { list.runFrame(&world); }
    // What a battle pass does around the logic frame: activities adopted, the finished culled.
    void tidy();

private:
    battleWorld world;
    loader factory;
    unitList list;
};

// The picture datafile built beside the benchmarks (build/picData.dat).
DATAFILE* loadPictures();

}  // namespace benchKit

#endif
