#ifndef VORK_TOOLS_PICS_PAINT_H
#define VORK_TOOLS_PICS_PAINT_H

// The picture tool's paint box: colours, noise, bitmap helpers, big lettering
// and the pen that draws in a picture's own units, four times oversized and
// then shrunk (render, sprite).

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace picTool {

const float PI = 3.14159265f;

// ---------------------------------------------------------------- colours

struct colour {
    int r, g, b;
};

inline int clampByte(float v) {
    return v < 0 ? 0 : (v > 255 ? 255 : (int)(v + 0.5f));
}

// Any colour that a 15- or 16-bit screen would turn into the mask colour is
// nudged off it, so no painted pixel turns transparent at a lower colour depth.
inline int toCol(colour c) {
    int r = clampByte(c.r), g = clampByte(c.g), b = clampByte(c.b);
    if (r >= 248 && g < 8 && b >= 248) g = 8;
    return makecol(r, g, b);
}

inline colour fromCol(int c) {
    return {getr(c), getg(c), getb(c)};
}

inline colour mix(colour a, colour b, float t) {
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t), clampByte(a.b + (b.b - a.b) * t)};
}

inline colour dim(colour a, float f) {
    return {clampByte(a.r * f), clampByte(a.g * f), clampByte(a.b * f)};
}

inline colour lift(colour a, float v) {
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

inline BITMAP* blank(int w, int h) {
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, bitmap_mask_color(b));
    return b;
}

inline bool isMask(BITMAP* b, int x, int y) {
    return getpixel(b, x, y) == bitmap_mask_color(b);
}

// Shrinks a picture drawn `ss` times too large. A pixel stays transparent unless
// at least half of its block is painted; painted pixels average the painted part.
inline BITMAP* shrink(BITMAP* big, int ss) {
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
inline void outline(BITMAP* b, colour c, int passes = 1) {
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
inline void recolour(BITMAP* b, const std::function<colour(colour, int, int)>& f) {
    for (int y = 0; y < b->h; y++) {
        for (int x = 0; x < b->w; x++) {
            int c = getpixel(b, x, y);
            if (c == bitmap_mask_color(b)) continue;
            putpixel(b, x, y, toCol(f(fromCol(c), x, y)));
        }
    }
}

inline void greyOut(BITMAP* b, float amount, float darken) {
    recolour(b, [=](colour c, int, int) {
        int l = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
        return dim(mix(c, {l, l, l}, amount), darken);
    });
}

inline void tint(BITMAP* b, colour to, float amount) {
    recolour(b, [=](colour c, int, int) { return mix(c, to, amount); });
}

// Breaks a sprite into small blocks that fly away from its centre; `keep` is the
// share of blocks that survive.
inline void shatter(BITMAP* b, int blockSize, float spread, float keep, noiseGen& gen) {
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
inline void glow(BITMAP* b, int cx, int cy, int radius, colour c, float strength) {
    for (int y = cy - radius; y <= cy + radius; y++) {
        for (int x = cx - radius; x <= cx + radius; x++) {
            if (x < 0 || y < 0 || x >= b->w || y >= b->h || isMask(b, x, y)) continue;
            float d = std::sqrt((float)((x - cx) * (x - cx) + (y - cy) * (y - cy))) / radius;
            if (d >= 1) continue;
            putpixel(b, x, y, toCol(mix(fromCol(getpixel(b, x, y)), c, strength * (1 - d) * (1 - d))));
        }
    }
}

inline void roundBox(BITMAP* b, int x1, int y1, int x2, int y2, int r, int col) {
    rectfill(b, x1 + r, y1, x2 - r, y2, col);
    rectfill(b, x1, y1 + r, x2, y2 - r, col);
    circlefill(b, x1 + r, y1 + r, r, col);
    circlefill(b, x2 - r, y1 + r, r, col);
    circlefill(b, x1 + r, y2 - r, r, col);
    circlefill(b, x2 - r, y2 - r, r, col);
}

// Fills every pixel of colour `key` with a top-to-bottom ramp and faint diagonal bands.
inline void rampFill(BITMAP* b, int key, colour top, colour bottom, noiseGen& gen) {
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
inline int bigLetters(BITMAP* dst, BITMAP* small, int cx, int y, int sx, int sy, colour top, colour bottom, colour edge,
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
inline int bigText(BITMAP* dst, const char* s, int cx, int y, int sx, int sy, colour top, colour bottom, colour edge,
            int edgeW) {
    BITMAP* small = blank(text_length(font, s), text_height(font));
    textout_ex(small, font, s, 0, 0, makecol(255, 255, 255), -1);
    int used = bigLetters(dst, small, cx, y, sx, sy, top, bottom, edge, edgeW);
    destroy_bitmap(small);
    return used;
}

// A round number in thick 6x7 blocks (the font's zero carries a slash that
// turns to noise when enlarged this much).
inline int bigDigit(BITMAP* dst, int digit, int cx, int y, int cell, colour top, colour bottom, colour edge, int edgeW) {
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
inline BITMAP* render(int w, int h, float scale, const drawing& draw, int ss = 4) {
    BITMAP* big = blank((int)(w * scale * ss), (int)(h * scale * ss));
    pen p(big, scale * ss);
    draw(p);
    BITMAP* out = shrink(big, ss);
    destroy_bitmap(big);
    return out;
}

// A square sprite, optionally turned, with an outline.
inline BITMAP* sprite(int size, const drawing& draw, float scale = 1.0f, float turn = 0, colour edge = INK, int edgeW = 1) {
    BITMAP* b = render(size, size, scale, [&](pen& p) {
        p.turn(size / 2.0f, size / 2.0f, turn);
        draw(p);
    });
    if (edgeW > 0) outline(b, edge, edgeW);
    return b;
}

inline void stamp(BITMAP* dst, BITMAP* spr, int cx, int cy) {
    draw_sprite(dst, spr, cx - spr->w / 2, cy - spr->h / 2);
}

}  // namespace picTool

#endif
