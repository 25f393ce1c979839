// The drawn battle frame (battleView::draw into its buffer) at round 2's
// peak, at three resolutions and three colour depths, each iteration beside
// a plain Allegro frame of the same shape: clear both bitmaps, stretch the
// floor, the same rotated sprites, one stretch into the buffer, the cursor,
// the bars, the texts and the status icons.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "benchFigures.h"
#include "benchKit.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"
#include "shell/videoSettings.h"
#include "units/arena.h"
#include "units/unit.h"
#include "units/unitGraphics.h"

namespace {

using namespace benchKit;

// Datafile objects the plain frame draws, as the battle screen does.
const int picTimer = 10, picHP = 13, picCursor = 57;
// Indexed by ailment code; the constructor loads one picture per code from these datafile indices.
const int statusPics[numAilments] = {55, 37, 11, 56, 27, 29, 54};  // by ailment code

struct sprite {
    BITMAP* pic;
    int x, y, centre, angle, scale;
};

// Round 2 at its peak, one per colour depth (the pictures are converted on loading).
roundTwo& roundAtPeak(int depth) {
    // One round per colour depth, made and played on first use and kept for the rest of the
    // process, since pictures are converted at the depth current when they load.
    static std::map<int, std::unique_ptr<roundTwo> > rounds;
    std::unique_ptr<roundTwo>& round = rounds[depth];
    if (!round) {
        startLibrary(depth);
        round.reset(new roundTwo());
        // peakFrame plays the round once to find its busiest frame, then playTo restarts it and
        // replays up to that frame.
        round->playTo(round->peakFrame());
    }
    // Set again on every call because making another depth's round changes the current depth, and
    // the caller's bitmaps are created at it.
    set_color_depth(depth);
    return *round;
}

// A hand-written frame of the same shape as the battle view; its sprite list and status icons are
// taken once, at construction, from the units as they stand.
class plainFrame {
public:
    plainFrame(roundTwo& round, BITMAP* screenBuf) : round(round), screenBuf(screenBuf) {
        DATAFILE* data = round.pictures();
        timer = datafilePicture(data, picTimer);
        hp = datafilePicture(data, picHP);
        cursorPic = datafilePicture(data, picCursor);
        for (int code = 0; code < numAilments; code++) status[code] = datafilePicture(data, statusPics[code]);
        arenaBuf = create_bitmap(round.battle().getWorld().getArena()->getArenaSizeX(), round.battle().getWorld().getArena()->getArenaSizeY());
        scratch = create_bitmap(SCREEN_SIDE(screenBuf), SCREEN_SIDE(screenBuf));
        for (unit* u : *round.units().getUnits()) {
            unitGraphics* g = u->getUnitGraphics();
            BITMAP* pic = g ? g->getPic(u->getActivity(), u->getAnimFrame()) : nullptr;
            // Falls back to the first idle picture; units with neither are left out of the frame.
            if (!pic) pic = g ? g->getPic(actIdle, 0) : nullptr;
            if (pic)
                sprites.push_back({pic, u->getDrawPosX(), u->getDrawPosY(), g->getPicSize() / 2, u->getDrawAngle(),
                                   u->getDrawScale()});
        }
        unit* player = round.units().findPlayer();
        for (int code = 0; code < numAilments; code++)
            if (player && player->getStatusAilment(code) > 0 && status[code]) activeStatus.push_back(code);
    }
    ~plainFrame() {
        destroy_bitmap(arenaBuf);
        destroy_bitmap(scratch);
    }

    void draw() {
        videoSettings* video = round.data().getVideoSettings();
        arena* field = round.battle().getWorld().getArena();
        int aw = field->getArenaSizeX(), ah = field->getArenaSizeY();
        int scale = video->getArenaScale();
        // scale is 16.16 fixed point, so a 400-pixel arena at scale 0x18000 (1.5) is drawn 600
        // pixels wide.
        int sw = fixtoi(aw * scale), sh = fixtoi(ah * scale);
        int ax = video->getArenaPosX(), ay = video->getArenaPosY();
        int hx = video->getHPBarStartX(), hy = video->getHPBarStartY();
        int hw = video->getHPBarSizeX(), hh = video->getHPBarSizeY();
        int grey = makecol(128, 128, 128);

        clear_to_color(screenBuf, makecol(0, 0, 40));
        clear_to_color(arenaBuf, makecol(64, 64, 64));
        if (BITMAP* floor = field->getArenaPic()) stretch_sprite(arenaBuf, floor, 0, 0, aw, ah);
        for (const sprite& s : sprites)
            arenaBuf->vtable->pivot_scaled_sprite_flip(arenaBuf, s.pic, s.x * 0x10000, s.y * 0x10000,
                                                       s.centre * 0x10000, s.centre * 0x10000, s.angle, s.scale,
                                                       FALSE);
        stretch_blit(arenaBuf, screenBuf, 0, 0, aw, ah, ax, ay, sw, sh);
        if (cursorPic) draw_sprite(screenBuf, cursorPic, 100, 100);
        rectfill(screenBuf, hx, hy, hx + hw, hy + hh, makecol(0, 0, 0));
        rectfill(screenBuf, hx, hy, hx + hw / 2, hy + hh, makecol(0, 200, 0));
        rect(screenBuf, hx, hy, hx + hw, hy + hh, grey);
        if (hp) stretch_sprite(screenBuf, hp, hx - hh, hy, hh, hh);
        if (timer) stretch_sprite(screenBuf, timer, hx - hh, ay + sh + hh / 2, hh / 2, hh / 2);
        textprintf_ex(screenBuf, font, hx + 10, ay + sh + hh / 2, grey, -1, "%d", 1234);
        textprintf_ex(screenBuf, font, hx, screenBuf->h * 17 / 20 + 30, grey, -1, "%s", "2: Attack of the SupaVuzu!");
        // With the blender white, level 128 in draw_lit_sprite tints each icon halfway toward
        // white.
        set_trans_blender(255, 255, 255, 255);
        int side = SCREEN_SIDE(screenBuf);
        for (size_t i = 0; i < activeStatus.size(); i++) {
            BITMAP* pic = status[activeStatus[i]];
            clear_bitmap(scratch);
            // Each icon is stretched into the square scratch bitmap first, since draw_lit_sprite
            // draws without scaling.
            stretch_blit(pic, scratch, 0, 0, pic->w, pic->h, 0, 0, side, side);
            // Icons stack down the left of the arena; at 480 lines side is 60, so the second icon
            // sits at ay + 60.
            draw_lit_sprite(screenBuf, scratch, ax - side, ay + (int)i * side, 128);
        }
    }

private:
    // Status icon side, one eighth of the bitmap's height: 60 at 480 lines and 135 at 1080.
    static int SCREEN_SIDE(BITMAP* b) { return b->h / 8; }
    roundTwo& round;
    BITMAP* screenBuf;
    BITMAP* arenaBuf = nullptr;
    BITMAP* scratch = nullptr;
    BITMAP *timer = nullptr, *hp = nullptr, *cursorPic = nullptr;
    BITMAP* status[numAilments] = {};
    std::vector<sprite> sprites;
    std::vector<int> activeStatus;
};

void drawnFrame(benchmark::State& state) {
    const int w = (int)state.range(0), h = (int)state.range(1), depth = (int)state.range(2);
    roundTwo& round = roundAtPeak(depth);
    videoSettings* video = round.data().getVideoSettings();
    // All resolutions at this depth share the round, so each benchmark sets the resolution again,
    // along with the layout derived from the arena size.
    video->setResolution(w, h);
    arena* field = round.battle().getWorld().getArena();
    video->setObjectPositions(field->getArenaSizeX(), field->getArenaSizeY());
    BITMAP* screenBuf = create_bitmap(w, h);
    battleView& view = round.view();
    view.draw(screenBuf, view.getArenaBuffer());  // the units take this frame's pictures
    // Built after that draw, so its sprites match the pictures the units now show.
    plainFrame plain(round, screenBuf);

    double plainTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        view.draw(screenBuf, view.getArenaBuffer());
        // Only the battle view's draw counts as the iteration time; the plain frame's time is
        // summed separately.
        state.SetIterationTime(secondsSince(start));
        start = std::chrono::steady_clock::now();
        plain.draw();
        plainTotal += secondsSince(start);
    }
    // The average per iteration in milliseconds: 0.5 s of plain frames over 100 iterations gives
    // 5.
    state.counters[figures::versusMs] = plainTotal / state.iterations() * 1000.0;
    state.counters[figures::units] = (double)round.units().getUnits()->size();
    destroy_bitmap(screenBuf);
}

}  // namespace

namespace figures {

void registerDraw() {
    const int sizes[][2] = {{640, 480}, {1024, 768}, {1920, 1080}};
    // Depth is the outer loop, so the nine benchmarks are registered by depth, and each depth's
    // three sizes share its round.
    for (int depth : {16, 24, 32})
        for (const auto& size : sizes) {
            std::string name = "draw/" + std::to_string(size[0]) + "x" + std::to_string(size[1]) + "x" +
                               std::to_string(depth);
            benchmark::RegisterBenchmark(name.c_str(), drawnFrame)
                ->Args({size[0], size[1], depth})
                ->UseManualTime()
                ->MinTime(0.1)
                ->Repetitions(repetitions)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        }
}

}  // namespace figures
