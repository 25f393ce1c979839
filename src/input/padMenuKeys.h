#ifndef VORK_INPUT_PADMENUKEYS_H
#define VORK_INPUT_PADMENUKEYS_H

#include <cstdint>
#include <vector>

class padBindings;

// The pad in the menus, as the keys the library's dialogs already know: the
// directions as arrow keys (repeated while held, as a held key repeats), A
// as Enter, B as Esc. Start presses the dialog's usual choice, which only
// the dialog knows, so it is reported apart.
class padMenuKeys {
public:
    // The menu's buttons of an Xbox-style pad.
    enum { buttonA = 0, buttonB = 1, buttonStart = 7 };
    // What the pad holds, as bits.
    enum { up = 1, down = 2, left = 4, right = 8, press = 16, back = 32, start = 64 };
    // A key for the dialogs: the library's scan code and character.
    struct key {
        int scancode, ascii;
        bool operator==(const key& o) const { return scancode == o.scancode && ascii == o.ascii; }
    };

    // The levels at `nowMs` (a steady clock in milliseconds): the keys to
    // give now, and in `startPressed` whether Start went down.
    std::vector<key> step(unsigned levels, long nowMs, bool& startPressed);
    // A dialog opens: what is held now was pressed for something else.
    void startFrom(unsigned levels) { held = levels; }

    // The pad's levels now, polled through the bindings' directions.
    static unsigned poll(const padBindings& bindings);
    // One idle pass of a dialog: polls the pad and gives its keys to the
    // library's keyboard buffer; true when Start went down.
    static bool pump(const padBindings& bindings);
    // A dialog opens.
    static void open(const padBindings& bindings);

private:
    unsigned held = 0;
    long repeatAt = 0;  // when a held direction gives its key again
};

#endif
