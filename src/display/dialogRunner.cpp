#include "display/dialogRunner.h"

#include "display/gameScreen.h"
#include "display/presenter.h"
#include "input/closeButton.h"

namespace {

// Between two steps of a dialog: the GUI reads the mouse and keys anew in each.
const int restMs = 2;

// The library's message box, row by row: its frame, three lines, two buttons
// and the row that gives the time away.
enum { alertFrame, alertLine1, alertLine2, alertLine3, alertButton1, alertButton2, alertYield, alertRows };

// The library's rows for message boxes, which a game may replace.
DIALOG_PROC orDefault(DIALOG_PROC chosen, DIALOG_PROC standard) { return chosen ? chosen : standard; }

void* text(const char* s) { return const_cast<char*>(s ? s : ""); }

int textWidth(const char* s) { return s ? text_length(font, s) : 0; }

// A button's text without its shortcut marks, as wide as the GUI draws it.
int buttonWidth(const char* s) { return s ? gui_strlen(s) : 0; }

// The library's message box layout: the widest of the lines and the buttons,
// each button three spaces wider than its text and centred in its share of
// the width, two spaces of margin on each side; lines one text row apart, the
// buttons two rows tall below them.
void layAlert(DIALOG* d, const char* lines[3], const char* buttons[2]) {
    const int space = text_length(font, " ");
    const int row = text_height(font);
    const int count = buttons[1] ? 2 : 1;
    int width = 0;
    for (int i = 0; i < 3; ++i)
        if (textWidth(lines[i]) > width) width = textWidth(lines[i]);
    int slot = buttonWidth(buttons[0]);
    if (buttonWidth(buttons[1]) > slot) slot = buttonWidth(buttons[1]);
    slot += space * 3;
    if (slot * count > width) width = slot * count;
    width += space * 4;

    d[alertFrame].w = width;
    d[alertFrame].h = row * 6 + 16;
    for (int i = 0; i < 3; ++i) {
        DIALOG& line = d[alertLine1 + i];
        line.x = width / 2;
        line.y = row * (i + 1);
        line.h = row;
        line.dp = text(lines[i]);
    }
    for (int i = 0; i < count; ++i) {
        DIALOG& button = d[alertButton1 + i];
        button.x = width * (2 * i + 1) / (2 * count) - slot / 2;
        button.y = row * 5;
        button.w = slot;
        button.h = row * 2;
        button.dp = text(buttons[i]);
        button.flags &= ~D_HIDDEN;
    }
    // A missing second button stays hidden in the corner, out of the centring's way.
    if (count < 2) d[alertButton2].flags |= D_HIDDEN;
}

}  // namespace

void dialogRunner::centreOn(DIALOG* dialog, int w, int h) {
    if (!dialog || !dialog->proc) return;
    int minX = dialog->x, minY = dialog->y, maxX = dialog->x + dialog->w, maxY = dialog->y + dialog->h;
    for (DIALOG* d = dialog; d->proc; ++d) {
        if (d->x < minX) minX = d->x;
        if (d->y < minY) minY = d->y;
        if (d->x + d->w > maxX) maxX = d->x + d->w;
        if (d->y + d->h > maxY) maxY = d->y + d->h;
    }
    const int dx = (w - (maxX - minX)) / 2 - minX;
    const int dy = (h - (maxY - minY)) / 2 - minY;
    for (DIALOG* d = dialog; d->proc; ++d) {
        d->x += dx;
        d->y += dy;
    }
}

void dialogRunner::centre(DIALOG* dialog) {
    if (!dialog) return;
    if (BITMAP* canvas = gui_get_screen())
        centreOn(dialog, canvas->w, canvas->h);
    else
        centre_dialog(dialog);
}

int dialogRunner::run(DIALOG* dialog, int focus) {
    DIALOG_PLAYER* player = init_dialog(dialog, focus);
    if (!player) return -1;
    // The first step draws the dialog, which shows at once.
    bool running = update_dialog(player);
    presenter::present(true);
    while (running) {
        rest(restMs);
        running = update_dialog(player);
        // A new screen shows the whole dialog again.
        if (gameScreen::serveToggleKeys()) {
            int obj = 0;
            dialog_message(dialog, MSG_DRAW, 0, &obj);
        }
        presenter::presentSoon();
    }
    const int closedBy = shutdown_dialog(player);
    presenter::present(true);
    return closedBy;
}

int dialogRunner::popup(DIALOG* dialog, int focus) {
    BITMAP* canvas = presenter::canvas();
    const DIALOG& frame = dialog[0];
    BITMAP* under = canvas ? create_bitmap(frame.w + 1, frame.h + 1) : nullptr;
    if (under) blit(canvas, under, frame.x, frame.y, 0, 0, under->w, under->h);
    const int closedBy = run(dialog, focus);
    if (under) {
        blit(under, canvas, 0, 0, frame.x, frame.y, under->w, under->h);
        destroy_bitmap(under);
        presenter::present(true);
    }
    return closedBy;
}

int dialogRunner::alert(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2, int c1,
                        int c2) {
    const DIALOG_PROC frame = orDefault(gui_shadow_box_proc, d_shadow_box_proc);
    const DIALOG_PROC line = orDefault(gui_ctext_proc, d_ctext_proc);
    const DIALOG_PROC button = orDefault(gui_button_proc, d_button_proc);
    DIALOG d[alertRows + 1] = {
        // proc, x, y, w, h, fg, bg, key, flags, d1, d2, dp, dp2, dp3
        {frame, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
        {line, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
        {line, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
        {line, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
        {button, 0, 0, 0, 0, 0, 0, c1, D_EXIT, 0, 0, nullptr, nullptr, nullptr},
        {button, 0, 0, 0, 0, 0, 0, c2, D_EXIT, 0, 0, nullptr, nullptr, nullptr},
        {d_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
        {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    };
    const char* lines[3] = {s1, s2, s3};
    const char* buttons[2] = {b1, b2};
    layAlert(d, lines, buttons);
    centre(d);
    set_dialog_color(d, gui_fg_color, gui_bg_color);
    for (int i = alertLine1; i <= alertLine3; ++i) d[i].bg = -1;

    clear_keybuf();
    // A button still held from the click that asked must not answer.
    while (gui_mouse_b() && !closeButton::pressed()) rest(restMs);
    const int closedBy = popup(d, alertButton1);
    if (closedBy == alertButton1) return 1;
    if (closedBy == alertButton2) return 2;
    return 0;
}
