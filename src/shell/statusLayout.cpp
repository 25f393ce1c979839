#include "shell/statusLayout.h"

#include "shell/videoSettings.h"

bool statusLayout::box::meets(const box& other) const {
    if (w <= 0 || h <= 0 || other.w <= 0 || other.h <= 0) return false;
    return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
}

bool statusLayout::box::onScreen(int screenW, int screenH) const {
    return x >= 0 && y >= 0 && x + w <= screenW && y + h <= screenH;
}

statusLayout::statusLayout(videoSettings& video, int arenaSizeY, int textH, int countW, int runStatusW,
                           int roundTextW) {
    const int hx = video.getHPBarStartX(), hh = video.getHPBarSizeY();
    const int half = hh / 2;
    // The timer line: half an HP-bar height below the scaled arena.
    const int line = video.getArenaPosY() + videoSettings::scaledPixels(video.getArenaScale(), arenaSizeY) + half;
    timerIcon = {hx - hh, line, half, half};
    count = {hx + countOffset, line, countW, textH};
    runStatus = {hx + runStatusOffset, line, runStatusW, textH};
    if (runStatusW > 0 && runStatus.x + runStatusW > video.getScreenWidth())
        runStatus = {count.x, count.bottom() + lineGap, runStatusW, textH};
    placeRoundText(video.getScreenHeight(), textH, roundTextW, hx);
}

void statusLayout::placeRoundText(int screenH, int textH, int roundTextW, int hx) {
    // Its own row, 17/20 of the height and 30 pixels down, as long as nothing
    // of the timer line reaches into it.
    roundText = {hx, (17 * screenH) / 20 + 30, roundTextW, textH};
    const box* above[] = {&timerIcon, &count, &runStatus};
    for (const box* item : above)
        if (roundText.meets(*item)) roundText.y = item->bottom() + lineGap;
    // The run status on its own line lies below the others, so one pass in
    // this order settles it. At the bottom edge the text stays on screen.
    if (roundText.bottom() > screenH) roundText.y = screenH - textH;
}
