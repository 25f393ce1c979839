#ifndef VORK_DISPLAY_DIALOGRUNNER_H
#define VORK_DISPLAY_DIALOGRUNNER_H

#include <allegro.h>

// Runs the library's dialogs on the canvas: the library's own loop
// (do_dialog, alert) would never show the canvas, so this one shows it after
// every step, rests between steps, and switches to and from the full screen
// on F11 or Alt+Enter.
class dialogRunner {
public:
    // Moves a dialog's rows so that their bounding box is centred on a w x h
    // picture, as the library's centre_dialog does for the screen in use; the
    // window tests' geometry helper centres with it on a screen it does not have.
    static void centreOn(DIALOG* dialog, int w, int h);
    // Like centre_dialog, but on the canvas rather than the screen: the
    // middle of the game's picture (without a canvas, of the screen).
    static void centre(DIALOG* dialog);
    // Like do_dialog: runs until a row closes the dialog; returns that row,
    // -1 for Esc.
    static int run(DIALOG* dialog, int focus);
    // Like popup_dialog: what the dialog covered comes back afterwards.
    static int popup(DIALOG* dialog, int focus);
    // Like the library's alert: up to three centred lines and one or two
    // buttons with their shortcut keys; 1 or 2 for the button chosen, 0 when
    // the window's close button ended it.
    static int alert(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2, int c1,
                     int c2);
};

#endif
