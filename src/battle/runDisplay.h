#ifndef VORK_BATTLE_RUNDISPLAY_H
#define VORK_BATTLE_RUNDISPLAY_H

#include <allegro.h>

#include <string>

// The words a Survival run shows on the battle screen: the wave, the time
// survived and the kills beside the round timer, a large title that
// announces each wave, and the summary when the run is over.
class runDisplay {
public:
    // Passes (at the logic rate) that a wave's title stays up.
    static constexpr int titleFrames = 60;

    // "Wave 3   1:25   12 kills": the words beside the round timer.
    static std::string statusText(int wave, int seconds, int kills);
    // Those words in the library's font, from (x, y).
    static void drawStatus(BITMAP* dest, int x, int y, int wave, int seconds, int kills);
    // A title in the library's font made `scale` times larger, centred on x.
    static void drawTitle(BITMAP* dest, const char* text, int centreX, int y, int scale);
    // The run's title while the wave is new; "SURVIVAL" before the first.
    static void drawWaveTitle(BITMAP* dest, int wave, int framesIntoWave, int resX, int resY);
    // "GAME OVER", what the run achieved and the key that starts another.
    static void drawGameOver(BITMAP* dest, int wave, int seconds, int kills, int restartKey, int resX, int resY);
};

#endif
