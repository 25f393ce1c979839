#include "shell/videoSettings.h"

#include <allegro.h>

#include <climits>

namespace {

const int safeWidth = 640;
const int safeHeight = 480;

}  // namespace

int videoSettings::scaledPixels(int scale, int size) {
    long long raw = static_cast<long long>(scale) * size;
    long long pixels = (raw + 0x8000) >> 16;
    if (pixels > INT_MAX) return INT_MAX;
    if (pixels < INT_MIN) return INT_MIN;
    return static_cast<int>(pixels);
}

bool videoSettings::usableSide(int side) { return side >= smallestSide && side <= largestSide; }

bool videoSettings::usableDepth(int depth) { return depth == 15 || depth == 16 || depth == 24 || depth == 32; }

bool videoSettings::usableDriver(int driver) {
    if (driver == GFX_AUTODETECT || driver == GFX_AUTODETECT_FULLSCREEN || driver == GFX_AUTODETECT_WINDOWED)
        return true;
    // The library knows its own drivers; its magic ids (text mode, the safe
    // driver) are no mode to play in, and an unknown number is none at all.
    const int type = get_gfx_mode_type(driver);
    return type != GFX_TYPE_UNKNOWN && !(type & GFX_TYPE_MAGIC);
}

bool videoSettings::fallBackToSafeMode() {
    if (set_gfx_mode(GFX_SAFE, safeWidth, safeHeight, 0, 0) == 0) return true;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_message("Unable to set any graphic mode\n%s\n", allegro_error);
    return false;
}

videoSettings::videoSettings()
    : resolutionX(640), resolutionY(480), bkgR(0), bkgG(0), bkgB(0), transR(0), transG(0), transB(0),
      colorDepth(24), gfxDriver(GFX_AUTODETECT_WINDOWED), inUseKnown(false), inUseDriver(0),
      inUseWidth(0), inUseHeight(0), arenaPosX(0), arenaPosY(0), arenaScale(itofix(1)),
      hpBarStartX(0), hpBarStartY(0), hpBarSizeX(0), hpBarSizeY(0) {
    setBkgCols(0.0f, 1.0f);
}

void videoSettings::setModeInUse(int driver, int w, int h) {
    inUseKnown = true;
    inUseDriver = driver;
    inUseWidth = w;
    inUseHeight = h;
}

void videoSettings::setObjectPositions(int arenaSizeX, int arenaSizeY) {
    const int w = getScreenWidth();
    const int h = getScreenHeight();
    if (arenaSizeX <= 0 || arenaSizeY <= 0 || w <= 0 || h <= 0) {
        // Nothing sensible to fit (or no screen to fit it to): park the arena below the screen.
        arenaScale = itofix(1);
        arenaPosX = 0;
        arenaPosY = h;
    } else {
        // Fill 70 % of the screen in the direction where the arena is relatively larger.
        const long long t = static_cast<long long>(w) * arenaSizeY / h;
        if (t > arenaSizeX)
            arenaScale = ftofix(h * 0.7 / arenaSizeY);
        else
            arenaScale = ftofix(w * 0.7 / arenaSizeX);
        arenaPosX = static_cast<int>((static_cast<long long>(w) - scaledPixels(arenaScale, arenaSizeX)) / 2);
        arenaPosY = static_cast<int>((static_cast<long long>(h) - scaledPixels(arenaScale, arenaSizeY)) / 2);
    }
    // The HP bar spans the middle 70 % of the width, is 5 % of the height tall
    // and ends 10 pixels above the arena. Whole-number percentages keep the
    // truncation exact (640 * 0.15 in floating point need not be 96).
    hpBarStartX = static_cast<int>(static_cast<long long>(w) * 15 / 100);
    hpBarSizeX = static_cast<int>(static_cast<long long>(w) * 70 / 100);
    hpBarSizeY = static_cast<int>(static_cast<long long>(h) * 5 / 100);
    hpBarStartY = static_cast<int>(static_cast<long long>(arenaPosY) - hpBarSizeY - 10);
}

void videoSettings::setBkgCols(float hue, float saturation) {
    hsv_to_rgb(hue, saturation, 0.1875f, &bkgR, &bkgG, &bkgB);
    hsv_to_rgb(hue, saturation, 1.0f, &transR, &transG, &transB);
}
