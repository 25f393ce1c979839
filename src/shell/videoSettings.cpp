#include "shell/videoSettings.h"

// Placeholder bodies; the real ones follow.
videoSettings::videoSettings()
    : resolutionX(640), resolutionY(480), bkgR(0), bkgG(0), bkgB(0), transR(0), transG(0), transB(0),
      colorDepth(24), gfxDriver(2), arenaPosX(0), arenaPosY(0), arenaScale(0x10000), hpBarStartX(0),
      hpBarStartY(0), hpBarSizeX(0), hpBarSizeY(0) {}
void videoSettings::setObjectPositions(int, int) {}
void videoSettings::setBkgCols(float, float) {}
