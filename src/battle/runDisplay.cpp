/*
 * Draws a Survival run's words in the library's built-in font. statusText formats the one-line
 * status that drawStatus prints. drawTitle makes large titles by writing the text into a scratch
 * bitmap and stretching it, and the wave title and game-over screen build on it. The game-over
 * screen adds the summary and the restart key's name.
 */
#include "battle/runDisplay.h"

#include <cstdio>

#include "scores/scoreTable.h"

namespace {

const int titleScale = 3;
const int lineGap = 6;

int titleColour() { return makecol(255, 220, 64); }
int shadowColour() { return makecol(0, 0, 0); }
int textColour() { return makecol(230, 230, 230); }

}  // namespace

std::string runDisplay::statusText(int wave, int seconds, int kills) {
    char text[64];
    std::snprintf(text, sizeof text, "Wave %d   %s   %d kills", wave, scoreTable::formatTime(seconds).c_str(), kills);
    return text;
}

void runDisplay::drawStatus(BITMAP* dest, int x, int y, int wave, int seconds, int kills) {
    if (!dest) return;
    textout_ex(dest, font, statusText(wave, seconds, kills).c_str(), x, y, makecol(128, 128, 128), -1);
}

void runDisplay::drawTitle(BITMAP* dest, const char* text, int centreX, int y, int scale) {
    // A missing destination, null or empty text, or a scale under 1 draws nothing; the scratch
    // bitmap has the unscaled text's size.
    if (!dest || !text || !*text || scale < 1) return;
    const int w = text_length(font, text), h = text_height(font);
    BITMAP* words = create_bitmap(w, h);
    if (!words) return;
    // Drawn once in black a little below and right as a shadow, then in colour.
    const int colours[] = {shadowColour(), titleColour()};
    for (int pass = 0; pass < 2; ++pass) {
        // Clearing to the mask colour on each pass leaves the pixels around the letters
        // transparent for stretch_sprite.
        clear_to_color(words, bitmap_mask_color(words));
        textout_ex(words, font, text, 0, 0, colours[pass], -1);
        // The shadow's offset grows with the scale: at scale 3 it is 3 / 2 + 1 = 2 pixels right
        // and down.
        const int offset = pass == 0 ? scale / 2 + 1 : 0;
        // The left edge is centreX less half the scaled width, so 40-pixel text at scale 3 starts
        // 60 pixels left of the centre.
        stretch_sprite(dest, words, centreX - w * scale / 2 + offset, y + offset, w * scale, h * scale);
    }
    destroy_bitmap(words);
}

void runDisplay::drawWaveTitle(BITMAP* dest, int wave, int framesIntoWave, int resX, int resY) {
    // A wave of 0 or below keeps SURVIVAL up with no limit; a real wave shows its title only for
    // its first titleFrames passes.
    if (wave > 0 && framesIntoWave >= titleFrames) return;
    char text[32];
    if (wave <= 0)
        std::snprintf(text, sizeof text, "SURVIVAL");
    else
        std::snprintf(text, sizeof text, "WAVE %d", wave);
    drawTitle(dest, text, resX / 2, resY / 3, titleScale);
}

void runDisplay::drawGameOver(BITMAP* dest, int wave, int seconds, int kills, int restartKey, int resX, int resY) {
    if (!dest) return;
    const int h = text_height(font);
    int y = resY / 8;
    drawTitle(dest, "GAME OVER", resX / 2, y, titleScale);
    y += h * titleScale + lineGap;
    char summary[96];
    std::snprintf(summary, sizeof summary, "Wave %d - %s survived - %d kills", wave,
                  scoreTable::formatTime(seconds).c_str(), kills);
    textout_centre_ex(dest, font, summary, resX / 2, y, textColour(), shadowColour());
    // The library names keys only while it runs a keyboard driver.
    const char* keyText = keyboard_driver && restartKey > 0 && restartKey < KEY_MAX ? scancode_to_name(restartKey) : nullptr;
    char hint[64];
    // With no name for the key, generic words are shown instead.
    std::snprintf(hint, sizeof hint, "%s: another run", keyText ? keyText : "Restart key");
    textout_centre_ex(dest, font, hint, resX / 2, y + h + lineGap, textColour(), shadowColour());
}
