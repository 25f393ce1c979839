#include "battle/battleMain.h"

#include "content/loader.h"

std::atomic<int> frameTick(0);
std::atomic<int> frameInRound(0);
std::atomic<bool> shouldPauseTimer(false);
int frameCount = 0;
bool gamePaused = false;
char roundDesc[96] = "";

// Placeholder bodies; the real ones follow.
void incFrameTick() {}
battleMain::battleMain()
    : unitListObj(nullptr), buffer(nullptr), arenaBuffer(nullptr), winPic(nullptr), losePic(nullptr),
      roundPic(nullptr), timerPic(nullptr), hpPic(nullptr), overlayPic(nullptr), invicPic(nullptr),
      stunPic(nullptr), hastePic(nullptr), slowPic(nullptr), noJuicePic(nullptr), juiceBoostPic(nullptr),
      weakPic(nullptr), dataObject(nullptr), roundPhase(0), phaseCountdown(15), lastSpawnFrame(0),
      battleRound(0), nextRound(0), roundLoader(new loader()), datafile(nullptr) {}
battleMain::~battleMain() {}
int battleMain::init() { return -1; }
void battleMain::restart(bool, bool) {}
int battleMain::go() { return 5; }
void battleMain::applyInput() {}
void battleMain::draw(BITMAP*, BITMAP*) {}
void battleMain::drawBackground(BITMAP*, BITMAP*) {}
void battleMain::drawUnits(BITMAP*) {}
void battleMain::drawCursor(BITMAP*) {}
void battleMain::drawDisplay(BITMAP*) {}
void battleMain::drawHPBar(BITMAP*, float) {}
void battleMain::drawTimerBar(BITMAP*, int) {}
void battleMain::drawStatus(BITMAP*, playerUnit*) {}
void battleMain::releaseBattle() {}
