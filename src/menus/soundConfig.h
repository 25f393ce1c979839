#ifndef VORK_MENUS_SOUNDCONFIG_H
#define VORK_MENUS_SOUNDCONFIG_H

#include <allegro.h>

class dataObj;

// The Sound dialog, opened by the main menu's "Sound" button: one slider for
// the effects and one for the music, and the check box "Sound muted (M)",
// each applied at once; below them, under "Accessibility", the game speed
// (taken when the next game starts). "Main Menu" saves them with the other settings.
class soundConfig {
public:
    // Main menu button callback; runs the dialog and returns D_O_K.
    static int open();
    // Shows the settings' volumes on the sliders.
    static void takeSettings(dataObj* d);
    // Slider callbacks: store the volume, show it and let it be heard.
    static int effectsMoved(void* dp3, int d2);
    static int musicMoved(void* dp3, int d2);
    // The check box: stores the mute and applies it.
    static void setMuted(bool muted);
};

extern DIALOG soundConfigDialog[];

const int soundMainMenuRow = 10;
const int soundEffectsSliderRow = 4;
const int soundEffectsTextRow = 5;
const int soundMusicSliderRow = 7;
const int soundMusicTextRow = 8;
const int soundMutedRow = 9;
const int soundAccessFrameRow = 11;
const int soundSpeedFirstRow = 14;  // the game speeds' buttons, fastest first

#endif
