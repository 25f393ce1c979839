#ifndef VORK_SHELL_VIDEOSETTINGS_H
#define VORK_SHELL_VIDEOSETTINGS_H

// The chosen screen mode and the battle view's layout that follows from the
// screen size and the current arena: arena placement and scale, the HP bar,
// and the round's background and highlight colours.
class videoSettings {
public:
    // No screen narrower or lower than this is offered in the menus or taken
    // from the command line or the settings file; none wider or higher than
    // the largest is taken from either.
    static const int smallestSide = 400;
    static const int largestSide = 16384;

    // What the game can play in, as the menus' mode selector offers it: a
    // side within the two above; 15, 16, 24 or 32 bits (8 is refused); the
    // automatic, windowed or fullscreen choice, or a driver of this system
    // (known once the library has started). A settings file naming anything
    // else is mistaken, and its value is not taken.
    static bool usableSide(int side);
    static bool usableDepth(int depth);
    static bool usableDriver(int driver);

    // Whole screen pixels of a fixed-point scale times a whole size, rounded
    // to nearest like fixtoi, in 64 bits so a large arena cannot overflow.
    static int scaledPixels(int scale, int size);

    videoSettings();

    void getResolution(int& x, int& y) { x = resolutionX; y = resolutionY; }
    int getResolutionX() { return resolutionX; }
    int getResolutionY() { return resolutionY; }
    void setResolution(int x, int y) { resolutionX = x; resolutionY = y; }
    int getColorDepth() { return colorDepth; }
    void setColorDepth(int depth) { colorDepth = depth; }
    int getGfxDriver() { return gfxDriver; }
    void setGfxDriver(int driver) { gfxDriver = driver; }
    // How the game's picture is shown: the scale choice (0 auto, 1 to 3 a
    // whole factor, 4 fit) and whether on the full screen.
    int getScaleChoice() { return scaleChoice; }
    void setScaleChoice(int choice) { scaleChoice = choice; }
    bool getFullscreen() { return fullscreen; }
    void setFullscreen(bool on) { fullscreen = on; }

    // The mode actually on the screen. It is the configured one unless
    // start-up had to fall back to another; the battle view is laid out for
    // it and the menus describe it, while the settings file keeps the
    // configured mode until the player picks a new one.
    void setModeInUse(int driver, int w, int h);

    // After a mode that could not be set: 640x480 with the safe driver. If
    // even that fails, text mode and the message "Unable to set any graphic
    // mode", and false: there is no screen left to play or show a menu on.
    static bool fallBackToSafeMode();
    int getScreenWidth() { return inUseKnown ? inUseWidth : resolutionX; }
    int getScreenHeight() { return inUseKnown ? inUseHeight : resolutionY; }
    int getDriverInUse() { return inUseKnown ? inUseDriver : gfxDriver; }

    // Recomputes arena position and scale and the HP bar for an arena size,
    // on the screen in use.
    void setObjectPositions(int arenaSizeX, int arenaSizeY);
    // Background at value 0.1875 and highlight at full value, hue in degrees.
    void setBkgCols(float hue, float saturation);
    void getBkg(int& r, int& g, int& b) { r = bkgR; g = bkgG; b = bkgB; }
    void getTransCol(int& r, int& g, int& b) { r = transR; g = transG; b = transB; }

    int getArenaPosX() { return arenaPosX; }
    int getArenaPosY() { return arenaPosY; }
    int getArenaScale() { return arenaScale; }
    int getHPBarStartX() { return hpBarStartX; }
    int getHPBarStartY() { return hpBarStartY; }
    int getHPBarSizeX() { return hpBarSizeX; }
    int getHPBarSizeY() { return hpBarSizeY; }

private:
    int resolutionX, resolutionY;
    int bkgR, bkgG, bkgB;
    int transR, transG, transB;
    int colorDepth;
    int gfxDriver;
    int scaleChoice = 0;
    bool fullscreen = false;
    bool inUseKnown;
    int inUseDriver, inUseWidth, inUseHeight;
    int arenaPosX, arenaPosY;
    int arenaScale;  // fixed, screen pixels per arena pixel
    int hpBarStartX, hpBarStartY;
    int hpBarSizeX, hpBarSizeY;
};

#endif
