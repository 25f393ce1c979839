/*
 * Runs the Sound dialog and keeps its widgets and the settings in step. takeSettings copies the
 * active settings into the slider positions, number texts, mute box and speed buttons before
 * runDialog shows them. From then on the widget procs and slider callbacks write each change
 * straight back to the settings and, for volume and mute, to the current event sink. The texts the
 * dialog shows live in this file's buffers, which the rows point to, so a number changes on screen
 * when its buffer is rewritten and its row redrawn.
 */
#include "menus/soundConfig.h"

#include <cstdio>

#include "events/eventSink.h"
#include "menus/config.h"
#include "menus/menuState.h"
#include "shell/dataObj.h"
#include "shell/gameSpeed.h"

namespace {

// The texts shown by soundEffectsTextRow and soundMusicTextRow; they are rewritten in place, never
// replaced, since the dialog keeps their addresses.
char effectsText[16] = "";
char musicText[16] = "";
// The game speeds' labels, "100 %" and so on, fastest first.
char speedTexts[gameSpeed::count][16] = {};

// DIALOG keeps dp as void*, so a literal label must drop its const to fit.
void* text(const char* s) { return const_cast<char*>(s); }
// Turns a function pointer into the void* that dp2 or dp3 holds; Allegro's slider proc calls its
// dp2 back with the slider's value as d2.
template <typename F>
void* callback(F* f) {
    return reinterpret_cast<void*>(f);
}

// Pads so that 7 shows as " 7" and 100 as "100". The redraw is skipped when there is no screen
// yet; otherwise MSG_DRAW goes to the row itself.
void showNumber(char* out, size_t size, int row, int value) {
    // The blank keeps shorter numbers as wide as 100.
    std::snprintf(out, size, value <= 99 ? " %d" : "%d", value);
    if (!screen) return;
    int obj = 0;
    dialog_message(&soundConfigDialog[row], MSG_DRAW, 0, &obj);
}

// "Sound muted (M)": a check box over the same state as M in a battle.
int muteCheckProc(int msg, DIALOG* d, int c) {
    // setMuted runs only when the default proc actually flipped the selection, so draw and other
    // messages leave the mute alone.
    const int was = d->flags & D_SELECTED;
    const int result = d_check_proc(msg, d, c);
    if ((d->flags & D_SELECTED) != was) soundConfig::setMuted((d->flags & D_SELECTED) != 0);
    return result;
}

// A game speed: one of a group of radio buttons, fastest first from
// soundSpeedFirstRow; the one chosen is the settings' speed at once.
int speedRadioProc(int msg, DIALOG* d, int c) {
    // The button's index is its distance from the first speed row: the third button, row 16, gives
    // index 2 and gameSpeed::at(2). The speed is stored only on a click or key that leaves it
    // selected, not on the draw messages at dialog start.
    const int result = d_radio_proc(msg, d, c);
    if ((d->flags & D_SELECTED) && (msg == MSG_CLICK || msg == MSG_KEY))
        if (dataObj* settings = activeMenus().settings)
            settings->setGameSpeed(gameSpeed::at(static_cast<int>(d - &soundConfigDialog[soundSpeedFirstRow])));
    return result;
}

// Both stored volumes are sent together, so moving one slider re-applies the other unchanged;
// without settings nothing is sent.
void applyVolumes() {
    if (dataObj* settings = activeMenus().settings)
        eventSink::current().setVolumes(settings->getSoundVolume(), settings->getMusicVolume());
}

}  // namespace

// Rows are addressed by the constants in soundConfig.h (sliders 4 and 7, their numbers 5 and 8,
// mute 9, Main Menu 10, speeds from 14), so inserting or moving a row means updating those. A
// slider's d1 is its maximum and d2 its position; the null-proc row ends the table.
DIALOG soundConfigDialog[] = {
    // proc, x, y, w, h, fg, bg, key, flags, d1, d2, dp, dp2, dp3
    {d_clear_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_box_proc, 0, 0, 300, 110, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_text_proc, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, text("Sound"), nullptr, nullptr},
    {d_text_proc, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, text("Effects"), nullptr, nullptr},
    {d_slider_proc, 80, 25, 160, 20, 0, 0, 0, 0, maxVolume, defaultSoundVolume, nullptr,
     callback(soundConfig::effectsMoved), nullptr},
    {d_rtext_proc, 290, 30, 0, 0, 0, 0, 0, 0, 0, 0, effectsText, nullptr, nullptr},
    {d_text_proc, 10, 65, 0, 0, 0, 0, 0, 0, 0, 0, text("Music"), nullptr, nullptr},
    {d_slider_proc, 80, 60, 160, 20, 0, 0, 0, 0, maxVolume, defaultMusicVolume, nullptr,
     callback(soundConfig::musicMoved), nullptr},
    {d_rtext_proc, 290, 65, 0, 0, 0, 0, 0, 0, 0, 0, musicText, nullptr, nullptr},
    {muteCheckProc, 10, 90, 200, 12, 0, 0, 0, 0, 1, 0, text("Sound muted (M)"), nullptr, nullptr},
    {my_button_proc, 50, 185, 200, 20, 0, 0, 0, D_EXIT, 0, 0, text("Main Menu"), nullptr, callback(gfxToMain)},
    {d_box_proc, 0, 115, 300, 60, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_text_proc, 5, 120, 0, 0, 0, 0, 0, 0, 0, 0, text("Accessibility"), nullptr, nullptr},
    {d_text_proc, 10, 150, 0, 0, 0, 0, 0, 0, 0, 0, text("Game speed"), nullptr, nullptr},
    // Round radio buttons (d2 0) of group 1 (d1).
    {speedRadioProc, 100, 148, 60, 12, 0, 0, 0, 0, 1, 0, speedTexts[0], nullptr, nullptr},
    {speedRadioProc, 165, 148, 60, 12, 0, 0, 0, 0, 1, 0, speedTexts[1], nullptr, nullptr},
    {speedRadioProc, 230, 148, 60, 12, 0, 0, 0, 0, 1, 0, speedTexts[2], nullptr, nullptr},
    {close_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

// takeSettings runs first so the dialog opens on the stored values rather than on whatever the
// widgets held last time. D_O_K is returned whichever row closed the dialog.
int soundConfig::open() {
    takeSettings(activeMenus().settings);
    set_dialog_color(soundConfigDialog, gui_fg_color, gui_bg_color);
    const int exitRow = runDialog(soundConfigDialog, soundMainMenuRow);
    backToMainMenu(exitRow, soundMainMenuRow);
    redrawMainMenu();
    return D_O_K;
}

void soundConfig::takeSettings(dataObj* d) {
    // With no settings the defaults are shown, the mute box is cleared and the full speed is
    // chosen.
    const int effects = d ? d->getSoundVolume() : defaultSoundVolume;
    const int music = d ? d->getMusicVolume() : defaultMusicVolume;
    soundConfigDialog[soundEffectsSliderRow].d2 = effects;
    soundConfigDialog[soundMusicSliderRow].d2 = music;
    // Same padding as showNumber but without a redraw, since from open the dialog is not on screen
    // yet.
    std::snprintf(effectsText, sizeof effectsText, effects <= 99 ? " %d" : "%d", effects);
    std::snprintf(musicText, sizeof musicText, music <= 99 ? " %d" : "%d", music);
    DIALOG& mute = soundConfigDialog[soundMutedRow];
    mute.flags = d && d->getSoundMuted() ? mute.flags | D_SELECTED : mute.flags & ~D_SELECTED;
    const int speed = d ? d->getGameSpeed() : gameSpeed::full;
    for (int i = 0; i < gameSpeed::count; ++i) {
        // Labels are rebuilt each time, so a speed of 50 gives "50 %". A stored speed that matches
        // no button leaves all of them unselected.
        std::snprintf(speedTexts[i], sizeof speedTexts[i], "%d %%", gameSpeed::at(i));
        DIALOG& choice = soundConfigDialog[soundSpeedFirstRow + i];
        choice.flags = gameSpeed::at(i) == speed ? choice.flags | D_SELECTED : choice.flags & ~D_SELECTED;
    }
}

void soundConfig::setMuted(bool muted) {
    if (dataObj* settings = activeMenus().settings) settings->setSoundMuted(muted);
    eventSink::current().setMuted(muted);
}

int soundConfig::effectsMoved(void*, int d2) {
    showNumber(effectsText, sizeof effectsText, soundEffectsTextRow, d2);
    if (dataObj* settings = activeMenus().settings) settings->setSoundVolume(d2);
    applyVolumes();
    eventSink::current().report(evMenuButton);  // a sample of the new loudness
    return D_O_K;
}

// Unlike the effects slider, no sample event is reported here.
int soundConfig::musicMoved(void*, int d2) {
    showNumber(musicText, sizeof musicText, soundMusicTextRow, d2);
    if (dataObj* settings = activeMenus().settings) settings->setMusicVolume(d2);
    applyVolumes();
    return D_O_K;
}
