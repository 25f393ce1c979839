#include "display/fitRule.h"

namespace {

picturePlace centred(int w, int h, int outW, int outH) { return {(outW - w) / 2, (outH - h) / 2, w, h}; }

// The largest rectangle of the game's shape inside outW x outH, in 64 bits
// so large sizes cannot overflow.
void shapeFit(int gameW, int gameH, int outW, int outH, int& w, int& h) {
    if (static_cast<long long>(outW) * gameH <= static_cast<long long>(outH) * gameW) {
        w = outW;
        h = static_cast<int>(static_cast<long long>(outW) * gameH / gameW);
    } else {
        h = outH;
        w = static_cast<int>(static_cast<long long>(outH) * gameW / gameH);
    }
}

// The chosen whole factor (1x to 3x), or for auto the largest, no larger than fits in roomW x roomH.
int chosenFactor(int choice, int gameW, int gameH, int roomW, int roomH) {
    const int factor = fitRule::wholeFactor(gameW, gameH, roomW, roomH);
    return choice != scaleAuto && choice < factor ? choice : factor;
}

}  // namespace

int fitRule::validChoice(int choice) { return choice >= 0 && choice < scaleChoiceCount ? choice : scaleAuto; }

int fitRule::wholeFactor(int w, int h, int roomW, int roomH) {
    if (w <= 0 || h <= 0) return 1;
    const int byWidth = roomW / w, byHeight = roomH / h;
    const int factor = byWidth < byHeight ? byWidth : byHeight;
    return factor < 1 ? 1 : factor;
}

void fitRule::windowSize(int choice, int gameW, int gameH, int desktopW, int desktopH, int& w, int& h) {
    w = gameW;
    h = gameH;
    if (desktopW <= 0 || desktopH <= 0 || gameW <= 0 || gameH <= 0) return;
    const int roomW = desktopW - panelRoomX, roomH = desktopH - panelRoomY;
    choice = validChoice(choice);
    if (choice == scaleFit) {
        shapeFit(gameW, gameH, roomW, roomH, w, h);
        // Never smaller than the game itself: a small desktop keeps it at 1x.
        if (w < gameW || h < gameH) w = gameW, h = gameH;
        return;
    }
    const int factor = chosenFactor(choice, gameW, gameH, roomW, roomH);
    w = gameW * factor;
    h = gameH * factor;
}

picturePlace fitRule::place(int choice, int gameW, int gameH, int outW, int outH) {
    if (gameW <= 0 || gameH <= 0) return {0, 0, outW, outH};
    choice = validChoice(choice);
    // An output smaller than the game shrinks it to fit rather than cut it.
    if (choice == scaleFit || gameW > outW || gameH > outH) {
        int w = 0, h = 0;
        shapeFit(gameW, gameH, outW, outH, w, h);
        return centred(w, h, outW, outH);
    }
    const int factor = chosenFactor(choice, gameW, gameH, outW, outH);
    return centred(gameW * factor, gameH * factor, outW, outH);
}
