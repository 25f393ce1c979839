/*
 * Builds the help page from the live key and gamepad bindings, Rizidi's attack prices and HP bar
 * colours, and the status and enemy pictures, then lays it out and draws it. content gathers
 * sections of rows; placer turns them into positioned text, picture and swatch items for one scale
 * and column count, and marks the layout as not fitting when a section overflows or an item leaves
 * the page. arrange tries scales from the largest down and, at each scale, one to three columns,
 * taking the first layout that fits; failing that it lays out a larger page that draw then shrinks
 * onto the real one. drawItems paints any layout's items in order over its background.
 */
#include "help/howToPlay.h"

#include <algorithm>
#include <cstdio>

#include "content/kindTable.h"
#include "input/inputObj.h"
#include "kinds/rizidiUnit.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "units/unitTypes.h"

namespace {

// One line of a section: an optional picture or colour swatch at its left,
// a label and the words that explain it, wrapped to the column.
struct row {
    // Below zero means no picture: placeRow draws a picture only for an id of 0 or more.
    int pictureId = -1;
    // Set only by swatchRow; colour is then the fill of a box before the label.
    bool swatch = false;
    int colour = 0;
    std::string label;
    std::string words;
};
struct section {
    std::string heading;
    std::vector<row> rows;
};

// Sizes of the page at scale 1, in pixels; everything grows with the scale.
const int designWidth = 640, designHeight = 480;  // the page at scale 1 is made for this screen
// Space kept at the page's edges, above the title and below the footer, times the scale.
const int margin = 12;
const int gutter = 16;         // between columns
const int lineGap = 4;         // below every line of text
const int rowGap = 3;          // below every row
const int sectionGap = 10;     // below every section
const int labelChars = 15;     // the controls' key column, in characters
const int pictureGap = 6;      // between a picture and its words
// The title's letters are this many times the page's scale.
const int titleScale = 3;
// arrange tries 1 to this many columns at each scale.
const int mostColumns = 3;
const int largestShrunk = 2;   // a page that fits no screen is drawn shrunk from at most twice its size

// Functions rather than constants: makecol answers for the colour depth set when it is called, so
// colours are taken at layout time.
int background() { return makecol(20, 16, 36); }
int titleColour() { return makecol(255, 220, 64); }
int labelColour() { return makecol(255, 255, 255); }
int wordsColour() { return makecol(200, 200, 200); }
int footColour() { return makecol(150, 150, 150); }
int frameColour() { return makecol(128, 128, 128); }

// Formats one or two ints into a 160-byte buffer; longer text is cut off, and a pattern may ignore
// b.
std::string format(const char* pattern, int a, int b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}
// Zero or less reads "free"; 5 reads "5 HP".
std::string price(int hp) { return hp > 0 ? format("%d HP", hp) : "free"; }

// A row of label and words with neither picture nor swatch.
row keyRow(const std::string& label, const std::string& words) {
    row r;
    r.label = label;
    r.words = words;
    return r;
}
row pictureRow(int pictureId, const std::string& label, const std::string& words) {
    row r = keyRow(label, words);
    r.pictureId = pictureId;
    return r;
}
row swatchRow(int colour, const std::string& label, const std::string& words) {
    row r = keyRow(label, words);
    r.swatch = true;
    r.colour = colour;
    return r;
}

// Starts the single gamepad paragraph; its row has no label, so the words span the whole column.
const std::string padOpening = "Gamepad: ";

// Comma-separated: {"A", "B"} gives "A, B"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    return all;
}

// One stick's ends, each where it belongs ("Left stick up", "Left stick
// left", ...), as the stick ("Left stick"); anything else name by name.
std::string stickOrEach(const std::vector<std::string>& names, const std::vector<std::string>& ends) {
    // The stick is whatever the first name has before its last space: "Left stick up" gives "Left
    // stick"; a name without a space gives no stick, so the names are listed.
    const size_t space = names.empty() ? std::string::npos : names[0].rfind(' ');
    const std::string stick = space == std::string::npos ? "" : names[0].substr(0, space);
    // An unbound direction is dropped, leaving fewer names than ends, so it also lists them, as
    // does any name out of the ends' order.
    bool one = !stick.empty() && names.size() == ends.size();
    for (size_t i = 0; one && i < names.size(); ++i) one = names[i] == stick + " " + ends[i];
    return one ? stick : joined(names);
}

// controls calls this only when both the bindings and nameOf are set.
row gamepad(const howToPlay::padView& pad) {
    // The inputs bound to some slots, the unbound left out.
    auto bound = [&](const std::vector<int>& slots, int which) {
        std::vector<std::string> names;
        for (int slot : slots) {
            const padSource s = pad.bindings->source(slot, which);
            if (s.type != padSource::none) names.push_back(pad.nameOf(s));
        }
        return names;
    };
    // Nothing bound reads as the name of an empty source.
    auto label = [&](const std::vector<std::string>& names) {
        return names.empty() ? pad.nameOf(padSource()) : joined(names);
    };
    // All of a slot's sources, from every source index, as one list.
    auto slotLabel = [&](int slot) {
        std::vector<std::string> names;
        for (int which = 0; which < padSourcesPerSlot; ++which)
            for (const std::string& n : bound({slot}, which)) names.push_back(n);
        return label(names);
    };
    std::vector<std::string> move;
    // Each source index gives its own movement entry, so a stick in one index and buttons in
    // another come out as two comma-separated entries.
    for (int which = 0; which < padSourcesPerSlot; ++which) {
        const std::vector<std::string> directions = bound({actionUp, actionLeft, actionDown, actionRight}, which);
        if (!directions.empty()) move.push_back(stickOrEach(directions, {"up", "left", "down", "right"}));
    }
    // One paragraph below the keys: the page has no room for a row per
    // button nor a section of its own.
    const padBindings& b = *pad.bindings;
    // Aim reads as a stick only when aimX is named "<stick> right" and aimY "<stick> down".
    const std::string aim = stickOrEach({pad.nameOf(b.aimX()), pad.nameOf(b.aimY())}, {"right", "down"});
    const std::string words = label(move) + ": move. " + aim + ": aim. " + slotLabel(slotMouseLeft) +
                              ": shots. " + slotLabel(slotMouseRight) + ": ring. " +
                              slotLabel(actionDefense) + ": explosion. " + slotLabel(actionPause) + ": pause. " +
                              slotLabel(actionMenu) + ": restart. " + slotLabel(actionQuit) + ": leave.";
    return keyRow("", padOpening + words);
}

// An action beyond keyMap's end shows the name of key 0.
section controls(const std::vector<int>& keyMap, howToPlay::keyNamer nameOf, const howToPlay::padView& pad) {
    auto key = [&](int action) -> std::string {
        return action < (int)keyMap.size() ? nameOf(keyMap[action]) : nameOf(0);
    };
    section s{"CONTROLS", {}};
    // The four movement keys in up, left, down, right order, in the label column.
    s.rows.push_back(keyRow(key(actionUp) + " " + key(actionLeft) + " " + key(actionDown) + " " + key(actionRight),
                            "move Rizidi"));
    s.rows.push_back(keyRow("mouse", "aim"));
    // Prices come from Rizidi's attack table, so the page follows any change to it.
    const kindAttacks& rizidi = attacksOf(typeRizidi);
    s.rows.push_back(keyRow("left button", "hold: shots, " + price(rizidi.shotPrice)));
    s.rows.push_back(keyRow("right button", format("ring of %d, ", rizidi.maxCircles) +
                                                price(rizidi.circlePrice) + " each"));
    s.rows.push_back(keyRow(key(actionDefense), "explosion, " + price(rizidi.explosionPrice)));
    s.rows.push_back(keyRow("middle button", "explosion too"));
    s.rows.push_back(keyRow(key(actionPause), "pause"));
    s.rows.push_back(keyRow(key(actionMenu), "restart the round"));
    s.rows.push_back(keyRow(key(actionQuit), "leave to the main menu"));
    s.rows.push_back(keyRow(nameOf(howToPlay::openKey), "this page"));
    // Without both a binding table and a namer the section shows keys and mouse only.
    if (pad.bindings && pad.nameOf) s.rows.push_back(gamepad(pad));
    return s;
}

section hitPoints() {
    section s{"HP PAYS FOR EVERY ATTACK", {}};
    s.rows.push_back(keyRow("", "An attack needs more HP than it costs. Juice brings HP back: hit, stun and kill "
                                "Zudev; juice boxes heal too."));
    return s;
}

// The bar's colours, asked of Rizidi itself at the HP where each begins.
section hpBar() {
    // The bar's thresholds: the cost of a full ring and of the explosion. If a ring held 4 circles
    // at 10 HP and the explosion cost 60, swatches would be taken at 40, 60, 61 and 120.
    const kindAttacks& attacks = attacksOf(typeRizidi);
    const int ring = attacks.maxCircles * attacks.circlePrice;
    const int blast = attacks.explosionPrice;
    // A scratch Rizidi with max HP twice the explosion price, so each swatch is the colour its own
    // getHPBarColor gives at that HP.
    rizidiUnit probe;
    probe.setAttacks(attacks);
    probe.setMaxHP(2 * blast);
    auto colourAt = [&probe](int hp) {
        probe.setHP(hp);
        return probe.getHPBarColor();
    };
    section s{"THE HP BAR", {}};
    s.rows.push_back(swatchRow(colourAt(ring), format("%d or less", ring), "not a full ring"));
    s.rows.push_back(swatchRow(colourAt(blast), format("up to %d", blast), "no explosion yet"));
    s.rows.push_back(swatchRow(colourAt(blast + 1), "more", "the explosion too"));
    s.rows.push_back(swatchRow(colourAt(2 * blast), "full", "a full bar"));
    s.rows.push_back(keyRow("", format("The number on the bar is the HP. Marks above it: %d to %d projectiles "
                                       "(short), the explosion (long).",
                                       1, attacks.maxCircles)));
    return s;
}

// A picture, its name and what it means.
struct namedPicture {
    int pictureId;
    const char* name;
    const char* words;
};

// Each entry becomes a picture row: picture at the left, the name as label, the words below it.
section pictureSection(const char* heading, const std::vector<namedPicture>& entries) {
    section s{heading, {}};
    for (const namedPicture& e : entries) s.rows.push_back(pictureRow(e.pictureId, e.name, e.words));
    return s;
}

section statuses() {
    return pictureSection("STATUS: RIGHT HELPS, LEFT HARMS",
                          {{picInvincibleIcon, "Invincible", "nothing harms Rizidi"},
                           {picJuiceBoostIcon, "Juice boost", "more juice from every hit"},
                           {picHasteIcon, "Haste", "Rizidi moves faster"},
                           {picStunIcon, "Stunned", "no moving, no attacks"},
                           {picNoJuiceIcon, "No juice", "hits give no HP back"},
                           {picSlowIcon, "Slow", "Rizidi moves slower"},
                           {picWeakIcon, "Weak", "Rizidi's attacks hit softer"}});
}

// Vuzu and SupaVuzu share one picture.
section enemies() {
    return pictureSection("ENEMIES AND PICK-UPS",
                          {{picVuzuStand, "Vuzu", "aims, then charges; touch hurts"},
                           {picVuzuStand, "SupaVuzu", "big, tough and fast; hurts more"},
                           {picDodIzazIdle, "Dod Izaz",
                            "no harm, but its touch curses: no juice, weak, slow. Only the explosion hits it"},
                           {picJuiceBox, "Juice box", "touch it: HP, haste, juice boost"}});
}

// Sections in page order; placer keeps this order, filling each column top to bottom.
std::vector<section> content(const std::vector<int>& keyMap, howToPlay::keyNamer nameOf,
                             const howToPlay::padView& pad) {
    return {controls(keyMap, nameOf, pad), hitPoints(), hpBar(), statuses(), enemies()};
}

// Places the page's items at one scale in a number of columns.
class placer {
public:
    // colW is the width left after both margins and the gutters: 640 wide at scale 1 in 2 columns
    // gives (640 - 24 - 16) / 2 = 300, in 3 columns 584 / 3 = 194.
    placer(int w, int h, int scale, int columns) : w(w), h(h), s(scale), n(columns) {
        lineH = (text_height(font) + lineGap) * s;
        colW = (w - 2 * margin * s - (n - 1) * gutter * s) / n;
    }

    howToPlay::layout place(const std::vector<section>& sections, const std::string& footer) {
        howToPlay::layout out;
        out.width = w;
        out.height = h;
        out.columns = n;
        out.scale = s;
        out.background = background();
        // A page too narrow for any column fails at once; the checks below only ever clear fits.
        out.fits = colW > 0;
        const int titleH = text_height(font) * titleScale * s;
        const std::string title = "HOW TO PLAY";
        const int titleW = text_length(font, title.c_str()) * titleScale * s;
        const int titleX = (w - titleW) / 2, titleY = margin * s;
        // The title in large letters over their black shadow.
        addText(out.items, title, titleX + titleScale * s / 2 + 1, titleY + titleScale * s / 2 + 1, makecol(0, 0, 0),
                titleScale * s);
        addText(out.items, title, titleX, titleY, titleColour(), titleScale * s);
        // The footer line sits one margin above the bottom edge.
        const int footY = h - margin * s - text_height(font) * s;
        const int footW = text_length(font, footer.c_str()) * s;
        addText(out.items, footer, (w - footW) / 2, footY, footColour());

        // Sections fill the band between the title plus a blank line and half a line above the
        // footer.
        const int top = titleY + titleH + lineH, bottom = footY - lineH / 2;
        int column = 0, y = top;
        for (const section& sec : sections) {
            std::vector<howToPlay::item> trial;
            // The gap below a section's last row needs no room on the page.
            const int height = placeSection(trial, sec, 0, 0) - rowGap * s;
            // A section that does not fit below the previous one starts the next column; one that
            // already starts a column stays even if too tall, and is flagged below.
            if (y > top && y + height > bottom) {
                ++column;
                y = top;
            }
            // Past the last column or taller than a whole column: the layout fails but is still
            // built, clamped to the last column, since arrange may return it as a last resort.
            if (column >= n || top + height > bottom) out.fits = false;
            const int x = margin * s + std::min(column, n - 1) * (colW + gutter * s);
            placeSection(out.items, sec, x, y);
            // height left out the last row's gap, so it is added back with the section gap.
            y += height + (rowGap + sectionGap) * s;
        }
        // Catches what the column checks cannot: a word too wide for its column, or a title or
        // footer wider than the page.
        for (const howToPlay::item& i : out.items)
            if (i.x < 0 || i.y < 0 || i.x + i.w > w || i.y + i.h > h) out.fits = false;
        return out;
    }

private:
    int textW(const std::string& t) const { return text_length(font, t.c_str()) * s; }

    // A line of text at the page's scale, or larger.
    void addText(std::vector<howToPlay::item>& out, const std::string& t, int x, int y, int colour,
                 int scale = 0) const {
        // A scale of 0 means the page's own.
        if (scale <= 0) scale = s;
        out.push_back({howToPlay::item::text, x, y, text_length(font, t.c_str()) * scale, text_height(font) * scale, t,
                       colour, scale, 0});
    }

    // Words wrapped into lines no wider than `width`; a word wider than that stands alone.
    std::vector<std::string> wrap(const std::string& words, int width) const {
        // Splits on single spaces; the first word of a line is always taken, so a too-wide word
        // stands alone and overflows, which place's page check catches. Empty words give no lines
        // and a height of 0.
        std::vector<std::string> lines;
        std::string line;
        size_t at = 0;
        while (at < words.size()) {
            size_t end = words.find(' ', at);
            if (end == std::string::npos) end = words.size();
            const std::string word = words.substr(at, end - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && textW(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            at = end + 1;
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    // Lines of words from (x, y) within `width`; returns the height used.
    int placeLines(std::vector<howToPlay::item>& out, const std::string& words, int x, int y, int width, int colour) {
        const std::vector<std::string> lines = wrap(words, width);
        for (size_t i = 0; i < lines.size(); ++i) addText(out, lines[i], x, y + (int)i * lineH, colour);
        return (int)lines.size() * lineH;
    }

    int placeRow(std::vector<howToPlay::item>& out, const row& r, int x, int y) {
        // A picture is two text lines tall, less the gap below the second line.
        const int icon = 2 * lineH - lineGap * s;
        if (r.pictureId >= 0) {
            // The picture at the left, the label and below it the words.
            out.push_back({howToPlay::item::picture, x, y, icon, icon, "", 0, s, r.pictureId});
            const int tx = x + icon + pictureGap * s, tw = colW - icon - pictureGap * s;
            int used = placeLines(out, r.label, tx, y, tw, labelColour());
            used += placeLines(out, r.words, tx, y + used, tw, wordsColour());
            return std::max(icon, used);
        }
        // A row without a label spreads its words over the whole column.
        if (r.label.empty()) return placeLines(out, r.words, x, y, colW, wordsColour());
        // A key column (after a swatch of colour), then the words; a label
        // too wide for it has a line of its own.
        const int keyW = labelChars * text_length(font, "M") * s;
        int labelX = x;
        // The swatch is twice as wide as a line of text is tall and pushes the label right.
        if (r.swatch) {
            const int side = text_height(font) * s;
            out.push_back({howToPlay::item::swatch, x, y, 2 * side, side, "", r.colour, s, 0});
            labelX += 2 * side + pictureGap * s;
        }
        int used = 0;
        // The label plus a gap must end inside the key column; otherwise it wraps over the rest of
        // the column and the words start below it.
        if (labelX + textW(r.label) + pictureGap * s > x + keyW) {
            used = placeLines(out, r.label, labelX, y, colW - (labelX - x), labelColour());
        } else {
            // An inline label adds no height: the words start on its line and set the row's
            // height.
            addText(out, r.label, labelX, y, labelColour());
        }
        used += placeLines(out, r.words, x + keyW, y + used, colW - keyW, wordsColour());
        return used;
    }

    // Called twice per section: once at (0, 0) into a scratch list to measure it, then to place
    // it.
    int placeSection(std::vector<howToPlay::item>& out, const section& sec, int x, int y) {
        int used = placeLines(out, sec.heading, x, y, colW, titleColour());
        for (const row& r : sec.rows) used += placeRow(out, r, x, y + used) + rowGap * s;
        return used;
    }

    int w, h, s, n;
    int lineH = 0, colW = 0;
};

// Scale 1 text goes straight on the page with a see-through background; larger text is drawn small
// on a mask-coloured bitmap and stretched, so only the letters show. If that bitmap cannot be made
// the text is skipped.
void drawText(BITMAP* page, const howToPlay::item& i) {
    if (i.scale <= 1) {
        textout_ex(page, font, i.words.c_str(), i.x, i.y, i.colour, -1);
        return;
    }
    const int w = text_length(font, i.words.c_str()), h = text_height(font);
    BITMAP* small = create_bitmap(w, h);
    if (!small) return;
    clear_to_color(small, bitmap_mask_color(small));
    textout_ex(small, font, i.words.c_str(), 0, 0, i.colour, -1);
    stretch_sprite(page, small, i.x, i.y, i.w, i.h);
    destroy_bitmap(small);
}

}  // namespace

howToPlay::layout howToPlay::arrange(int w, int h, const std::vector<int>& keyMap, keyNamer nameOf,
                                     const padView& pad) {
    // No namer or no area gives an empty layout.
    if (!nameOf || w <= 0 || h <= 0) return layout();
    const std::vector<section> sections = content(keyMap, nameOf, pad);
    const std::string footer = std::string(nameOf(openKey)) + " or " + nameOf(KEY_ESC) + ": close this page";
    // The largest whole scale the design page fits, at least 1: 1920 x 1080 gives min(3, 2) = 2.
    const int largest = std::max(1, std::min(w / designWidth, h / designHeight));
    layout last;
    // As large as fits, and in as few columns: long lines read best.
    for (int scale = largest; scale >= 1; --scale)
        for (int columns = 1; columns <= mostColumns; ++columns) {
            // Each scale tries 1 to 3 columns before a smaller scale, so size wins over fewer
            // columns.
            last = placer(w, h, scale, columns).place(sections, footer);
            if (last.fits) return last;
        }
    // Too small even so: the page of a larger screen, to be shrunk.
    if (w < designWidth || h < designHeight)
        return arrange(std::max(w, designWidth), std::max(h, designHeight), keyMap, nameOf, pad);
    // Inputs of long names may crowd even a usual screen.
    if (w < largestShrunk * designWidth) return arrange(w + w / 4, h + h / 4, keyMap, nameOf, pad);
    // Growing by a quarter stops once the width reaches twice the design width: from 640 x 480 it
    // tries 800 x 600, 1000 x 750, 1250 x 937 and 1562 x 1171, where the last try, scale 1 in 3
    // columns, is returned fitting or not.
    return last;
}

void howToPlay::draw(BITMAP* page, const std::vector<int>& keyMap, DATAFILE* pictures, keyNamer nameOf,
                     const padView& pad) {
    if (!page || !nameOf) return;
    // The layout may be larger than the page when arrange had to grow it.
    const layout l = arrange(page->w, page->h, keyMap, nameOf, pad);
    BITMAP* canvas = page;
    // Such a layout is drawn on a bitmap of its own size and shrunk onto the whole page; if that
    // bitmap cannot be made, nothing is drawn.
    if (l.width != page->w || l.height != page->h) {
        canvas = create_bitmap(l.width, l.height);
        if (!canvas) return;
    }
    drawItems(canvas, l, pictures);
    if (canvas == page) return;
    stretch_blit(canvas, page, 0, 0, canvas->w, canvas->h, 0, 0, page->w, page->h);
    destroy_bitmap(canvas);
}

void howToPlay::drawItems(BITMAP* page, const layout& l, DATAFILE* pictures) {
    // Items draw in order, so later ones cover earlier ones, as the title covers its shadow.
    clear_to_color(page, l.background);
    for (const item& i : l.items) {
        if (i.what == item::text) {
            drawText(page, i);
        } else if (i.what == item::swatch) {
            // Rectangle corners are inclusive, hence the -1 on the far edges.
            rectfill(page, i.x, i.y, i.x + i.w - 1, i.y + i.h - 1, i.colour);
            rect(page, i.x, i.y, i.x + i.w - 1, i.y + i.h - 1, frameColour());
        } else if (BITMAP* pic = datafilePicture(pictures, i.pictureId)) {
            stretch_sprite(page, pic, i.x, i.y, i.w, i.h);
        }
    }
}

// Without a namer the hint starts with an empty key name.
std::string howToPlay::hint(keyNamer nameOf) { return std::string(nameOf ? nameOf(openKey) : "") + ": how to play"; }
