// Start-up and the top-level loop: the menus and the battle take turns
// according to menuMsg until the player quits.
#include <allegro.h>

#include <cstdio>
#include <string>

#include "audio/audio.h"
#include "battle/battleClock.h"
#include "battle/battleMain.h"
#include "battle/battleView.h"
#include "battle/replayViewer.h"
#include "battle/runVerifier.h"
#include "display/gameScreen.h"
#include "display/presenter.h"
#include "input/closeButton.h"
#include "menus/config.h"
#include "shell/commandLine.h"
#include "menus/scoreScreens.h"
#include "shell/dataObj.h"
#include "shell/desktopFit.h"
#include "shell/gameAssets.h"
#include "shell/gamePaths.h"
#include "shell/topLevelStates.h"
#include "shell/videoSettings.h"
#include "shell/windowClass.h"

int menuMsg = MENU_MSG_ENTER_MENU;
bool quitProgram = false;
battleMain* bM = nullptr;
battleView* bV = nullptr;
gameAssets* assets = nullptr;
dataObj* dO = nullptr;
config* cf = nullptr;
audio* sound = nullptr;

namespace {

// The configured mode, else 640x480 with the safe driver; the settings keep
// the configured mode either way, and the video settings learn which mode is
// on the screen. A window larger than the desktop counts as a mode that
// cannot be set. The game draws at the mode's size and is shown scaled
// (gameScreen). False when no graphics mode could be set.
bool setScreenMode(videoSettings* video) {
    const int driver = video->getGfxDriver();
    const int w = video->getResolutionX();
    const int h = video->getResolutionY();
    if (modeFitsThisDesktop(driver, w, h) &&
        gameScreen::open(driver, w, h, video->getColorDepth(), video->getScaleChoice(), video->getFullscreen())) {
        video->setModeInUse(driver, w, h);
        return true;
    }
    set_color_depth(video->getColorDepth());
    if (!videoSettings::fallBackToSafeMode()) return false;
    video->setModeInUse(GFX_SAFE, SCREEN_W, SCREEN_H);
    return gameScreen::adopt(SCREEN_W, SCREEN_H);
}

// F11 and Alt+Enter: the choice is the player's, kept for the next start.
void rememberFullscreen(bool on) {
    dO->getVideoSettings()->setFullscreen(on);
    dO->saveConfig();
}

// The sound starts after the screen: without a device or its samples the
// game plays on silently, and --no-sound leaves the device alone.
void startSound(bool wanted) {
    if (!wanted) return;
    sound = new audio();
    sound->start(dO->getPaths().soundFile().c_str());
    sound->setVolumes(dO->getSoundVolume(), dO->getMusicVolume());
    sound->setMuted(dO->getSoundMuted());
    eventSink::install(sound);
}

// A recorded run's file in the replays folder.
std::string replayInFolder(const std::string& name) { return dO->getPaths().replaysFolder() + "/" + name; }

// A finished run enters the high-score table only when its recording plays
// back to the same end; then the replays folder is pruned.
void provenRun(int campaign, const scoreEntry& run) {
    const verifyOutcome proof = runVerifier(dO->getPaths()).check(bM->getRecorder().lastBytes());
    if (proof.result == verifyOutcome::kind::verified)
        scoreScreens::runFinished(campaign, run, menuMsg != MENU_MSG_BATTLE);
    const std::string wanted = scoreScreens::takeWantedReplay();
    std::string why;
    if (!wanted.empty()) replayViewer::watch(*bM, *bV, replayInFolder(wanted), why);
    bM->getRecorder().prune(scoreScreens::table().replays());
}

// One battle pass and its picture.
void battlePass() {
    gameScreen::takePendingInput();
    menuMsg = bM->go(battleClock::take());
    gameScreen::serveToggleKeys();
    BITMAP* canvas = presenter::canvas();
    if (BITMAP* buffer = bV->getBuffer(); buffer && canvas) blit(buffer, canvas, 0, 0, 0, 0, canvas->w, canvas->h);
    presenter::present(false);
    // A run that is over goes into the high-score table; when the battle is
    // left the player names it and sees the table.
    int campaign = 0;
    scoreEntry run;
    if (bM->takeFinishedRun(campaign, run)) provenRun(campaign, run);
    // Rest until the battle timer has the next logic frame due instead of spinning.
    battleClock::rest();
}

// A new game always starts at round 0 with the round intro, the battle
// timer at the game speed chosen for it.
bool newGame() {
    if (!bM->newGame(gameStart::fresh(dO->getCampaignID()))) return false;
    battleClock::install(bM->speedPercent());
    menuMsg = bM->go(battleClock::take());
    return true;
}

// The command line's screen choices, for this run only.
void applyLaunchOptions(const launchOptions& options) {
    int driver = -1;
    if (options.window == launchOptions::windowMode::windowed) driver = GFX_AUTODETECT_WINDOWED;
    if (options.window == launchOptions::windowMode::fullscreen) driver = GFX_AUTODETECT_FULLSCREEN;
    if (driver >= 0 || options.width > 0) dO->overrideVideoMode(driver, options.width, options.height);
}

// --verify: no window and no sound device; one line and the exit status.
int verifyReplay(const launchOptions& options) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    const gamePaths paths(gamePaths::systemSources(options.configFile, options.dataDir));
    const verifyOutcome outcome = runVerifier(paths).checkFile(options.replayFile);
    std::printf("%s: %s\n", options.replayFile.c_str(), outcome.line().c_str());
    return outcome.exitStatus();
}

// --replay: the run in the window, then the program ends.
int watchReplay(const launchOptions& options) {
    std::string why;
    if (replayViewer::watch(*bM, *bV, options.replayFile, why)) return 0;
    std::fprintf(stderr, "vork: %s: %s\n", options.replayFile.c_str(), why.c_str());
    return 2;
}

// Help, version, --verify and a refused command line end the program before
// Allegro starts a display; -1 means play.
int answerWithoutPlaying(const launchOptions& options, const char* program) {
    switch (options.what) {
        case launchOptions::action::showHelp:
            std::fputs(commandLine::usage(program).c_str(), stdout);
            return 0;
        case launchOptions::action::showVersion:
            std::fputs(commandLine::version().c_str(), stdout);
            return 0;
        case launchOptions::action::refuse:
            std::fprintf(stderr, "%s: %s\n%s", program, options.error.c_str(), commandLine::usage(program).c_str());
            return 2;
        case launchOptions::action::verifyReplay:
            return verifyReplay(options);
        case launchOptions::action::play:
        case launchOptions::action::watchReplay:
            break;
    }
    return -1;
}

}  // namespace

int mainInitialize(const launchOptions& options) {
    bM = new battleMain();
    dO = new dataObj();
    cf = new config();
    dO->setPaths(gamePaths(gamePaths::systemSources(options.configFile, options.dataDir)));
    dO->readConfig();
    applyLaunchOptions(options);
    set_window_title("VORK");
    windowClass::apply();
    gameScreen::catchToggleKeys();
    gameScreen::setToggleListener(rememberFullscreen);
    if (!setScreenMode(dO->getVideoSettings())) return 1;
    startSound(!options.noSound);
    assets = new gameAssets();
    if (!assets->load(dO->getPaths().pictureFile())) {
        allegro_message("Graphics datafile not found. Now exiting.\n");
        return -1;
    }
    bM->setDataObj(dO);
    bM->setPictures(assets->pictures());
    bV = new battleView(*bM, assets->pictures());
    cf->setGfx(assets->pictures());
    scoreScreens::load(dO->getPaths().scoresFile());
    return 0;
}

int main(int argc, char** argv) {
    const launchOptions options = commandLine::parse(argc, argv);
    const int answered = answerWithoutPlaying(options, "vork");
    if (answered >= 0) return answered;

    // On X11 the library cannot start without a display to talk to.
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        std::fprintf(stderr, "VORK needs a graphical display (X11), but DISPLAY is unset or unreachable.\n");
        return 1;
    }
    install_keyboard();
    install_timer();
    install_mouse();
    // A gamepad is found only now, at start-up; without one the game plays
    // as ever and says nothing.
    install_joystick(JOY_TYPE_AUTODETECT);
    // After the library's own start, whose signal handlers ours replace:
    // the close button and SIGTERM, SIGINT and SIGHUP all end the game as a
    // confirmed Quit does.
    closeButton::install();

    // A failed start has already shown its message.
    if (mainInitialize(options) != 0) return 0;
    bM->getRecorder().setFolder(dO->getPaths().replaysFolder());
    scoreScreens::setReplayCheck([](const std::string& replay) {
        return runVerifier(dO->getPaths()).checkFile(replayInFolder(replay)).result == verifyOutcome::kind::verified;
    });
    if (options.what == launchOptions::action::watchReplay) return watchReplay(options);

    while (!quitProgram) {
        // The window's close button or a signal to end: a confirmed Quit in
        // the menus, and the same from a battle (the settings file stays as it is).
        if (closeButton::pressed()) {
            // A run left by closing the window is kept as far as it went.
            if (menuMsg == MENU_MSG_BATTLE) bM->stopRecording();
            menuMsg = MENU_MSG_QUIT;
        }
        switch (menuMsg) {
            case MENU_MSG_QUIT:
                quitProgram = true;
                break;
            case MENU_MSG_BATTLE:
                battlePass();
                break;
            case MENU_MSG_NEW_GAME:
                if (!newGame()) quitProgram = true;
                break;
            case MENU_MSG_SHOW_MENU:
            case MENU_MSG_ENTER_MENU:
            default:  // no other value occurs; the menu is the safe place to be
                menuMsg = cf->go(bM->getDataObj());
                break;
        }
    }
    return 0;
}
END_OF_MAIN()
