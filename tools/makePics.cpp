// vorkPics: draws every picture of the game with the library's own drawing calls
// and saves them as P000.bmp .. P063.bmp (index order = name order) into the
// folder named on the command line. tools/packPics.sh packs them into picData.dat.
//
// Small pictures are drawn four times larger and then shrunk, which gives the
// shapes soft inner edges while keeping the mask colour hard at the border; every
// sprite then gets a dark outline so it reads on any floor. All noise comes from
// one fixed-seed generator, so every build draws exactly the same pixels.
//
// Everything that turns (units, shots, the aim marker) is drawn facing up.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "shell/pictureIds.h"

namespace {

// Every named picture and a few spares after them.
const int PIC_COUNT = pictureCount + 4;
const float PI = 3.14159265f;

// ---------------------------------------------------------------- colours

struct colour {
    int r, g, b;
};

int clampByte(float v) {
    return v < 0 ? 0 : (v > 255 ? 255 : (int)(v + 0.5f));
}

// Any colour that a 15- or 16-bit screen would turn into the mask colour is
// nudged off it, so no painted pixel turns transparent at a lower colour depth.
int toCol(colour c) {
    int r = clampByte(c.r), g = clampByte(c.g), b = clampByte(c.b);
    if (r >= 248 && g < 8 && b >= 248) g = 8;
    return makecol(r, g, b);
}

colour fromCol(int c) {
    return {getr(c), getg(c), getb(c)};
}

colour mix(colour a, colour b, float t) {
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t), clampByte(a.b + (b.b - a.b) * t)};
}

colour dim(colour a, float f) {
    return {clampByte(a.r * f), clampByte(a.g * f), clampByte(a.b * f)};
}

colour lift(colour a, float v) {
    return {clampByte(a.r + v), clampByte(a.g + v), clampByte(a.b + v)};
}

const colour INK{18, 14, 26};           // sprite outlines
const colour WHITE{255, 255, 255};

// ---------------------------------------------------------------- noise

// xorshift: our own generator, so nothing else in the process can shift the noise.
class noiseGen {
public:
    explicit noiseGen(uint32_t seed) : state(seed ? seed : 1) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int range(int lo, int hi) { return lo + (int)(next() % (uint32_t)(hi - lo + 1)); }
    float unit() { return (next() >> 8) / 16777216.0f; }
    float around(float spread) { return (unit() * 2.0f - 1.0f) * spread; }

private:
    uint32_t state;
};

// Smooth blotches: random values on a coarse grid, blended between the points.
class valueNoise {
public:
    valueNoise(int w, int h, int cellSize, noiseGen& gen)
        : cell(cellSize), gw(w / cellSize + 2), gh(h / cellSize + 2), values(gw * gh) {
        for (float& v : values) v = gen.unit();
    }
    float at(int x, int y) const {
        int ix = x / cell, iy = y / cell;
        float fx = smooth((x % cell) / (float)cell), fy = smooth((y % cell) / (float)cell);
        float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
        float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    float v(int x, int y) const { return values[y * gw + x]; }
    int cell, gw, gh;
    std::vector<float> values;
};

// ---------------------------------------------------------------- bitmaps

BITMAP* blank(int w, int h) {
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, bitmap_mask_color(b));
    return b;
}

bool isMask(BITMAP* b, int x, int y) {
    return getpixel(b, x, y) == bitmap_mask_color(b);
}

// Shrinks a picture drawn `ss` times too large. A pixel stays transparent unless
// at least half of its block is painted; painted pixels average the painted part.
BITMAP* shrink(BITMAP* big, int ss) {
    BITMAP* out = blank(big->w / ss, big->h / ss);
    int maskCol = bitmap_mask_color(big);
    for (int y = 0; y < out->h; y++) {
        for (int x = 0; x < out->w; x++) {
            int n = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < ss; j++) {
                for (int i = 0; i < ss; i++) {
                    int c = getpixel(big, x * ss + i, y * ss + j);
                    if (c == maskCol) continue;
                    n++;
                    r += getr(c);
                    g += getg(c);
                    b += getb(c);
                }
            }
            if (n * 2 >= ss * ss) putpixel(out, x, y, toCol({r / n, g / n, b / n}));
        }
    }
    return out;
}

// A one-pixel rim (per pass) around everything painted.
void outline(BITMAP* b, colour c, int passes = 1) {
    int col = toCol(c);
    for (int pass = 0; pass < passes; pass++) {
        BITMAP* before = create_bitmap(b->w, b->h);
        blit(b, before, 0, 0, 0, 0, b->w, b->h);
        for (int y = 0; y < b->h; y++) {
            for (int x = 0; x < b->w; x++) {
                if (!isMask(before, x, y)) continue;
                bool edge = false;
                for (int dy = -1; dy <= 1 && !edge; dy++) {
                    for (int dx = -1; dx <= 1 && !edge; dx++) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= b->w || ny >= b->h) continue;
                        edge = !isMask(before, nx, ny);
                    }
                }
                if (edge) putpixel(b, x, y, col);
            }
        }
        destroy_bitmap(before);
    }
}

// Changes every painted pixel with f(colour, x, y).
void recolour(BITMAP* b, const std::function<colour(colour, int, int)>& f) {
    for (int y = 0; y < b->h; y++) {
        for (int x = 0; x < b->w; x++) {
            int c = getpixel(b, x, y);
            if (c == bitmap_mask_color(b)) continue;
            putpixel(b, x, y, toCol(f(fromCol(c), x, y)));
        }
    }
}

void greyOut(BITMAP* b, float amount, float darken) {
    recolour(b, [=](colour c, int, int) {
        int l = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
        return dim(mix(c, {l, l, l}, amount), darken);
    });
}

void tint(BITMAP* b, colour to, float amount) {
    recolour(b, [=](colour c, int, int) { return mix(c, to, amount); });
}

// Breaks a sprite into small blocks that fly away from its centre; `keep` is the
// share of blocks that survive.
void shatter(BITMAP* b, int blockSize, float spread, float keep, noiseGen& gen) {
    BITMAP* src = create_bitmap(b->w, b->h);
    blit(b, src, 0, 0, 0, 0, b->w, b->h);
    clear_to_color(b, bitmap_mask_color(b));
    float cx = b->w / 2.0f, cy = b->h / 2.0f;
    for (int by = 0; by < b->h; by += blockSize) {
        for (int bx = 0; bx < b->w; bx += blockSize) {
            float dx = bx + blockSize / 2.0f - cx, dy = by + blockSize / 2.0f - cy;
            int ox = (int)std::lround(dx * spread + gen.around(1.0f));
            int oy = (int)std::lround(dy * spread + gen.around(1.0f));
            if (gen.unit() > keep) continue;
            for (int y = by; y < by + blockSize && y < b->h; y++) {
                for (int x = bx; x < bx + blockSize && x < b->w; x++) {
                    int nx = x + ox, ny = y + oy;
                    bool inside = nx >= 1 && ny >= 1 && nx < b->w - 1 && ny < b->h - 1;  // room for the outline
                    if (inside && !isMask(src, x, y)) putpixel(b, nx, ny, getpixel(src, x, y));
                }
            }
        }
    }
    destroy_bitmap(src);
}

// Soft light around a point: painted pixels near it are blended towards c.
void glow(BITMAP* b, int cx, int cy, int radius, colour c, float strength) {
    for (int y = cy - radius; y <= cy + radius; y++) {
        for (int x = cx - radius; x <= cx + radius; x++) {
            if (x < 0 || y < 0 || x >= b->w || y >= b->h || isMask(b, x, y)) continue;
            float d = std::sqrt((float)((x - cx) * (x - cx) + (y - cy) * (y - cy))) / radius;
            if (d >= 1) continue;
            putpixel(b, x, y, toCol(mix(fromCol(getpixel(b, x, y)), c, strength * (1 - d) * (1 - d))));
        }
    }
}

void roundBox(BITMAP* b, int x1, int y1, int x2, int y2, int r, int col) {
    rectfill(b, x1 + r, y1, x2 - r, y2, col);
    rectfill(b, x1, y1 + r, x2, y2 - r, col);
    circlefill(b, x1 + r, y1 + r, r, col);
    circlefill(b, x2 - r, y1 + r, r, col);
    circlefill(b, x1 + r, y2 - r, r, col);
    circlefill(b, x2 - r, y2 - r, r, col);
}

// Fills every pixel of colour `key` with a top-to-bottom ramp and faint diagonal bands.
void rampFill(BITMAP* b, int key, colour top, colour bottom, noiseGen& gen) {
    for (int y = 0; y < b->h; y++) {
        colour row = mix(top, bottom, y / (float)(b->h - 1));
        for (int x = 0; x < b->w; x++) {
            if (getpixel(b, x, y) != key) continue;
            float band = ((x + y) / 14) % 2 ? 5.0f : 0.0f;
            putpixel(b, x, y, toCol(lift(row, band + gen.around(3.0f))));
        }
    }
}

// ---------------------------------------------------------------- lettering

// Big lettering: a small white-on-mask picture of the letters, stretched sx by sy,
// with a colour ramp from top to bottom, a dark edge and a soft shadow under it.
// Returns the width used.
int bigLetters(BITMAP* dst, BITMAP* small, int cx, int y, int sx, int sy, colour top, colour bottom, colour edge,
               int edgeW) {
    int tw = small->w, th = small->h;
    BITMAP* big = blank(tw * sx, th * sy);
    stretch_blit(small, big, 0, 0, tw, th, 0, 0, big->w, big->h);
    int x0 = cx - big->w / 2;

    // the lettering grown by the edge width: shadow and edge share this shape
    int gw = big->w + 2 * edgeW, gh = big->h + 2 * edgeW;
    std::vector<char> grown(gw * gh, 0);
    for (int j = 0; j < big->h; j++) {
        for (int i = 0; i < big->w; i++) {
            if (isMask(big, i, j)) continue;
            for (int dy = -edgeW; dy <= edgeW; dy++) {
                for (int dx = -edgeW; dx <= edgeW; dx++) {
                    if (dx * dx + dy * dy <= edgeW * edgeW + edgeW) grown[(j + dy + edgeW) * gw + i + dx + edgeW] = 1;
                }
            }
        }
    }
    int shadow = edgeW + 2;
    for (int j = 0; j < gh; j++) {
        for (int i = 0; i < gw; i++) {
            if (!grown[j * gw + i]) continue;
            int px = x0 - edgeW + i + shadow, py = y - edgeW + j + shadow;
            if (px < 0 || py < 0 || px >= dst->w || py >= dst->h || isMask(dst, px, py)) continue;
            putpixel(dst, px, py, toCol(dim(fromCol(getpixel(dst, px, py)), 0.45f)));
        }
    }
    for (int j = 0; j < gh; j++) {
        for (int i = 0; i < gw; i++) {
            if (grown[j * gw + i]) putpixel(dst, x0 - edgeW + i, y - edgeW + j, toCol(edge));
        }
    }
    for (int j = 0; j < big->h; j++) {
        colour c = mix(top, bottom, j / (float)(big->h - 1));
        for (int i = 0; i < big->w; i++) {
            if (!isMask(big, i, j)) putpixel(dst, x0 + i, y + j, toCol(c));
        }
    }
    int used = big->w;
    destroy_bitmap(big);
    return used;
}

// Text in the library's 8x8 font, enlarged.
int bigText(BITMAP* dst, const char* s, int cx, int y, int sx, int sy, colour top, colour bottom, colour edge,
            int edgeW) {
    BITMAP* small = blank(text_length(font, s), text_height(font));
    textout_ex(small, font, s, 0, 0, makecol(255, 255, 255), -1);
    int used = bigLetters(dst, small, cx, y, sx, sy, top, bottom, edge, edgeW);
    destroy_bitmap(small);
    return used;
}

// A round number in thick 6x7 blocks (the font's zero carries a slash that
// turns to noise when enlarged this much).
int bigDigit(BITMAP* dst, int digit, int cx, int y, int cell, colour top, colour bottom, colour edge, int edgeW) {
    static const char* const shapes[3][7] = {
        {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
        {"..##..", ".###..", "..##..", "..##..", "..##..", "..##..", ".####."},
        {".####.", "##..##", "....##", "..###.", ".##...", "##....", "######"}};
    BITMAP* small = blank(6, 7);
    for (int j = 0; j < 7; j++) {
        for (int i = 0; i < 6; i++) {
            if (shapes[digit % 3][j][i] == '#') putpixel(small, i, j, makecol(255, 255, 255));
        }
    }
    int used = bigLetters(dst, small, cx, y, cell, cell, top, bottom, edge, edgeW);
    destroy_bitmap(small);
    return used;
}

// ---------------------------------------------------------------- pen

// Draws in a picture's own units (e.g. 0..32 for a 32-pixel sprite) at any
// number of pixels per unit, through a turn-and-scale transform. Angles are in
// degrees, clockwise on screen, 0 = up, as the game turns its units.
class pen {
public:
    struct matrix {
        float a = 1, b = 0, tx = 0, c = 0, d = 1, ty = 0;
    };

    pen(BITMAP* dest, float pixelsPerUnit) : bmp(dest), k(pixelsPerUnit) {}

    matrix get() const { return m; }
    void set(const matrix& saved) { m = saved; }

    // Turns (and scales) everything drawn afterwards about (x, y).
    void turn(float x, float y, float degrees, float size = 1.0f) {
        float r = degrees * PI / 180.0f, co = std::cos(r) * size, si = std::sin(r) * size;
        compose({co, -si, x - co * x + si * y, si, co, y - si * x - co * y});
    }
    void move(float dx, float dy) { compose({1, 0, dx, 0, 1, dy}); }

    // Paints everything in one colour (silhouettes) while set.
    void flat(bool on, colour c = {0, 0, 0}) {
        flatOn = on;
        flatCol = c;
    }

    void dot(float x, float y, float r, colour c) {
        int px, py;
        toPixel(x, y, px, py);
        circlefill(bmp, px, py, (int)std::lround(r * scale() * k), pick(c));
    }

    void shape(const std::vector<float>& xy, colour c) {
        std::vector<int> pts(xy.size());
        for (size_t i = 0; i + 1 < xy.size(); i += 2) toPixel(xy[i], xy[i + 1], pts[i], pts[i + 1]);
        polygon(bmp, (int)xy.size() / 2, pts.data(), pick(c));
    }

    void oval(float x, float y, float rx, float ry, colour c, float degrees = 0) {
        std::vector<float> pts;
        float r = degrees * PI / 180.0f;
        for (int i = 0; i < 40; i++) {
            float a = i * 2 * PI / 40, ex = std::cos(a) * rx, ey = std::sin(a) * ry;
            pts.push_back(x + ex * std::cos(r) - ey * std::sin(r));
            pts.push_back(y + ex * std::sin(r) + ey * std::cos(r));
        }
        shape(pts, c);
    }

    void box(float x1, float y1, float x2, float y2, colour c) { shape({x1, y1, x2, y1, x2, y2, x1, y2}, c); }

    // A thick line with round ends.
    void stroke(float x1, float y1, float x2, float y2, float w, colour c) {
        float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
        if (len > 0.0001f) {
            float nx = -dy / len * w / 2, ny = dx / len * w / 2;
            shape({x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny}, c);
        }
        dot(x1, y1, w / 2, c);
        dot(x2, y2, w / 2, c);
    }

    // A point at compass angle `degrees` and distance r from (x, y).
    static float ax(float x, float r, float degrees) { return x + r * std::sin(degrees * PI / 180.0f); }
    static float ay(float y, float r, float degrees) { return y - r * std::cos(degrees * PI / 180.0f); }

    void arc(float x, float y, float r, float from, float to, float w, colour c) {
        int steps = (int)std::fabs(to - from) / 6 + 2;
        for (int i = 0; i < steps; i++) {
            float a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
            stroke(ax(x, r, a0), ay(y, r, a0), ax(x, r, a1), ay(y, r, a1), w, c);
        }
    }
    void ring(float x, float y, float r, float w, colour c) { arc(x, y, r, 0, 360, w, c); }

    void star(float x, float y, float rOut, float rIn, int points, float degrees, colour c) {
        std::vector<float> pts;
        for (int i = 0; i < points * 2; i++) {
            float a = degrees + i * 180.0f / points, r = i % 2 ? rIn : rOut;
            pts.push_back(ax(x, r, a));
            pts.push_back(ay(y, r, a));
        }
        shape(pts, c);
    }

    // A spiral from radius r0 to r1 over `sweep` degrees, thickening outwards.
    void spiral(float x, float y, float r0, float r1, float from, float sweep, float w0, float w1, colour c0,
                colour c1) {
        int steps = (int)(std::fabs(sweep) / 8) + 2;
        for (int i = 0; i < steps; i++) {
            float t0 = i / (float)steps, t1 = (i + 1) / (float)steps;
            float a0 = from + sweep * t0, a1 = from + sweep * t1;
            float q0 = r0 + (r1 - r0) * t0, q1 = r0 + (r1 - r0) * t1;
            stroke(ax(x, q0, a0), ay(y, q0, a0), ax(x, q1, a1), ay(y, q1, a1), w0 + (w1 - w0) * t1,
                   mix(c0, c1, t1));
        }
    }

private:
    void compose(const matrix& l) {
        matrix n;
        n.a = m.a * l.a + m.b * l.c;
        n.b = m.a * l.b + m.b * l.d;
        n.tx = m.a * l.tx + m.b * l.ty + m.tx;
        n.c = m.c * l.a + m.d * l.c;
        n.d = m.c * l.b + m.d * l.d;
        n.ty = m.c * l.tx + m.d * l.ty + m.ty;
        m = n;
    }
    float scale() const { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }
    void toPixel(float x, float y, int& px, int& py) const {
        px = (int)std::lround((m.a * x + m.b * y + m.tx) * k);
        py = (int)std::lround((m.c * x + m.d * y + m.ty) * k);
    }
    int pick(colour c) const { return toCol(flatOn ? flatCol : c); }

    BITMAP* bmp;
    float k;
    matrix m;
    bool flatOn = false;
    colour flatCol{0, 0, 0};
};

using drawing = std::function<void(pen&)>;

// Draws a w x h picture at `scale` pixels per unit, four times oversized, then shrinks it.
BITMAP* render(int w, int h, float scale, const drawing& draw, int ss = 4) {
    BITMAP* big = blank((int)(w * scale * ss), (int)(h * scale * ss));
    pen p(big, scale * ss);
    draw(p);
    BITMAP* out = shrink(big, ss);
    destroy_bitmap(big);
    return out;
}

// A square sprite, optionally turned, with an outline.
BITMAP* sprite(int size, const drawing& draw, float scale = 1.0f, float turn = 0, colour edge = INK, int edgeW = 1) {
    BITMAP* b = render(size, size, scale, [&](pen& p) {
        p.turn(size / 2.0f, size / 2.0f, turn);
        draw(p);
    });
    if (edgeW > 0) outline(b, edge, edgeW);
    return b;
}

void stamp(BITMAP* dst, BITMAP* spr, int cx, int cy) {
    draw_sprite(dst, spr, cx - spr->w / 2, cy - spr->h / 2);
}

// ---------------------------------------------------------------- Rizidi

const colour R_CAPE{28, 42, 124}, R_CAPE_DARK{14, 22, 74}, R_TRIM{90, 196, 250};
const colour R_ARMOUR{72, 158, 242}, R_ARMOUR_DARK{42, 104, 196}, R_PAD{132, 228, 255}, R_PAD_LIGHT{225, 252, 255};
const colour R_HAIR{214, 222, 240}, R_HAIR_LIGHT{255, 255, 255}, R_HAIR_DARK{140, 154, 196}, R_BAND{90, 224, 255}, R_SKIN{240, 200, 166};
const colour R_GLOVE{130, 228, 255}, R_METAL{72, 78, 98}, R_METAL_LIGHT{160, 170, 190}, R_BOOT{44, 56, 110};
const colour R_RIM{18, 22, 58};
const colour GOLD{255, 222, 90}, FLASH{255, 240, 130}, ORB_BLUE{60, 170, 245}, ORB_LIGHT{190, 248, 255};

struct riziPose {
    float lhx = 10.0f, lhy = 10.8f;  // left hand
    float rhx = 22.6f, rhy = 10.4f;  // right hand
    int gun = 1;                     // 0 none, 1 in the right hand, 2 both hands forward
    float gunDrop = 0;               // recoil
    float sway = 0;                  // cape hem sideways
    float spread = 0;                // cape hem wider
    int flash = 0;                   // muzzle flash: 0 none, 1 big, 2 small
    bool orbs = false;
    float orbTurn = 0;
    bool aura = false;
    bool glowHands = false;
    bool step = false;  // a boot shows in front while walking
    float lean = 0;     // whole body turned
    bool stars = false;
    float starTurn = 0;
};

void drawStars(pen& p, float cx, float cy, float rx, float ry, float turn, int count, float size) {
    for (int i = 0; i < count; i++) {
        float a = (turn + i * 360.0f / count) * PI / 180.0f;
        float x = cx + rx * std::sin(a), y = cy - ry * std::cos(a);
        p.star(x, y, size, size * 0.45f, 5, turn * 2 + i * 40, {255, 228, 60});
        p.dot(x, y, size * 0.3f, {255, 255, 210});
    }
}

void drawRizidi(pen& p, const riziPose& q) {
    pen::matrix base = p.get();
    if (q.aura) {
        for (int i = 0; i < 12; i++) {
            float a = i * 30.0f + 15;
            p.stroke(p.ax(16, 11.8f, a), p.ay(16, 11.8f, a), p.ax(16, 14.6f, a), p.ay(16, 14.6f, a), 1.0f,
                     {255, 244, 170});
        }
        p.ring(16, 16, 13.2f, 1.7f, {255, 205, 70});
        p.ring(16, 16, 11.4f, 0.6f, {255, 250, 215});
    }
    if (q.orbs) {
        for (int i = 0; i < 18; i++) {
            float a = q.orbTurn + i * 20.0f;
            p.dot(p.ax(16, 12, a), p.ay(16, 12, a), 0.45f, ORB_LIGHT);
        }
    }
    p.turn(16, 16, q.lean);
    if (q.step) p.oval(13.0f, 10.0f, 1.6f, 2.3f, R_BOOT);
    // the cape hangs behind the shoulders
    float s = q.sway, e = q.spread;
    const float hem[] = {8.5f - e + s * 0.5f, 27.0f, 12.0f + s, 29.8f, 16 + s, 28.8f, 20.0f + s, 29.8f,
                         23.5f + e + s * 0.5f, 27.0f};
    p.shape({10.5f, 18, 21.5f, 18, hem[8], hem[9], hem[6], hem[7], hem[4], hem[5], hem[2], hem[3], hem[0], hem[1]},
            R_CAPE);
    p.stroke(13.5f, 22, 12.5f + s * 0.8f - e * 0.5f, 28.0f, 0.9f, R_CAPE_DARK);
    p.stroke(18.5f, 22, 19.5f + s * 0.8f + e * 0.5f, 28.0f, 0.9f, R_CAPE_DARK);
    for (int i = 0; i + 3 < 10; i += 2) p.stroke(hem[i], hem[i + 1], hem[i + 2], hem[i + 3], 0.8f, R_TRIM);

    float lhy = q.lhy + q.gunDrop, rhy = q.rhy + q.gunDrop;
    p.stroke(8.6f, 16.5f, q.lhx, lhy, 3.7f, R_RIM);
    p.stroke(23.4f, 16.5f, q.rhx, rhy, 3.7f, R_RIM);
    p.stroke(8.6f, 16.5f, q.lhx, lhy, 2.5f, R_ARMOUR_DARK);
    p.stroke(23.4f, 16.5f, q.rhx, rhy, 2.5f, R_ARMOUR_DARK);
    if (q.gun == 1) {
        p.stroke(q.rhx, rhy + 1, q.rhx, rhy - 5.5f, 2.0f, R_METAL);
        p.stroke(q.rhx, rhy - 1, q.rhx, rhy - 5, 0.6f, R_METAL_LIGHT);
        p.dot(q.rhx, rhy - 6, 0.9f, R_TRIM);
    } else if (q.gun == 2) {
        float top = 5.2f + q.gunDrop;
        p.stroke(16, 11 + q.gunDrop, 16, top, 2.6f, R_METAL);
        p.stroke(16, 10 + q.gunDrop, 16, top + 0.5f, 0.8f, R_METAL_LIGHT);
        p.dot(16, top - 0.4f, 1.1f, R_TRIM);
    }
    if (q.glowHands) {
        p.dot(q.lhx, lhy, 2.5f, ORB_LIGHT);
        p.dot(q.rhx, rhy, 2.5f, ORB_LIGHT);
        p.dot(q.lhx, lhy, 1.2f, WHITE);
        p.dot(q.rhx, rhy, 1.2f, WHITE);
    } else {
        p.dot(q.lhx, lhy, 1.7f, R_GLOVE);
        p.dot(q.rhx, rhy, 1.7f, R_GLOVE);
    }

    // shoulders and pauldrons, wider than the cape
    p.oval(16, 17.6f, 9.6f, 4.0f, R_ARMOUR);
    p.dot(7.0f, 17.4f, 3.9f, R_RIM);
    p.dot(25.0f, 17.4f, 3.9f, R_RIM);
    p.dot(7.0f, 17.4f, 3.1f, R_PAD);
    p.dot(25.0f, 17.4f, 3.1f, R_PAD);
    p.dot(6.3f, 16.4f, 1.3f, R_PAD_LIGHT);
    p.dot(24.3f, 16.4f, 1.3f, R_PAD_LIGHT);

    // head seen from above: silver hair swept back in spikes, a band across the brow
    for (int i = 0; i < 3; i++) {
        float a = 150 + i * 30.0f;
        p.shape({p.ax(16, 3.4f, a - 20), p.ay(16.5f, 3.4f, a - 20), p.ax(16, 6.2f, a), p.ay(16.5f, 6.2f, a),
                 p.ax(16, 3.4f, a + 20), p.ay(16.5f, 3.4f, a + 20)},
                R_HAIR_DARK);
    }
    p.dot(16, 16.5f, 5.1f, R_RIM);
    p.dot(16, 16.5f, 4.3f, R_HAIR);
    p.arc(16, 16.5f, 4.0f, -40, 40, 1.4f, R_SKIN);
    p.arc(16, 16.5f, 3.0f, -80, 80, 1.1f, R_BAND);
    p.stroke(14.4f, 17.4f, 13.6f, 20.2f, 0.8f, R_HAIR_DARK);
    p.stroke(17.6f, 17.4f, 18.4f, 20.2f, 0.8f, R_HAIR_DARK);
    p.dot(15.0f, 17.0f, 1.0f, R_HAIR_LIGHT);

    if (q.flash == 1) {
        p.star(16, 3.0f, 3.1f, 1.2f, 8, 0, FLASH);
        p.dot(16, 3.0f, 1.1f, WHITE);
    } else if (q.flash == 2) {
        p.star(16, 3.4f, 2.1f, 0.9f, 8, 22.5f, {255, 175, 60});
        p.dot(16, 3.4f, 0.7f, {255, 245, 200});
    }
    p.set(base);
    if (q.orbs) {
        for (int i = 0; i < 3; i++) {
            float a = q.orbTurn + i * 120.0f, x = p.ax(16, 12, a), y = p.ay(16, 12, a);
            p.dot(x, y, 2.5f, ORB_BLUE);
            p.dot(x, y, 1.7f, ORB_LIGHT);
            p.dot(x - 0.4f, y - 0.4f, 0.8f, WHITE);
        }
    }
    if (q.stars) drawStars(p, 16, 12.5f, 7.5f, 3.0f, q.starTurn, 3, 2.3f);
}

riziPose standPose() {
    return riziPose();
}

// ---------------------------------------------------------------- Vuzu

const colour V_SHELL{208, 50, 30}, V_SHELL_LIGHT{252, 130, 52}, V_SHELL_DARK{120, 22, 14};
const colour V_PLATE{160, 34, 22}, V_HEAD{100, 26, 18}, V_HORN{246, 226, 176}, V_LEG{70, 26, 16};
const colour V_EYE{255, 232, 60};

struct vuzuPose {
    float legSwing = 0;
    bool curled = false;  // legs pulled in: dead
    bool dizzy = false;   // pale eyes: stunned
    bool cracked = false;
};

void drawVuzu(pen& p, const vuzuPose& q) {
    const float hipY[3] = {13.5f, 18.5f, 23.5f};
    for (int i = 0; i < 3; i++) {
        for (int side = -1; side <= 1; side += 2) {
            float sw = q.legSwing * ((i % 2 == 0) == (side < 0) ? 1.0f : -1.0f);
            float hx = 16 + side * 7.0f, hy = hipY[i];
            float kx = 16 + side * 11.5f, ky = hy + (i - 1) * 3.5f - 1.5f + sw;
            float fx = 16 + side * 13.6f, fy = hy + (i - 1) * 6.5f - 3.0f + sw * 1.6f;
            if (q.curled) {
                kx = 16 + side * 10.5f;
                ky = hy + (i - 1) * 1.5f;
                fx = 16 + side * 9.5f;
                fy = hy + (i - 1) * 1.5f - 2.2f;
            }
            p.stroke(hx, hy, kx, ky, 1.6f, V_LEG);
            p.stroke(kx, ky, fx, fy, 1.2f, V_LEG);
        }
    }
    p.oval(16, 19.2f, 9, 10.3f, V_SHELL);
    p.oval(12.3f, 18.0f, 2.2f, 5.4f, V_SHELL_LIGHT, -8);
    p.oval(19.7f, 18.0f, 2.2f, 5.4f, V_SHELL_LIGHT, 8);
    p.stroke(16, 12, 16, 28.8f, 0.9f, V_SHELL_DARK);
    p.dot(12.4f, 25, 1.2f, V_SHELL_DARK);
    p.dot(19.6f, 25, 1.2f, V_SHELL_DARK);
    p.oval(16, 11.3f, 7.2f, 3.6f, V_PLATE);
    p.oval(13.6f, 10.5f, 2.6f, 1.1f, V_SHELL_LIGHT, -10);
    p.oval(16, 7.4f, 4.6f, 2.9f, V_HEAD);
    // mandibles and the great horn
    p.stroke(13.0f, 6.6f, 11.0f, 4.3f, 1.3f, V_HORN);
    p.stroke(11.0f, 4.3f, 11.8f, 2.5f, 1.0f, V_HORN);
    p.stroke(19.0f, 6.6f, 21.0f, 4.3f, 1.3f, V_HORN);
    p.stroke(21.0f, 4.3f, 20.2f, 2.5f, 1.0f, V_HORN);
    p.shape({14.5f, 7.2f, 17.5f, 7.2f, 17.1f, 4.0f, 16, 1.3f, 14.9f, 4.0f}, V_HORN);
    p.stroke(16, 6.5f, 16, 3.0f, 0.5f, {196, 170, 128});
    if (q.dizzy) {
        p.dot(13.5f, 7.8f, 1.0f, WHITE);
        p.dot(18.5f, 7.8f, 1.0f, WHITE);
        p.dot(13.8f, 7.9f, 0.45f, INK);
        p.dot(18.2f, 7.6f, 0.45f, INK);
    } else {
        p.dot(13.5f, 7.8f, 0.95f, V_EYE);
        p.dot(18.5f, 7.8f, 0.95f, V_EYE);
    }
    if (q.cracked) {
        colour c = {50, 12, 8};
        p.stroke(16, 15, 12.5f, 18.5f, 0.6f, c);
        p.stroke(12.5f, 18.5f, 13.8f, 21.5f, 0.6f, c);
        p.stroke(13.8f, 21.5f, 10.5f, 24.5f, 0.6f, c);
        p.stroke(17, 20, 20.5f, 22.5f, 0.6f, c);
        p.stroke(20.5f, 22.5f, 19.2f, 26.5f, 0.6f, c);
    }
}

// Energy spiralling inwards: the way an enemy arrives on the arena.
void drawSwirl(pen& p, float cx, float cy, float radius, float turn, colour outer, colour inner) {
    for (int arm = 0; arm < 3; arm++) {
        p.spiral(cx, cy, radius * 0.15f, radius, turn + arm * 120.0f, 260, radius * 0.06f, radius * 0.2f, inner,
                 outer);
    }
    p.dot(cx, cy, radius * 0.25f, inner);
    p.dot(cx, cy, radius * 0.12f, WHITE);
}

// ---------------------------------------------------------------- Dod Izaz

const colour D_BODY{128, 50, 175}, D_LIGHT{186, 110, 226}, D_DARK{68, 20, 98}, D_TENT{100, 34, 140};
const colour D_TIP{105, 230, 90}, D_EYE{150, 255, 90}, D_CORE{238, 255, 215}, D_MOUTH{32, 8, 42};

struct dodPose {
    float phase = 0;
    float wave = 1;
    float bob = 0;
    bool sparks = false;
};

void drawDod(pen& p, const dodPose& q) {
    const float roots[4] = {8.6f, 10.9f, 13.1f, 15.4f};
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j <= 8; j++) {
            float t = j / 8.0f;
            float x = roots[i] + (roots[i] - 12) * 0.45f * t + q.wave * 1.7f * t * std::sin(q.phase + j * 0.9f + i * 1.7f);
            float y = 14 + t * 8.0f;
            p.dot(x, y, 1.45f * (1 - t) + 0.45f, j == 8 ? D_TIP : D_TENT);
        }
    }
    float b = q.bob;
    p.shape({7.0f, 8.0f + b, 9.8f, 6.0f + b, 5.2f, 2.0f + b}, D_DARK);
    p.shape({17.0f, 8.0f + b, 14.2f, 6.0f + b, 18.8f, 2.0f + b}, D_DARK);
    p.dot(12, 11.0f + b, 6.6f, D_DARK);
    p.dot(11.7f, 10.3f + b, 5.9f, D_BODY);
    p.dot(8.9f, 7.6f + b, 1.4f, D_LIGHT);
    p.oval(9.6f, 9.4f + b, 1.7f, 0.95f, D_EYE, 28);
    p.oval(14.4f, 9.4f + b, 1.7f, 0.95f, D_EYE, -28);
    p.dot(9.9f, 9.5f + b, 0.45f, D_CORE);
    p.dot(14.1f, 9.5f + b, 0.45f, D_CORE);
    const float mouth[] = {9.2f, 12.6f, 10.2f, 13.6f, 11.2f, 12.7f, 12.2f, 13.6f, 13.2f, 12.7f, 14.3f, 13.6f};
    for (int i = 0; i + 3 < 12; i += 2) {
        p.stroke(mouth[i], mouth[i + 1] + b, mouth[i + 2], mouth[i + 3] + b, 0.55f, D_MOUTH);
    }
    p.star(12, 6.6f + b, 1.2f, 0.5f, 4, 0, D_EYE);
    if (q.sparks) {
        const float spots[] = {2.5f, 7.0f, 21.2f, 5.5f, 2.6f, 16.5f, 21.0f, 15.0f};
        for (int i = 0; i < 8; i += 2) p.star(spots[i], spots[i + 1], 1.3f, 0.5f, 4, 45.0f * i, D_EYE);
    }
}

// ---------------------------------------------------------------- small pictures

void drawJuiceBox(pen& p) {
    colour green{64, 196, 52}, dark{34, 128, 30}, light{170, 240, 90};
    p.shape({4.5f, 6.0f, 14.5f, 6.0f, 14.5f, 18.5f, 4.5f, 18.5f}, green);
    p.shape({14.5f, 6.0f, 16.6f, 4.4f, 16.6f, 16.9f, 14.5f, 18.5f}, dark);
    p.shape({4.5f, 6.0f, 14.5f, 6.0f, 16.6f, 4.4f, 6.6f, 4.4f}, light);
    p.box(5.7f, 9.0f, 13.3f, 15.6f, {255, 228, 48});
    p.dot(9.5f, 12.6f, 2.1f, {255, 140, 30});
    p.oval(10.8f, 10.0f, 1.3f, 0.6f, {40, 150, 30}, -30);
    p.stroke(12.2f, 5.2f, 13.4f, 2.2f, 1.2f, {255, 110, 160});
    p.stroke(13.4f, 2.2f, 15.6f, 1.2f, 1.2f, {255, 110, 160});
    p.stroke(12.6f, 4.2f, 13.0f, 3.2f, 0.5f, WHITE);
}

void drawOrb(pen& p, float bright, bool cracked) {
    p.dot(8, 8, 6.5f, dim(ORB_BLUE, bright));
    p.dot(8, 8, 5.0f, dim({100, 215, 255}, bright));
    p.dot(8, 8, 3.3f, dim(ORB_LIGHT, bright));
    p.dot(7.3f, 7.3f, 1.6f, dim(WHITE, bright));
    if (cracked) {
        colour c{20, 50, 110};
        p.stroke(3.0f, 6.0f, 7.0f, 8.5f, 0.7f, c);
        p.stroke(7.0f, 8.5f, 6.0f, 13.0f, 0.7f, c);
        p.stroke(7.0f, 8.5f, 12.5f, 5.0f, 0.7f, c);
        p.stroke(9.5f, 7.0f, 12.0f, 11.5f, 0.6f, c);
    } else {
        p.star(4.8f, 4.6f, 2.2f, 0.6f, 4, 0, WHITE);
    }
}

void drawOrbShards(pen& p) {
    colour c{150, 225, 250};
    for (int i = 0; i < 5; i++) {
        float a = i * 72.0f + 20, x = p.ax(8, 5.0f, a), y = p.ay(8, 5.0f, a);
        p.shape({p.ax(x, 1.8f, a), p.ay(y, 1.8f, a), p.ax(x, 1.1f, a + 120), p.ay(y, 1.1f, a + 120),
                 p.ax(x, 1.1f, a + 240), p.ay(y, 1.1f, a + 240)},
                c);
    }
    p.dot(8, 8, 1.0f, {120, 200, 240});
}

void drawShot(pen& p) {
    p.shape({2.9f, 5.2f, 5.1f, 5.2f, 4.0f, 7.3f}, {255, 120, 24});
    p.oval(4, 3.8f, 1.8f, 2.9f, {255, 190, 40});
    p.oval(4, 3.6f, 1.0f, 2.1f, {255, 250, 185});
    p.dot(4, 2.8f, 0.6f, WHITE);
}

void drawAimMarker(pen& p) {
    colour ring{255, 214, 64};
    for (int i = 0; i < 4; i++) p.arc(32, 32, 26, 45 + i * 90 - 32, 45 + i * 90 + 32, 2.2f, ring);
    for (int i = 1; i < 4; i++) {
        float a = i * 90.0f;
        p.stroke(p.ax(32, 23, a), p.ay(32, 23, a), p.ax(32, 28.5f, a), p.ay(32, 28.5f, a), 1.6f, ring);
    }
    p.shape({32, 1.8f, 38.2f, 10.0f, 32, 7.8f, 25.8f, 10.0f}, {255, 96, 40});
    p.shape({32, 3.8f, 35.0f, 8.0f, 32, 7.0f, 29.0f, 8.0f}, {255, 190, 120});
}

void drawStunMark(pen& p) {
    p.spiral(16, 16, 1.5f, 8.5f, 0, 540, 0.9f, 1.8f, {255, 255, 220}, {255, 214, 60});
    drawStars(p, 16, 16, 12.2f, 12.2f, 20, 4, 3.2f);
}

void drawHeart(pen& p) {
    colour red{228, 32, 52};
    p.dot(11.3f, 12.0f, 6.2f, red);
    p.dot(20.7f, 12.0f, 6.2f, red);
    p.shape({5.4f, 14.0f, 26.6f, 14.0f, 16, 27.2f}, red);
    p.shape({21.5f, 17.5f, 26.2f, 14.5f, 16, 27.0f, 16.5f, 24.0f}, {170, 18, 36});
    p.oval(9.8f, 9.8f, 2.4f, 1.5f, {255, 160, 170}, -35);
}

void drawHourglass(pen& p) {
    colour wood{160, 100, 48}, woodDark{105, 62, 28}, glass{196, 228, 246}, sand{244, 204, 90};
    p.stroke(9.5f, 6, 9.5f, 26, 1.4f, woodDark);
    p.stroke(22.5f, 6, 22.5f, 26, 1.4f, woodDark);
    p.shape({10.6f, 7.5f, 21.4f, 7.5f, 16.8f, 16, 21.4f, 24.5f, 10.6f, 24.5f, 15.2f, 16}, glass);
    p.shape({12.6f, 10.5f, 19.4f, 10.5f, 16, 15.6f}, sand);
    p.shape({16, 19.2f, 20.6f, 24.5f, 11.4f, 24.5f}, sand);
    p.stroke(16, 15.6f, 16, 22, 0.6f, sand);
    p.box(7.5f, 3.5f, 24.5f, 7.2f, wood);
    p.box(7.5f, 24.8f, 24.5f, 28.5f, wood);
    p.box(8.5f, 4.2f, 23.5f, 5.0f, {200, 140, 80});
}

// Status icons sit on a round badge whose rim carries the status colour.
void drawBadge(pen& p, colour rim) {
    p.dot(16, 16, 14.6f, rim);
    p.dot(16, 16, 12.6f, {28, 30, 44});
}

void drawJuiceDrop(pen& p, float cx, float cy, float size, colour c) {
    p.dot(cx, cy + 2.5f * size, 5.6f * size, c);
    p.shape({cx, cy - 7.6f * size, cx - 5.05f * size, cy + 1.4f * size, cx + 5.05f * size, cy + 1.4f * size}, c);
    p.oval(cx - 2.2f * size, cy + 1.8f * size, 1.1f * size, 2.2f * size, lift(c, 90), 15);
}

void drawWeakIcon(pen& p) {
    drawBadge(p, {220, 60, 50});
    colour blade{210, 214, 226}, gold{214, 160, 56};
    p.stroke(12.8f, 19.2f, 16.0f, 16.0f, 2.8f, blade);
    p.shape({15.0f, 15.0f, 17.2f, 17.2f, 16.6f, 15.4f, 17.6f, 15.0f}, blade);
    p.stroke(18.6f, 12.2f, 23.0f, 7.8f, 2.8f, blade);
    p.shape({17.6f, 11.6f, 19.6f, 13.6f, 18.4f, 14.4f, 16.9f, 13.1f}, blade);
    p.stroke(9.6f, 16.4f, 15.6f, 22.4f, 2.0f, gold);
    p.stroke(12.6f, 19.4f, 9.0f, 23.0f, 2.2f, {112, 62, 30});
    p.dot(8.4f, 23.6f, 1.6f, gold);
    p.stroke(16.2f, 11.6f, 14.6f, 10.0f, 0.6f, {255, 120, 80});
    p.stroke(20.6f, 17.0f, 22.2f, 18.4f, 0.6f, {255, 120, 80});
}

void drawInvincibleIcon(pen& p) {
    drawBadge(p, {240, 196, 60});
    p.shape({16, 5.5f, 24.2f, 8.4f, 23.6f, 17.0f, 16, 26.0f, 8.4f, 17.0f, 7.8f, 8.4f}, {246, 206, 70});
    p.shape({16, 8.0f, 22.0f, 10.2f, 21.5f, 16.6f, 16, 23.2f, 10.5f, 16.6f, 10.0f, 10.2f}, {60, 122, 226});
    p.star(16, 15.2f, 4.4f, 1.8f, 5, 0, WHITE);
}

void drawJuiceBoostIcon(pen& p) {
    drawBadge(p, {90, 220, 80});
    drawJuiceDrop(p, 13.5f, 15.5f, 1.0f, {96, 224, 72});
    colour plus{255, 255, 255};
    p.stroke(22.6f, 6.8f, 22.6f, 14.2f, 2.2f, plus);
    p.stroke(18.9f, 10.5f, 26.3f, 10.5f, 2.2f, plus);
}

void drawNoJuiceIcon(pen& p) {
    drawBadge(p, {220, 60, 50});
    drawJuiceDrop(p, 16, 15.5f, 1.0f, {112, 150, 100});
    p.ring(16, 16, 10.6f, 2.2f, {236, 44, 44});
    p.stroke(8.6f, 8.6f, 23.4f, 23.4f, 2.2f, {236, 44, 44});
}

void drawSlowIcon(pen& p) {
    drawBadge(p, {80, 130, 230});
    colour body{196, 206, 150}, shell{206, 132, 62}, shellDark{130, 72, 30};
    p.oval(16.5f, 21.2f, 9.5f, 2.5f, body);
    p.stroke(8.6f, 21.0f, 7.4f, 15.2f, 2.2f, body);
    p.stroke(7.4f, 15.2f, 5.8f, 12.0f, 0.7f, body);
    p.stroke(8.2f, 15.6f, 9.4f, 12.0f, 0.7f, body);
    p.dot(5.8f, 12.0f, 0.8f, INK);
    p.dot(9.4f, 12.0f, 0.8f, INK);
    p.dot(17.5f, 14.8f, 6.6f, shell);
    p.spiral(17.5f, 14.8f, 0.6f, 5.0f, 0, 600, 0.6f, 0.9f, shellDark, shellDark);
}

void drawHasteIcon(pen& p) {
    drawBadge(p, {250, 210, 60});
    p.shape({18.5f, 4.8f, 9.2f, 17.6f, 15.0f, 17.6f, 12.4f, 27.4f, 23.2f, 13.4f, 17.4f, 13.4f, 21.2f, 4.8f},
            {255, 230, 60});
    p.shape({18.8f, 6.6f, 11.8f, 16.2f, 15.4f, 16.2f, 17.6f, 11.0f}, {255, 252, 200});
}

void drawStunIcon(pen& p) {
    drawBadge(p, {246, 150, 50});
    p.spiral(16, 16, 1.0f, 7.0f, 0, 630, 0.9f, 1.6f, {255, 255, 220}, {255, 200, 60});
    drawStars(p, 16, 16, 9.0f, 9.0f, 45, 2, 2.6f);
}

// ---------------------------------------------------------------- unit picture sets

BITMAP* rizidi(const riziPose& q) {
    return sprite(32, [&](pen& p) { drawRizidi(p, q); });
}

void makeRizidi(std::vector<BITMAP*>& pics) {
    riziPose stand = standPose();
    pics[picRizidiStand] = rizidi(stand);

    riziPose walk = stand;
    walk.sway = -1.6f;
    walk.step = true;
    walk.lhy = 9.6f;
    walk.rhy = 12.0f;
    pics[picRizidiWalk] = rizidi(walk);

    riziPose shoot = stand;
    shoot.gun = 2;
    shoot.lhx = 14.3f;
    shoot.lhy = 9.6f;
    shoot.rhx = 17.7f;
    shoot.rhy = 9.6f;
    shoot.flash = 1;
    pics[picRizidiShoot0] = rizidi(shoot);
    shoot.flash = 2;
    shoot.gunDrop = 0.8f;
    pics[picRizidiShoot1] = rizidi(shoot);

    riziPose summon = stand;
    summon.gun = 0;
    summon.lhx = 6.0f;
    summon.lhy = 10.5f;
    summon.rhx = 26.0f;
    summon.rhy = 10.5f;
    summon.glowHands = true;
    summon.orbs = true;
    for (int i = 0; i < 4; i++) {
        summon.orbTurn = i * 30.0f;
        pics[picRizidiSummon0 + i] = rizidi(summon);
    }

    riziPose blast = stand;
    blast.gun = 0;
    blast.lhx = 4.6f;
    blast.lhy = 15.0f;
    blast.rhx = 27.4f;
    blast.rhy = 15.0f;
    blast.glowHands = true;
    blast.aura = true;
    blast.spread = 1.5f;
    pics[picRizidiBlast] = rizidi(blast);

    riziPose dead = stand;
    dead.gun = 0;
    dead.lhx = 4.6f;
    dead.lhy = 22.0f;
    dead.rhx = 27.4f;
    dead.rhy = 22.8f;
    dead.spread = 1.8f;
    dead.sway = 1.0f;
    dead.lean = 32;
    pics[picRizidiDead] = sprite(32, [&](pen& p) { drawRizidi(p, dead); }, 1.0f, 0, INK, 0);
    greyOut(pics[picRizidiDead], 0.6f, 0.85f);
    outline(pics[picRizidiDead], INK);

    riziPose stunned = stand;
    stunned.gun = 0;
    stunned.lhx = 5.0f;
    stunned.lhy = 22.0f;
    stunned.rhx = 27.0f;
    stunned.rhy = 22.0f;
    stunned.lean = 14;
    stunned.stars = true;
    stunned.starTurn = 20;
    pics[picRizidiStunned] = rizidi(stunned);
}

void makeVuzu(std::vector<BITMAP*>& pics) {
    vuzuPose stand;
    pics[picVuzuStand] = sprite(32, [&](pen& p) { drawVuzu(p, stand); });

    vuzuPose dead;
    dead.curled = true;
    dead.cracked = true;
    dead.dizzy = true;
    pics[picVuzuDead] = sprite(32, [&](pen& p) { drawVuzu(p, dead); }, 1.0f, 0, INK, 0);
    greyOut(pics[picVuzuDead], 0.45f, 0.75f);
    outline(pics[picVuzuDead], INK);

    // appearing: a swirl that grows, then the beetle forms inside it
    pics[picVuzuAppear0] = sprite(32, [&](pen& p) { drawSwirl(p, 16, 16, 7, 0, {220, 60, 30}, {255, 220, 120}); });
    pics[picVuzuAppear1] = sprite(32, [&](pen& p) {
        drawSwirl(p, 16, 16, 13.5f, 70, {200, 40, 25}, {255, 200, 90});
        p.turn(16, 16, 0, 0.55f);
        p.flat(true, {96, 22, 14});
        drawVuzu(p, stand);
    });
    pics[picVuzuAppear2] = sprite(32, [&](pen& p) {
        for (int i = 0; i < 6; i++) {
            float a = 140 + i * 60.0f;
            p.star(p.ax(16, 13.5f, a), p.ay(16, 14.0f, a), 1.4f, 0.5f, 4, a, {255, 210, 100});
        }
        p.turn(16, 16, 0, 0.82f);
        drawVuzu(p, stand);
    });

    // stunned: wobbling, with stars over the head
    const float wobble[4] = {-11, -4, 11, 4};
    for (int i = 0; i < 4; i++) {
        vuzuPose dizzy;
        dizzy.dizzy = true;
        dizzy.legSwing = (i % 2 ? 1.2f : -1.2f);
        pics[picVuzuStunned0 + i] = sprite(32, [&](pen& p) {
            pen::matrix m = p.get();
            p.turn(16, 16, wobble[i]);
            drawVuzu(p, dizzy);
            p.set(m);
            drawStars(p, 16, 6.5f, 8.0f, 3.0f, i * 30.0f, 3, 2.2f);
        });
    }
}

void makeDodIzaz(std::vector<BITMAP*>& pics, noiseGen& gen) {
    dodPose idle;
    idle.wave = 0.5f;
    idle.phase = 0.8f;
    idle.sparks = true;
    pics[picDodIzazIdle] = sprite(24, [&](pen& p) { drawDod(p, idle); });

    for (int i = 0; i < 3; i++) {
        dodPose move;
        move.phase = i * 2.1f;
        move.wave = 1.25f;
        move.bob = (i == 1 ? -0.5f : (i == 2 ? 0.3f : 0.0f));
        pics[picDodIzazMove0 + i] = sprite(24, [&](pen& p) { drawDod(p, move); });
    }

    dodPose dying;
    dying.wave = 0.3f;
    // 3: a pale flash, 4: breaking apart, 5: the last shards fading out
    pics[picDodIzazDying0] = sprite(24, [&](pen& p) { drawDod(p, dying); }, 1.0f, 0, INK, 0);
    tint(pics[picDodIzazDying0], {240, 235, 255}, 0.5f);
    outline(pics[picDodIzazDying0], {60, 20, 80});
    pics[picDodIzazDying1] = sprite(24, [&](pen& p) { drawDod(p, dying); }, 1.0f, 0, INK, 0);
    tint(pics[picDodIzazDying1], {200, 200, 215}, 0.35f);
    shatter(pics[picDodIzazDying1], 3, 0.22f, 0.85f, gen);
    outline(pics[picDodIzazDying1], {60, 20, 80});
    pics[picDodIzazDying2] = sprite(24, [&](pen& p) { drawDod(p, dying); }, 1.0f, 0, INK, 0);
    tint(pics[picDodIzazDying2], {185, 185, 200}, 0.6f);
    shatter(pics[picDodIzazDying2], 3, 0.5f, 0.45f, gen);
    outline(pics[picDodIzazDying2], {90, 70, 110});
}

// ---------------------------------------------------------------- floors

// Round 0: worn stone tiles with a ring marked in the middle.
BITMAP* floorTiles(noiseGen& gen) {
    const int W = 300, H = 300, T = 30;
    BITMAP* b = create_bitmap(W, H);
    valueNoise blotch(W, H, 14, gen);
    valueNoise wide(W, H, 60, gen);
    int tone[10][10];
    for (auto& row : tone) {
        for (int& t : row) t = gen.range(-9, 9);
    }
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            int lx = x % T, ly = y % T;
            colour c{134, 122, 104};
            float v = gen.around(5) + (blotch.at(x, y) - 0.5f) * 14 + (wide.at(x, y) - 0.5f) * 16;
            if (lx < 2 || ly < 2) {
                c = {74, 68, 60};
            } else {
                v += tone[y / T][x / T];
                if (lx < 4 || ly < 4) v += 10;
                if (lx > T - 3 || ly > T - 3) v -= 10;
            }
            float d = std::sqrt((float)((x - 150) * (x - 150) + (y - 150) * (y - 150)));
            if (std::fabs(d - 74) < 3.0f) v -= 16;
            if (std::fabs(d - 30) < 1.6f) v -= 12;
            int edge = std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
            if (edge < 20) v -= (20 - edge) * 1.2f;
            putpixel(b, x, y, toCol(lift(c, v)));
        }
    }
    int crackCol = toCol({82, 74, 64});
    for (int i = 0; i < 14; i++) {
        int tx = gen.range(0, 9) * T, ty = gen.range(0, 9) * T;
        int x = tx + gen.range(6, 24), y = ty + gen.range(6, 24);
        for (int s = 0; s < 3; s++) {
            int nx = std::max(tx + 3, std::min(tx + T - 3, x + gen.range(-7, 7)));
            int ny = std::max(ty + 3, std::min(ty + T - 3, y + gen.range(-7, 7)));
            line(b, x, y, nx, ny, crackCol);
            x = nx;
            y = ny;
        }
    }
    return b;
}

// Round 1: sand with wind ripples, pebbles and dry grass.
BITMAP* floorSand(noiseGen& gen) {
    const int W = 600, H = 300;
    BITMAP* b = create_bitmap(W, H);
    valueNoise blotch(W, H, 40, gen);
    valueNoise fine(W, H, 6, gen);
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            float ripple = std::sin(0.11f * y + 0.025f * x + 2.6f * std::sin(0.012f * x + 0.008f * y));
            float v = ripple * 7 + (blotch.at(x, y) - 0.5f) * 22 + (fine.at(x, y) - 0.5f) * 8 + gen.around(5);
            int edge = std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
            if (edge < 18) v -= (18 - edge) * 1.3f;
            putpixel(b, x, y, toCol(lift({186, 158, 110}, v)));
        }
    }
    for (int i = 0; i < 70; i++) {
        int x = gen.range(8, W - 9), y = gen.range(8, H - 9), r = gen.range(1, 3);
        colour c = lift({128, 116, 100}, gen.around(16));
        ellipsefill(b, x + 1, y + 1, r + 1, r, toCol(dim({186, 158, 110}, 0.75f)));
        ellipsefill(b, x, y, r + 1, r, toCol(c));
        putpixel(b, x - 1, y - 1, toCol(lift(c, 40)));
    }
    for (int i = 0; i < 22; i++) {
        int x = gen.range(15, W - 16), y = gen.range(15, H - 16);
        for (int j = 0; j < 7; j++) {
            int dx = gen.range(-4, 4), h = gen.range(3, 7);
            line(b, x + dx, y, x + dx + gen.range(-2, 2), y - h, toCol(lift({120, 128, 60}, gen.around(18))));
        }
    }
    return b;
}

// Round 2: riveted steel plates with a hazard border.
BITMAP* floorPlates(noiseGen& gen) {
    const int W = 500, H = 400, T = 50;
    BITMAP* b = create_bitmap(W, H);
    valueNoise stain(W, H, 30, gen);
    int tone[8][10];
    for (auto& row : tone) {
        for (int& t : row) t = gen.range(-7, 7);
    }
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            int lx = x % T, ly = y % T, px = x / T, py = y / T;
            colour c{84, 88, 94};
            float v = tone[py][px] + gen.around(4);
            float s = stain.at(x, y);
            if (s > 0.68f) v -= (s - 0.68f) * 70;
            if ((px + py) % 2 == 0 && ((lx + ly) % 8 == 0 || (lx - ly + 64) % 8 == 0) && lx > 4 && ly > 4 &&
                lx < T - 4 && ly < T - 4) {
                v += 9;
            }
            if (lx < 2 || ly < 2) {
                c = {40, 42, 46};
                v = gen.around(3);
            } else if (lx < 3 || ly < 3) {
                v += 16;
            } else if (lx > T - 2 || ly > T - 2) {
                v -= 14;
            }
            int edge = std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
            if (edge < 10) {
                c = ((x + y) / 12) % 2 ? colour{196, 164, 48} : colour{44, 42, 36};
                v = gen.around(5);
            } else if (edge < 12) {
                c = {30, 30, 32};
                v = 0;
            }
            putpixel(b, x, y, toCol(lift(c, v)));
        }
    }
    for (int py = 0; py < H / T; py++) {
        for (int px = 0; px < W / T; px++) {
            const int corners[4][2] = {{6, 6}, {T - 5, 6}, {6, T - 5}, {T - 5, T - 5}};
            for (auto& cn : corners) {
                int x = px * T + cn[0], y = py * T + cn[1];
                if (x < 14 || y < 14 || x > W - 15 || y > H - 15) continue;
                circlefill(b, x + 1, y + 1, 2, toCol({46, 48, 52}));
                circlefill(b, x, y, 2, toCol({128, 132, 138}));
                putpixel(b, x - 1, y - 1, toCol({190, 194, 200}));
            }
        }
    }
    return b;
}

// ---------------------------------------------------------------- banners and big pictures

// A rounded panel with a dark rim, a coloured trim and a ramp inside.
BITMAP* banner(int w, int h, colour top, colour bottom, colour trim, noiseGen& gen) {
    BITMAP* b = blank(w, h);
    int key = makecol(1, 2, 3);
    roundBox(b, 0, 0, w - 1, h - 1, 14, toCol({20, 14, 24}));
    roundBox(b, 2, 2, w - 3, h - 3, 12, toCol(trim));
    roundBox(b, 5, 5, w - 6, h - 6, 9, key);
    rampFill(b, key, top, bottom, gen);
    return b;
}

struct roundLook {
    int number;
    const char* name;
    colour top, bottom, trim;
};

BITMAP* roundTitle(const roundLook& look, noiseGen& gen) {
    const int W = 480, H = 90;
    BITMAP* b = banner(W, H, look.top, look.bottom, look.trim, gen);
    circlefill(b, 44, 45, 34, toCol({20, 14, 24}));
    circlefill(b, 44, 45, 32, toCol(look.trim));
    circlefill(b, 44, 45, 27, toCol({252, 244, 220}));
    bigDigit(b, look.number, 45, 45 - 17, 5, look.top, look.bottom, {20, 14, 24}, 1);
    int left = 86, room = W - 10 - left;
    bigText(b, look.name, left + room / 2, 17, 2, 3, WHITE, {255, 226, 150}, {24, 12, 16}, 2);
    bigText(b, "GET READY!", left + room / 2, 55, 2, 2, look.trim, lift(look.trim, -40), {24, 12, 16}, 2);
    return b;
}

BITMAP* roundBanner(const char* big, const char* small, colour top, colour bottom, colour trim, bool stars,
                    noiseGen& gen) {
    BITMAP* b = banner(320, 80, top, bottom, trim, gen);
    int y = small ? 11 : 24;
    bigText(b, big, 160, y, 3, 4, WHITE, {255, 230, 160}, {24, 12, 16}, 2);
    if (small) bigText(b, small, 160, 53, 2, 2, trim, lift(trim, -30), {24, 12, 16}, 1);
    if (stars) {
        BITMAP* s = render(16, 16, 1, [](pen& p) { p.star(8, 8, 7.5f, 3.2f, 5, 0, GOLD); });
        outline(s, {24, 12, 16});
        stamp(b, s, 22, 40);
        stamp(b, s, 298, 40);
        destroy_bitmap(s);
    }
    return b;
}

// Rizidi's portrait for the start dialog, seen from the front.
void drawPortrait(pen& p) {
    colour skin{240, 200, 166}, skinShade{214, 166, 134}, hair{206, 214, 236}, hairLight{250, 252, 255};
    p.shape({14, 170, 26, 120, 75, 100, 124, 120, 136, 170}, R_CAPE_DARK);
    p.shape({40, 114, 48, 86, 75, 96, 102, 86, 110, 114, 75, 124}, R_CAPE);
    p.box(67, 92, 83, 118, skinShade);
    p.shape({60, 118, 66, 104, 75, 110, 84, 104, 90, 118, 75, 122}, R_ARMOUR_DARK);
    p.shape({36, 170, 42, 126, 75, 116, 108, 126, 114, 170}, R_ARMOUR);
    p.shape({54, 170, 57, 134, 75, 127, 93, 134, 96, 170}, {74, 154, 232});
    p.shape({75, 136, 82, 148, 75, 160, 68, 148}, {130, 232, 255});
    p.shape({75, 142, 78, 148, 75, 154, 72, 148}, WHITE);
    p.oval(38, 126, 18, 11, R_PAD, -12);
    p.oval(112, 126, 18, 11, R_PAD, 12);
    p.oval(33, 121, 8, 3.5f, R_PAD_LIGHT, -12);
    p.oval(107, 120, 8, 3.5f, R_PAD_LIGHT, 12);
    // head
    p.oval(53.5f, 77, 3.6f, 6.5f, skinShade);
    p.oval(96.5f, 77, 3.6f, 6.5f, skinShade);
    p.oval(75, 71, 21, 25, skin);
    p.shape({55, 76, 95, 76, 85, 96, 75, 100, 65, 96}, skin);
    p.shape({88, 80, 95, 76, 86, 95, 80, 98}, skinShade);
    // hair: a crown of spikes with a fringe
    p.oval(75, 54, 25, 16, hair);
    const float spikes[][6] = {{50, 60, 34, 42, 58, 47},  {56, 46, 46, 20, 70, 38},  {66, 40, 74, 10, 86, 40},
                               {80, 38, 104, 20, 94, 46}, {92, 47, 116, 42, 100, 62}, {50, 62, 44, 80, 56, 70},
                               {100, 62, 106, 80, 94, 70}};
    for (auto& s : spikes) p.shape({s[0], s[1], s[2], s[3], s[4], s[5]}, hair);
    colour hairShade{150, 162, 206};
    p.stroke(60, 30, 68, 42, 2.2f, hairShade);
    p.stroke(77, 18, 78, 38, 2.2f, hairShade);
    p.stroke(96, 28, 90, 42, 2.2f, hairShade);
    p.stroke(44, 44, 56, 52, 2.0f, hairShade);
    p.stroke(106, 44, 94, 52, 2.0f, hairShade);
    p.stroke(66, 36, 70, 22, 1.4f, hairLight);
    p.shape({54, 57, 96, 57, 95, 51, 55, 51}, R_PAD);
    p.shape({55, 54, 95, 54, 95, 52, 55, 52}, R_PAD_LIGHT);
    p.shape({75, 48, 80, 54, 75, 60, 70, 54}, GOLD);
    const float fringe[][6] = {{56, 56, 66, 56, 58, 68}, {64, 56, 76, 56, 70, 66}, {76, 56, 88, 56, 84, 65},
                               {86, 56, 95, 56, 94, 69}};
    for (auto& f : fringe) p.shape({f[0], f[1], f[2], f[3], f[4], f[5]}, hair);
    // face
    p.stroke(59, 68.5f, 71, 71, 2.8f, hair);
    p.stroke(91, 68.5f, 79, 71, 2.8f, hair);
    p.oval(66, 76, 5.6f, 3.4f, WHITE);
    p.oval(84, 76, 5.6f, 3.4f, WHITE);
    p.dot(67, 76, 2.9f, {40, 150, 232});
    p.dot(83, 76, 2.9f, {40, 150, 232});
    p.dot(67, 76, 1.4f, {10, 20, 50});
    p.dot(83, 76, 1.4f, {10, 20, 50});
    p.dot(66, 75, 0.8f, WHITE);
    p.dot(82, 75, 0.8f, WHITE);
    p.stroke(75, 79, 73, 87, 1.3f, skinShade);
    p.stroke(73, 87, 76.5f, 88, 1.3f, skinShade);
    p.stroke(69, 92.5f, 79, 92, 1.5f, {156, 74, 64});
    p.stroke(79, 92, 82.5f, 89.5f, 1.5f, {156, 74, 64});
}

BITMAP* portrait(bool placeholder, noiseGen& gen) {
    const int W = 150, H = 170;
    BITMAP* b = create_bitmap(W, H);
    colour top = placeholder ? colour{34, 34, 44} : colour{16, 22, 52};
    colour bottom = placeholder ? colour{56, 56, 70} : colour{40, 60, 128};
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            colour c = mix(top, bottom, y / (float)(H - 1));
            float d = std::sqrt((float)((x - 75) * (x - 75) + (y - 68) * (y - 68))) / 80.0f;
            if (!placeholder && d < 1) c = mix(c, {80, 170, 230}, 0.45f * (1 - d) * (1 - d));
            putpixel(b, x, y, toCol(lift(c, gen.around(3))));
        }
    }
    BITMAP* figure = render(W, H, 1, [&](pen& p) {
        if (placeholder) p.flat(true, {70, 72, 92});
        drawPortrait(p);
    }, 3);
    outline(figure, placeholder ? colour{24, 24, 32} : colour{10, 12, 30});
    draw_sprite(b, figure, 0, 0);
    destroy_bitmap(figure);
    if (placeholder) bigText(b, "?", 75, 48, 8, 8, {230, 230, 240}, {160, 160, 180}, {20, 20, 28}, 3);
    colour frame = placeholder ? colour{120, 120, 140} : colour{90, 190, 240};
    rect(b, 0, 0, W - 1, H - 1, toCol({10, 12, 24}));
    rect(b, 1, 1, W - 2, H - 2, toCol(frame));
    rect(b, 2, 2, W - 3, H - 3, toCol(dim(frame, 0.6f)));
    return b;
}

// The main menu's title: the name over Rizidi facing a Vuzu and a Dod Izaz.
BITMAP* menuTitle(noiseGen& gen) {
    const int W = 400, H = 320;
    BITMAP* b = create_bitmap(W, H);
    for (int y = 0; y < H; y++) {
        colour c = mix({8, 8, 30}, {64, 22, 76}, y / (float)(H - 1));
        for (int x = 0; x < W; x++) putpixel(b, x, y, toCol(lift(c, gen.around(2))));
    }
    for (int i = 0; i < 120; i++) {
        int x = gen.range(2, W - 3), y = gen.range(2, 200), l = gen.range(120, 255);
        putpixel(b, x, y, toCol({l, l, std::min(255, l + 30)}));
        if (l > 235) {
            putpixel(b, x + 1, y, toCol({l / 2, l / 2, l / 2 + 20}));
            putpixel(b, x - 1, y, toCol({l / 2, l / 2, l / 2 + 20}));
            putpixel(b, x, y + 1, toCol({l / 2, l / 2, l / 2 + 20}));
            putpixel(b, x, y - 1, toCol({l / 2, l / 2, l / 2 + 20}));
        }
    }
    // the arena floor, seen at a slant
    ellipsefill(b, 200, 268, 192, 50, toCol({30, 22, 40}));
    ellipsefill(b, 200, 264, 188, 46, toCol({112, 100, 92}));
    ellipsefill(b, 200, 264, 176, 40, toCol({128, 116, 104}));
    ellipse(b, 200, 264, 120, 26, toCol({100, 90, 80}));
    for (int i = 0; i < 600; i++) {
        float a = gen.unit() * 2 * PI, r = std::sqrt(gen.unit());
        int x = 200 + (int)(std::cos(a) * r * 176), y = 264 + (int)(std::sin(a) * r * 40);
        putpixel(b, x, y, toCol(lift({128, 116, 104}, gen.around(18))));
    }
    glow(b, 200, 200, 90, {120, 220, 255}, 0.55f);

    BITMAP* vuzu = sprite(32, [](pen& p) { drawVuzu(p, vuzuPose()); }, 2.6f, 90, INK, 2);
    BITMAP* dod = sprite(24, [](pen& p) {
        dodPose d;
        d.phase = 1.0f;
        d.wave = 1.2f;
        drawDod(p, d);
    }, 3.0f, -90, INK, 2);
    riziPose hero = standPose();
    hero.gun = 0;
    hero.lhx = 6.0f;
    hero.lhy = 10.5f;
    hero.rhx = 26.0f;
    hero.rhy = 10.5f;
    hero.glowHands = true;
    hero.orbs = true;
    hero.orbTurn = 15;
    BITMAP* rizi = sprite(32, [&](pen& p) { drawRizidi(p, hero); }, 3.2f, 0, INK, 2);
    BITMAP* shot = sprite(8, drawShot, 2.5f, -90, {110, 20, 0}, 1);
    stamp(b, vuzu, 78, 236);
    stamp(b, dod, 324, 232);
    stamp(b, rizi, 200, 206);
    stamp(b, shot, 140, 232);
    stamp(b, shot, 118, 222);
    destroy_bitmap(vuzu);
    destroy_bitmap(dod);
    destroy_bitmap(rizi);
    destroy_bitmap(shot);

    bigText(b, "VORK", 200, 16, 11, 10, {255, 244, 130}, {255, 96, 24}, {40, 10, 4}, 4);
    for (int x = 60; x < 340; x++) {
        float t = 1 - std::fabs(x - 200) / 140.0f;
        putpixel(b, x, 112, toCol(mix({64, 22, 76}, {255, 200, 90}, t)));
        putpixel(b, x, 113, toCol(mix({64, 22, 76}, {160, 90, 40}, t)));
    }
    BITMAP* gem = render(12, 12, 1, [](pen& p) { p.shape({6, 0.5f, 11.5f, 6, 6, 11.5f, 0.5f, 6}, GOLD); });
    outline(gem, {40, 10, 4});
    stamp(b, gem, 200, 112);
    destroy_bitmap(gem);
    rect(b, 0, 0, W - 1, H - 1, toCol({10, 6, 20}));
    rect(b, 1, 1, W - 2, H - 2, toCol({200, 130, 60}));
    return b;
}

// The closing picture: it is the floor, the title and the size of the last arena.
BITMAP* closingPicture(noiseGen& gen) {
    const int W = 400, H = 300;
    BITMAP* b = create_bitmap(W, H);
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            float dx = x - 200.0f, dy = y - 170.0f, d = std::sqrt(dx * dx + dy * dy) / 260.0f;
            float a = std::atan2(dy, dx) * 180 / PI + 180;
            colour c = mix({255, 214, 120}, {96, 30, 120}, std::min(1.0f, d * 1.4f));
            if (((int)(a / 15)) % 2) c = lift(c, 18 * (1 - std::min(1.0f, d)));
            putpixel(b, x, y, toCol(lift(c, gen.around(3))));
        }
    }
    const colour party[] = {{255, 80, 80}, {80, 200, 255}, {120, 240, 90}, {255, 230, 60}, {255, 130, 220}};
    const int bursts[][2] = {{60, 60}, {345, 55}, {40, 230}, {360, 240}};
    int burst = 0;
    for (auto& f : bursts) {
        colour c = party[burst++ % 5];
        for (int i = 0; i < 16; i++) {
            float a = i * 2 * PI / 16;
            int x2 = f[0] + (int)(std::cos(a) * 30), y2 = f[1] + (int)(std::sin(a) * 30);
            line(b, f[0] + (int)(std::cos(a) * 8), f[1] + (int)(std::sin(a) * 8), x2, y2, toCol(c));
            circlefill(b, x2, y2, 2, toCol(lift(c, 60)));
        }
        circlefill(b, f[0], f[1], 3, toCol(WHITE));
    }
    pen flat(b, 1);
    for (int i = 0; i < 160; i++) {
        float x = gen.range(4, W - 5), y = gen.range(4, H - 5), a = gen.unit() * 180;
        colour c = party[gen.range(0, 4)];
        flat.turn(x, y, a);
        flat.box(x - 2.5f, y - 1.2f, x + 2.5f, y + 1.2f, c);
        flat.turn(x, y, -a);
    }
    riziPose hero = standPose();
    hero.gun = 0;
    hero.lhx = 6.0f;
    hero.lhy = 5.5f;
    hero.rhx = 26.0f;
    hero.rhy = 5.5f;
    hero.glowHands = true;
    hero.aura = true;
    BITMAP* rizi = sprite(32, [&](pen& p) { drawRizidi(p, hero); }, 3.4f, 0, INK, 2);
    BITMAP* box = sprite(20, drawJuiceBox, 2.5f, -12, INK, 2);
    BITMAP* box2 = sprite(20, drawJuiceBox, 2.5f, 12, INK, 2);
    glow(b, 200, 190, 100, {255, 255, 220}, 0.6f);
    stamp(b, rizi, 200, 190);
    stamp(b, box, 100, 215);
    stamp(b, box2, 300, 215);
    destroy_bitmap(rizi);
    destroy_bitmap(box);
    destroy_bitmap(box2);
    bigText(b, "YOU WIN!!!", 200, 30, 4, 6, WHITE, {255, 210, 60}, {70, 16, 90}, 3);
    rect(b, 0, 0, W - 1, H - 1, toCol({60, 14, 80}));
    return b;
}

// The explosion: a bright ball with a ragged rim, drawn pixel by pixel.
BITMAP* explosion(noiseGen& gen) {
    BITMAP* b = blank(64, 64);
    valueNoise lumps(64, 64, 6, gen);
    const colour stops[5] = {{255, 255, 255}, {255, 246, 168}, {255, 184, 54}, {238, 88, 22}, {140, 30, 12}};
    const float at[5] = {0.0f, 0.28f, 0.55f, 0.8f, 1.0f};
    for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
            float dx = x + 0.5f - 32, dy = y + 0.5f - 32, r = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float rim = 27.5f + 2.2f * std::sin(7 * a) + 1.4f * std::sin(11 * a + 2.0f);
            float t = r / rim + (lumps.at(x, y) - 0.5f) * 0.22f;
            if (r > rim || t >= 1.0f) continue;
            if (t < 0) t = 0;
            int i = 0;
            while (i < 3 && t > at[i + 1]) i++;
            putpixel(b, x, y, toCol(mix(stops[i], stops[i + 1], (t - at[i]) / (at[i + 1] - at[i]))));
        }
    }
    for (int i = 0; i < 14; i++) {
        float a = gen.unit() * 2 * PI, r = 27.0f + gen.unit() * 3.5f;
        int x = 32 + (int)(std::cos(a) * r), y = 32 + (int)(std::sin(a) * r);
        putpixel(b, x, y, toCol({255, 230, 120}));
        putpixel(b, x + 1, y, toCol({255, 150, 40}));
    }
    return b;
}

// The mouse cursor: a white cross with a black edge and a red centre.
BITMAP* cursorPic() {
    BITMAP* b = blank(17, 17);
    int black = toCol({0, 0, 0}), white = toCol(WHITE);
    rectfill(b, 7, 0, 9, 6, black);
    rectfill(b, 7, 10, 9, 16, black);
    rectfill(b, 0, 7, 6, 9, black);
    rectfill(b, 10, 7, 16, 9, black);
    vline(b, 8, 1, 5, white);
    vline(b, 8, 11, 15, white);
    hline(b, 1, 8, 5, white);
    hline(b, 11, 8, 15, white);
    rectfill(b, 7, 7, 9, 9, black);
    putpixel(b, 8, 8, toCol({255, 40, 40}));
    return b;
}

// Pictures the game keeps a place for but never shows.
BITMAP* sparePic() {
    BITMAP* b = blank(16, 16);
    circlefill(b, 8, 8, 2, toCol({90, 90, 100}));
    return b;
}

std::vector<BITMAP*> drawAll() {
    std::vector<BITMAP*> pics(PIC_COUNT, nullptr);
    noiseGen gen(0x564f524bu);

    pics[picFloorRound0] = floorTiles(gen);
    pics[picFloorRound1] = floorSand(gen);
    pics[picFloorRound2] = floorPlates(gen);
    makeDodIzaz(pics, gen);
    pics[picTimerIcon] = sprite(32, drawHourglass);
    pics[picWeakIcon] = sprite(32, drawWeakIcon);
    pics[picStunMark] = sprite(32, drawStunMark, 1.0f, 0, {70, 44, 0});
    pics[picHPIcon] = sprite(32, drawHeart, 1.0f, 0, {70, 6, 16});
    makeVuzu(pics);
    pics[picRoundTitle0] = roundTitle({0, "My Friend, the Juice Box", {170, 40, 34}, {76, 14, 14}, {250, 200, 90}}, gen);
    pics[picRoundTitle1] = roundTitle({1, "Dod Izaz Shojo!", {36, 130, 66}, {10, 56, 26}, {150, 255, 120}}, gen);
    pics[picRoundTitle2] = roundTitle({2, "Attack of the SupaVuzu!", {100, 88, 22}, {40, 34, 8}, {255, 214, 64}}, gen);
    pics[picClosing] = closingPicture(gen);
    pics[picInvincibleIcon] = sprite(32, drawInvincibleIcon);
    pics[picJuiceBox] = sprite(20, drawJuiceBox, 1.0f, 0, {16, 40, 10});
    pics[picJuiceBoostIcon] = sprite(32, drawJuiceBoostIcon);
    pics[picCircle] = sprite(16, [](pen& p) { drawOrb(p, 1.0f, false); }, 1.0f, 0, {10, 30, 80});
    pics[picCircleCracked] = sprite(16, [](pen& p) { drawOrb(p, 0.8f, true); }, 1.0f, 0, {10, 30, 80});
    pics[picCircleShards] = sprite(16, drawOrbShards, 1.0f, 0, {20, 50, 90});
    pics[picMenuTitle] = menuTitle(gen);
    pics[picPortraitPlaceholder] = portrait(true, gen);
    pics[picNoJuiceIcon] = sprite(32, drawNoJuiceIcon);
    pics[picAimMarker] = sprite(64, drawAimMarker, 1.0f, 0, {40, 24, 6});
    makeRizidi(pics);
    pics[picRizidiPortrait] = portrait(false, gen);
    pics[picExplosion] = explosion(gen);
    pics[picShot] = sprite(8, drawShot, 1.0f, 0, {110, 20, 0});
    pics[picSlowIcon] = sprite(32, drawSlowIcon);
    pics[picHasteIcon] = sprite(32, drawHasteIcon);
    pics[picStunIcon] = sprite(32, drawStunIcon);
    pics[picCursor] = cursorPic();
    pics[picRoundLost] = roundBanner("ROUND LOST", "TRY AGAIN", {150, 30, 30}, {60, 10, 14}, {255, 140, 110}, false, gen);
    pics[picRoundWon] = roundBanner("ROUND WON!", nullptr, {40, 140, 60}, {14, 64, 30}, {255, 220, 90}, true, gen);
    // Objects the game does not name keep their places with a small spare.
    for (BITMAP*& pic : pics)
        if (!pic) pic = sparePic();
    return pics;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorkPics <output folder>\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "vorkPics: cannot start the library\n");
        return 1;
    }
    set_color_depth(32);
    std::vector<BITMAP*> pics = drawAll();
    int failed = 0;
    for (int i = 0; i < PIC_COUNT; i++) {
        char path[1024];
        std::snprintf(path, sizeof path, "%s/P%03d.bmp", argv[1], i);
        if (!pics[i] || save_bmp(path, pics[i], nullptr) != 0) {
            std::fprintf(stderr, "vorkPics: cannot write %s\n", path);
            failed = 1;
        }
        if (pics[i]) destroy_bitmap(pics[i]);
    }
    return failed;
}
END_OF_MAIN()
