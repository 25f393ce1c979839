#ifndef VORK_HELP_HOWTOPLAY_H
#define VORK_HELP_HOWTOPLAY_H

#include <allegro.h>

#include <string>
#include <vector>

#include "input/inputObj.h"
#include "input/padBindings.h"

// The how-to-play page: the controls as the player has bound them (keys,
// mouse and pad), what HP buys and what gives it back, what the HP bar's
// colours and marks mean, every status icon by name and the enemies, one
// line each. It is laid out
// for the screen it is drawn on, in as many columns and as large as fits.
class howToPlay {
public:
    // The key that opens the page and closes it again.
    static const int openKey = inputObj::helpKey;

    // How a key code is named to the player.
    typedef const char* (*keyNamer)(int code);
    // How a pad input is named to the player.
    typedef std::string (*padNamer)(const padSource& s);
    // The pad's bindings and their names: given both, the controls end in a
    // paragraph on the pad (whether one is plugged in or not, so the page
    // tells how before one is).
    // (No member initializers: a default argument below makes one, and
    // padView() is all null.)
    struct padView {
        const padBindings* bindings;
        padNamer nameOf;
    };

    // One thing on the page: a line of text in the library's font made
    // `scale` times larger, a picture of the datafile, or a swatch of colour,
    // in the box (x, y, w, h) of the page.
    struct item {
        enum kind { text, picture, swatch } what;
        int x, y, w, h;
        std::string words;  // text
        int colour;         // text and swatch, as makecol gives it
        int scale;          // text
        int pictureId;      // picture
    };
    // The page laid out for a w x h screen. `fits` is false when even the
    // smallest layout runs off the page (what fits is still there).
    struct layout {
        // The size laid out for: the screen's, or a larger one shrunk onto
        // a screen too small for the page.
        int width = 0, height = 0;
        std::vector<item> items;
        int columns = 0;
        int scale = 0;
        bool fits = false;
        int background = 0;
    };

    // The line that tells where the page is: "F1: how to play".
    static std::string hint(keyNamer nameOf);

    // Lays the page out. keyMap holds the key code of each action slot.
    static layout arrange(int w, int h, const std::vector<int>& keyMap, keyNamer nameOf,
                          const padView& pad = padView());
    // Draws the page over all of `page`, pictures from the picture datafile
    // (a missing one is left out).
    static void draw(BITMAP* page, const std::vector<int>& keyMap, DATAFILE* pictures, keyNamer nameOf,
                     const padView& pad = padView());

private:
    static void drawItems(BITMAP* page, const layout& l, DATAFILE* pictures);
};

#endif
