#ifndef VORK_BATTLE_BATTLEVIEW_H
#define VORK_BATTLE_BATTLEVIEW_H

#include <allegro.h>

class battleMain;
class dataObj;
class playerUnit;

// The battle's picture: the screen buffer, the arena buffer and the
// battle's own pictures (round won and lost, the status icons, the stun
// mark). Each pass with a logic frame it draws the battle as it stands: the
// arena with its units, the cursor, the HP bar, the round timer and words,
// the status icons, the titles and the pause. It reads the battle and
// changes nothing in it.
class battleView {
public:
    // Draws `state` with pictures from `pictures` (borrowed); the view
    // sets itself as the battle's picture and leaves it on destruction.
    battleView(battleMain& state, DATAFILE* pictures);
    ~battleView();
    battleView(const battleView&) = delete;
    battleView& operator=(const battleView&) = delete;

    // A new game: the palette, and a screen buffer the size of the screen in
    // use (without a graphics mode, the configured size).
    void gameBegins();
    // The frame the last pass drew; the arena buffer matches the arena.
    BITMAP* getBuffer() { return buffer; }
    BITMAP* getArenaBuffer();

    // The whole frame into the buffers, and the how-to-play page over it.
    void drawFrame();
    void drawHelpPage();

    void draw(BITMAP* screenBuf, BITMAP* arenaBuf);
    void drawBackground(BITMAP* screenBuf, BITMAP* arenaBuf);
    void drawUnits(BITMAP* arenaBuf);
    void drawCursor(BITMAP* screenBuf);
    void drawDisplay(BITMAP* screenBuf);
    // The bar for `player` (its HP, colour, price marks and number); empty without one.
    void drawHPBar(BITMAP* screenBuf, playerUnit* player);
    void drawTimerBar(BITMAP* screenBuf, int ticks);
    void drawStatus(BITMAP* screenBuf, playerUnit* player);
    void drawMuteNotice(BITMAP* screenBuf);
    void drawPaused(BITMAP* screenBuf);
    // "F1: how to play", centred at height y.
    void drawHelpHint(BITMAP* screenBuf, int y);

private:
    // The mode's titles over the arena (Survival's waves and game over).
    void drawRunTitles(BITMAP* screenBuf);
    BITMAP* phasePicture() const;
    dataObj& settings() const;

    battleMain& state;  // read only; the view sets and clears itself as its picture
    DATAFILE* pictures;
    BITMAP* buffer = nullptr;
    BITMAP* arenaBuffer = nullptr;
    BITMAP* winPic;
    BITMAP* losePic;
    BITMAP* timerPic;
    BITMAP* hpPic;
    BITMAP* overlayPic;
    BITMAP* invicPic;
    BITMAP* stunPic;
    BITMAP* hastePic;
    BITMAP* slowPic;
    BITMAP* noJuicePic;
    BITMAP* juiceBoostPic;
    BITMAP* weakPic;
    int muteNotice = 0;   // drawn frames the sound's on/off notice still shows
    int mutesSeen;        // the battle's mute count when the notice last came up
};

#endif
