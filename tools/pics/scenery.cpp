/*
 * Paints the game's floors, banners, title screens, portrait, explosion and cursor as bitmaps, and
 * each function returns a new bitmap. Most pictures are built in layers: a per-pixel background is
 * written first, then shapes drawn with Allegro primitives or sprites rendered through a pen are
 * stamped on top, and each temporary sprite is destroyed once it has been stamped. Randomness
 * always comes from the noiseGen the caller passes in, so the output depends on that generator's
 * state and on the order of the calls made on it. banner is shared by roundTitle and roundBanner,
 * and drawPortrait is used by portrait.
 */
#include "pics/scenery.h"

#include "pics/figures.h"

namespace picTool {

// ---------------------------------------------------------------- floors

// Round 0: worn stone tiles with a ring marked in the middle.
BITMAP* floorTiles(noiseGen& gen) {
    const int W = 300, H = 300, T = 30;
    BITMAP* b = create_bitmap(W, H);
    // blotch gives small patches, and wide gives broad shading that runs across the tile seams.
    valueNoise blotch(W, H, 14, gen);
    valueNoise wide(W, H, 60, gen);
    int tone[10][10];
    // Each 30-pixel tile gets its own random tone. With W = H = 300 and T = 30, y / T and x / T
    // stay in 0..9, which matches this 10 by 10 table.
    for (auto& row : tone) {
        for (int& t : row) t = gen.range(-9, 9);
    }
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            int lx = x % T, ly = y % T;
            colour c{134, 122, 104};
            float v = gen.around(5) + (blotch.at(x, y) - 0.5f) * 14 + (wide.at(x, y) - 0.5f) * 16;
            // The first two rows and columns of each tile are grout, which takes its own dark
            // colour and skips the tile tone and bevel.
            if (lx < 2 || ly < 2) {
                c = {74, 68, 60};
            } else {
                v += tone[y / T][x / T];
                // Pixels inside the tile but within four pixels of its top or left edge are
                // brightened, and its bottom and right rims are darkened, which gives each tile a
                // raised look.
                if (lx < 4 || ly < 4) v += 10;
                if (lx > T - 3 || ly > T - 3) v -= 10;
            }
            // Two rings are centred on (150, 150). Pixels with d between 71 and 77 are darkened by
            // 16, and a thin inner line around d = 30 is darkened by 12.
            float d = std::sqrt((float)((x - 150) * (x - 150) + (y - 150) * (y - 150)));
            if (std::fabs(d - 74) < 3.0f) v -= 16;
            if (std::fabs(d - 30) < 1.6f) v -= 12;
            int edge = std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
            // Darkens the picture toward its border. A pixel on the border (edge 0) loses 24, and
            // a pixel at edge 19 loses 1.2.
            if (edge < 20) v -= (20 - edge) * 1.2f;
            putpixel(b, x, y, toCol(lift(c, v)));
        }
    }
    int crackCol = toCol({82, 74, 64});
    for (int i = 0; i < 14; i++) {
        // Each crack starts at a random point inside a random tile and takes three random steps.
        int tx = gen.range(0, 9) * T, ty = gen.range(0, 9) * T;
        int x = tx + gen.range(6, 24), y = ty + gen.range(6, 24);
        for (int s = 0; s < 3; s++) {
            // Every step is clamped to 3..T-3 within the same tile, so a crack never crosses the
            // grout into a neighbouring tile.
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
            // The ripple bands run mostly along y. The inner sine warps their phase by up to 2.6
            // radians, so the bands wave instead of staying straight.
            float ripple = std::sin(0.11f * y + 0.025f * x + 2.6f * std::sin(0.012f * x + 0.008f * y));
            float v = ripple * 7 + (blotch.at(x, y) - 0.5f) * 22 + (fine.at(x, y) - 0.5f) * 8 + gen.around(5);
            int edge = std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
            if (edge < 18) v -= (18 - edge) * 1.3f;
            putpixel(b, x, y, toCol(lift({186, 158, 110}, v)));
        }
    }
    for (int i = 0; i < 70; i++) {
        // The 8-pixel margin keeps pebbles of radius up to 3 (drawn 4 wide) inside the bitmap.
        int x = gen.range(8, W - 9), y = gen.range(8, H - 9), r = gen.range(1, 3);
        colour c = lift({128, 116, 100}, gen.around(16));
        // A shadow in dimmed sand colour is drawn one pixel down and right, then the pebble, then
        // a lighter pixel at its upper left.
        ellipsefill(b, x + 1, y + 1, r + 1, r, toCol(dim({186, 158, 110}, 0.75f)));
        ellipsefill(b, x, y, r + 1, r, toCol(c));
        putpixel(b, x - 1, y - 1, toCol(lift(c, 40)));
    }
    for (int i = 0; i < 22; i++) {
        int x = gen.range(15, W - 16), y = gen.range(15, H - 16);
        // Each clump has seven blades. Every blade rises 3 to 7 pixels above the base row y with a
        // small sideways lean.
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
    // With W = 500, H = 400 and T = 50 there are 8 rows and 10 columns of plates, so py < 8 and px
    // < 10 fit this table.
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
            // Only stain values above 0.68 darken the plate, so the marks are scattered patches. A
            // value of 0.78 gives v -= 7.
            if (s > 0.68f) v -= (s - 0.68f) * 70;
            // Embosses a diamond grid on every other plate, chosen by the checkerboard test (px +
            // py) even, where lx+ly or lx-ly is a multiple of 8. The +64 keeps the second value
            // non-negative, since lx-ly can be as low as -49. The lx/ly limits leave a 4-pixel
            // margin free of pattern.
            if ((px + py) % 2 == 0 && ((lx + ly) % 8 == 0 || (lx - ly + 64) % 8 == 0) && lx > 4 && ly > 4 &&
                lx < T - 4 && ly < T - 4) {
                v += 9;
            }
            // The seam is two dark pixels, followed by a one-pixel highlight, and the last pixel
            // of each plate is shaded. The seam sets v outright, so it drops the stain and the
            // pattern.
            if (lx < 2 || ly < 2) {
                c = {40, 42, 46};
                v = gen.around(3);
            } else if (lx < 3 || ly < 3) {
                v += 16;
            } else if (lx > T - 2 || ly > T - 2) {
                v -= 14;
            }
            int edge = std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
            // The border is checked last so it overrides everything before it. The outer 10 pixels
            // are diagonal hazard stripes that switch every 12 steps of x+y, and a two-pixel dark
            // line sits inside them.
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
            // Rivets sit 6 pixels in from each plate corner, at 6 and T-5 = 45.
            const int corners[4][2] = {{6, 6}, {T - 5, 6}, {6, T - 5}, {T - 5, T - 5}};
            for (auto& cn : corners) {
                int x = px * T + cn[0], y = py * T + cn[1];
                // Skips any rivet that would fall on or next to the hazard border, which with its
                // dark line covers the outer 12 pixels.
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
    // The innermost box is filled with this marker colour, which is then passed to rampFill
    // together with the two ramp ends.
    int key = makecol(1, 2, 3);
    // Three nested round boxes overwrite each other. That leaves a 2-pixel dark rim, a 3-pixel
    // trim band, and an inner area that starts 5 pixels in.
    roundBox(b, 0, 0, w - 1, h - 1, 14, toCol({20, 14, 24}));
    roundBox(b, 2, 2, w - 3, h - 3, 12, toCol(trim));
    roundBox(b, 5, 5, w - 6, h - 6, 9, key);
    rampFill(b, key, top, bottom, gen);
    return b;
}

BITMAP* roundTitle(const roundLook& look, noiseGen& gen) {
    const int W = 480, H = 90;
    BITMAP* b = banner(W, H, look.top, look.bottom, look.trim, gen);
    // Badge on the left: radii 34, 32 and 27 give a 2-pixel dark ring, then a 5-pixel trim ring
    // around a pale disc that holds the round number.
    circlefill(b, 44, 45, 34, toCol({20, 14, 24}));
    circlefill(b, 44, 45, 32, toCol(look.trim));
    circlefill(b, 44, 45, 27, toCol({252, 244, 220}));
    bigDigit(b, look.number, 45, 45 - 17, 5, look.top, look.bottom, {20, 14, 24}, 1);
    // The text is centred in the space right of the badge: room = 480 - 10 - 86 = 384, so the
    // centre is x = 86 + 192 = 278.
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
        // The two stars sit at x = 22 and x = 298, which mirror each other about the banner's
        // centre at 160.
        stamp(b, s, 22, 40);
        stamp(b, s, 298, 40);
        destroy_bitmap(s);
    }
    return b;
}

// Rizidi's portrait for the start dialog, seen from the front.
void drawPortrait(pen& p) {
    colour skin{240, 200, 166}, skinShade{214, 166, 134}, hair{206, 214, 236}, hairLight{250, 252, 255};
    // Painter's order: the cape and armour go first, then the shoulder pads, then the head and
    // hair, and each later shape covers the earlier ones.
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
    // The ears are drawn before the head oval, so the head covers their inner halves.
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
    // A band across the brow in pad colours with a gold diamond at its centre. It is drawn over
    // the hair crown, and the fringe is drawn over it next.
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
    // The placeholder uses a grey gradient with no halo, and the real portrait uses blues.
    colour top = placeholder ? colour{34, 34, 44} : colour{16, 22, 52};
    colour bottom = placeholder ? colour{56, 56, 70} : colour{40, 60, 128};
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            colour c = mix(top, bottom, y / (float)(H - 1));
            float d = std::sqrt((float)((x - 75) * (x - 75) + (y - 68) * (y - 68))) / 80.0f;
            // The halo is centred at (75, 68). Its mix weight is 0.45(1-d)², so 0.45 at the
            // centre, about 0.11 at d = 0.5, and 0 from 80 pixels out.
            if (!placeholder && d < 1) c = mix(c, {80, 170, 230}, 0.45f * (1 - d) * (1 - d));
            putpixel(b, x, y, toCol(lift(c, gen.around(3))));
        }
    }
    // The figure is rendered on its own bitmap so it can be outlined before draw_sprite lays it
    // over the background. Pixels left in the mask colour let the gradient show through.
    BITMAP* figure = render(W, H, 1, [&](pen& p) {
        if (placeholder) p.flat(true, {70, 72, 92});
        drawPortrait(p);
    }, 3);
    outline(figure, placeholder ? colour{24, 24, 32} : colour{10, 12, 30});
    draw_sprite(b, figure, 0, 0);
    destroy_bitmap(figure);
    // The placeholder gets a large question mark drawn over the flat-toned figure.
    if (placeholder) bigText(b, "?", 75, 48, 8, 8, {230, 230, 240}, {160, 160, 180}, {20, 20, 28}, 3);
    colour frame = placeholder ? colour{120, 120, 140} : colour{90, 190, 240};
    // A three-pixel frame: a dark outer line, the frame colour, then a dimmer inner line.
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
        // Stars are kept to the upper 200 rows, above the floor. The 2-pixel margin in x leaves
        // room for the side pixels of the bright stars.
        int x = gen.range(2, W - 3), y = gen.range(2, 200), l = gen.range(120, 255);
        putpixel(b, x, y, toCol({l, l, std::min(255, l + 30)}));
        // Only the brightest stars, above 235, get a four-pixel cross at half brightness.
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
        // Taking the square root of a uniform value spreads the speckles evenly over the ellipse's
        // area instead of crowding its centre. A radius of at most 1 keeps them inside the 176 by
        // 40 face.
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
    // Two shots are placed between the hero and the Vuzu on the left.
    stamp(b, shot, 140, 232);
    stamp(b, shot, 118, 222);
    destroy_bitmap(vuzu);
    destroy_bitmap(dod);
    destroy_bitmap(rizi);
    destroy_bitmap(shot);

    bigText(b, "VORK", 200, 16, 11, 10, {255, 244, 130}, {255, 96, 24}, {40, 10, 4}, 4);
    for (int x = 60; x < 340; x++) {
        // The underline fades from the background colour at x = 60 and x = 339 to full gold at x =
        // 200, where t = 1.
        float t = 1 - std::fabs(x - 200) / 140.0f;
        putpixel(b, x, 112, toCol(mix({64, 22, 76}, {255, 200, 90}, t)));
        putpixel(b, x, 113, toCol(mix({64, 22, 76}, {160, 90, 40}, t)));
    }
    BITMAP* gem = render(12, 12, 1, [](pen& p) { p.shape({6, 0.5f, 11.5f, 6, 6, 11.5f, 0.5f, 6}, GOLD); });
    outline(gem, {40, 10, 4});
    // The gem is stamped at the centre of the underline, on row 112.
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
            // a is the angle in degrees, 0 to 360. Every other 15-degree wedge is lightened, which
            // gives 24 alternating rays.
            float a = std::atan2(dy, dx) * 180 / PI + 180;
            // The colour reaches the purple end once d * 1.4 ≥ 1, about 186 pixels from (200,
            // 170). The ray lightening fades out by 260 pixels.
            colour c = mix({255, 214, 120}, {96, 30, 120}, std::min(1.0f, d * 1.4f));
            if (((int)(a / 15)) % 2) c = lift(c, 18 * (1 - std::min(1.0f, d)));
            putpixel(b, x, y, toCol(lift(c, gen.around(3))));
        }
    }
    const colour party[] = {{255, 80, 80}, {80, 200, 255}, {120, 240, 90}, {255, 230, 60}, {255, 130, 220}};
    const int bursts[][2] = {{60, 60}, {345, 55}, {40, 230}, {360, 240}};
    int burst = 0;
    // Four bursts take party colours 0 to 3 in turn. Each has 16 rays from radius 8 to 30 with a
    // bright dot at the tip.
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
        // Each confetti piece is a small box drawn between turns of a and -a about its own centre.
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
    // The hero uses the same hands-out setup as the title screen's, with the hands lower and an
    // aura in place of the orbs.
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
    // The text is drawn after the glow and sprites so nothing covers it.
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
            // The rim radius wobbles with 7 and 11 lobes, within 27.5 ± 3.6 pixels, so the ball
            // stays inside the 64-pixel bitmap.
            float rim = 27.5f + 2.2f * std::sin(7 * a) + 1.4f * std::sin(11 * a + 2.0f);
            float t = r / rim + (lumps.at(x, y) - 0.5f) * 0.22f;
            // Noise can push t to 1 or above even inside the rim, and those pixels stay blank,
            // which roughens the edge.
            if (r > rim || t >= 1.0f) continue;
            if (t < 0) t = 0;
            int i = 0;
            while (i < 3 && t > at[i + 1]) i++;
            putpixel(b, x, y, toCol(mix(stops[i], stops[i + 1], (t - at[i]) / (at[i + 1] - at[i]))));
        }
    }
    for (int i = 0; i < 14; i++) {
        // The sparks sit on a ring from 27 to 30.5 pixels out. Even the pixel right of the
        // farthest spark stays inside the 64-pixel width.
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
    // Each arm is a black bar 3 pixels wide, with a 3 by 3 gap around the centre (8, 8).
    rectfill(b, 7, 0, 9, 6, black);
    rectfill(b, 7, 10, 9, 16, black);
    rectfill(b, 0, 7, 6, 9, black);
    rectfill(b, 10, 7, 16, 9, black);
    // The white lines stop one pixel short of each bar's ends, so they keep a black border.
    vline(b, 8, 1, 5, white);
    vline(b, 8, 11, 15, white);
    hline(b, 1, 8, 5, white);
    hline(b, 11, 8, 15, white);
    // The centre is filled black and then marked with one red pixel.
    rectfill(b, 7, 7, 9, 9, black);
    putpixel(b, 8, 8, toCol({255, 40, 40}));
    return b;
}

// Pictures the game keeps a place for but never shows.
BITMAP* sparePic() {
    BITMAP* b = blank(16, 16);
    // A single small grey dot centred on the 16 by 16 bitmap.
    circlefill(b, 8, 8, 2, toCol({90, 90, 100}));
    return b;
}

}  // namespace picTool
