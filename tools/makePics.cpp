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

#include <cerrno>
#include <cstdio>
#include <vector>

#include "pics/figures.h"
#include "pics/paint.h"
#include "pics/scenery.h"
#include "shell/pictureIds.h"

namespace {

using namespace picTool;

// Every named picture and a few spares after them.
const int PIC_COUNT = pictureCount + 4;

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
