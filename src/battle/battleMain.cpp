#include "battle/battleMain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "battle/runDisplay.h"
#include "content/campaigns.h"
#include "content/loader.h"
#include "events/eventSink.h"
#include "content/survivalWaves.h"
#include "help/howToPlay.h"
#include "input/cursor.h"
#include "input/inputObj.h"
#include "input/inputSource.h"
#include "input/pointerHold.h"
#include "kinds/playerUnit.h"
#include "menus/keyNames.h"
#include "shell/dataObj.h"
#include "shell/gameSpeed.h"
#include "shell/statusLayout.h"
#include "shell/topLevelStates.h"
#include "shell/videoSettings.h"
#include "shell/windowFocus.h"
#include "units/arena.h"
#include "units/logicRate.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitList.h"
#include "replay/contentHash.h"
#include "replay/replayHash.h"

std::atomic<int> frameTick(0);
std::atomic<int> frameInRound(0);
std::atomic<bool> shouldPauseTimer(false);
int frameCount = 0;
bool gamePaused = false;
char roundDesc[roundDescSize] = "";

namespace {

// Passes of the intro and of the end-of-round countdowns.
const int introPasses = 15;
const int wonPasses = 150;
const int lostPasses = 30;
// Passes of the Survival game-over screen before the high-score table.
const int gameOverPasses = 150;
// Win and loss are decided only after this many logic frames.
const int settleFrames = 30;

const int closingScreen = -1;  // battleRound of the campaign's closing screen

// The sound's on/off notice after M stays this many drawn frames.
const int muteNoticeFrames = 45;

// The help key's hint stands this far below the first round's title.
const int helpHintGap = 8;

// The pause overlay: how dark the frame gets (of 255) and how big the word is.
const int pauseDimAlpha = 128;
const int pauseWordScale = 4;
const int pausePanelHalfWidth = 150;

int grey() { return makecol(128, 128, 128); }

// Scaled arena length on the screen: a whole number times the fixed scale.
int scaled(int length, int scale) { return fixtoi(length * scale); }

}  // namespace

void incFrameTick() {
    frameTick += 1;
    if (!shouldPauseTimer) frameInRound += 1;
}
END_OF_FUNCTION(incFrameTick)

battleMain::battleMain()
    : unitListObj(nullptr), buffer(nullptr), arenaBuffer(nullptr), winPic(nullptr), losePic(nullptr),
      roundPic(nullptr), timerPic(nullptr), hpPic(nullptr), overlayPic(nullptr), invicPic(nullptr),
      stunPic(nullptr), hastePic(nullptr), slowPic(nullptr), noJuicePic(nullptr), juiceBoostPic(nullptr),
      weakPic(nullptr), dataObject(nullptr), roundPhase(PHASE_INTRO), phaseCountdown(introPasses),
      lastSpawnFrame(0), battleRound(0), nextRound(0), roundLoader(new loader()), datafile(nullptr),
      timerInstalled(false), muteNotice(0), campaignID(campaignDemo), script(nullptr), headless(false) {}

// The pictures belong to the datafile, which the settings object unloads.
battleMain::~battleMain() {
    if (timerInstalled) remove_int(incFrameTick);
    releaseBattle();
    delete roundLoader;
}

void battleMain::releaseBattle() {
    if (buffer) destroy_bitmap(buffer);
    if (arenaBuffer) destroy_bitmap(arenaBuffer);
    buffer = arenaBuffer = nullptr;
    // The unit list takes the kinds' picture sets with it.
    delete unitListObj;
    unitListObj = nullptr;
    world.field.setArenaPic(nullptr);
    if (dataObject) {
        inputObj* input = dataObject->getInputObj();
        if (input && input->getCursor()) input->getCursor()->setCursorPic(nullptr);
    }
    takePictures(nullptr);
    roundPic = nullptr;
    datafile = nullptr;
}

// The battle's own pictures, by datafile object; without a datafile every one is null.
void battleMain::takePictures(DATAFILE* data) {
    static const struct {
        BITMAP* battleMain::*field;
        int index;
    } pictures[] = {
        {&battleMain::winPic, picRoundWon},          {&battleMain::losePic, picRoundLost},
        {&battleMain::hpPic, picHPIcon},             {&battleMain::timerPic, picTimerIcon},
        {&battleMain::invicPic, picInvincibleIcon},  {&battleMain::stunPic, picStunIcon},
        {&battleMain::hastePic, picHasteIcon},       {&battleMain::slowPic, picSlowIcon},
        {&battleMain::noJuicePic, picNoJuiceIcon},   {&battleMain::juiceBoostPic, picJuiceBoostIcon},
        {&battleMain::weakPic, picWeakIcon},         {&battleMain::overlayPic, picStunMark},
    };
    for (const auto& p : pictures) this->*p.field = dataObj::getPic(data, p.index);
}

int battleMain::init() {
    // Loading the datafile again unloads the copy the last battle used, so
    // nothing may point into it any more.
    releaseBattle();
    helpShown = helpAsked = false;
    datafile = dataObject ? dataObject->setDatafile(dataObject->getPaths().pictureFile().c_str()) : nullptr;
    world.random.reseed(static_cast<unsigned>(time(nullptr)));
    if (!datafile) {
        allegro_message("Graphics datafile not found. Now exiting.\n");
        return -1;
    }
    set_palette(desktop_palette);

    // The buffer is the size of the screen in use (without a graphics mode,
    // the configured size).
    videoSettings* video = dataObject->getVideoSettings();
    int w = video ? video->getScreenWidth() : 0;
    int h = video ? video->getScreenHeight() : 0;
    if (w > 0 && h > 0) buffer = create_bitmap(w, h);

    LOCK_VARIABLE(frameTick);
    LOCK_VARIABLE(frameInRound);
    LOCK_VARIABLE(shouldPauseTimer);
    LOCK_FUNCTION(incFrameTick);
    // Installing the same callback again only sets its speed: the game speed
    // chosen for this game. A library started without a system (SYSTEM_NONE)
    // has no timer to give; a battle without a screen keeps the live game's.
    speed = gameSpeed::offered(dataObject->getGameSpeed()) ? dataObject->getGameSpeed() : gameSpeed::full;
    if (!headless && system_driver && system_driver->id != SYSTEM_NONE &&
        install_int_ex(incFrameTick, logicTimerPeriod(speed)) == 0)
        timerInstalled = true;

    takePictures(datafile);
    // A new game starts running, whatever the focus did in the menus; a
    // battle without a screen leaves the window's focus to the game.
    if (!headless) {
        windowFocus::watch();
        windowFocus::takeLoss();
    }

    unitListObj = new unitList();
    unitListObj->setLoader(roundLoader);
    unitListObj->setWorld(&world);
    roundLoader->init(unitListObj, datafile);
    run.start(campaignID);

    restart(true, true);

    arena* field = world.getArena();
    if (video && field) video->setObjectPositions(field->getArenaSizeX(), field->getArenaSizeY());
    inputObj* input = dataObject->getInputObj();
    if (input && input->getCursor()) input->getCursor()->setCursorPic(dataObj::getPic(datafile, picCursor));
    // The key or button that started the game is no action in it.
    if (input) input->startBattle();
    return 0;
}

void battleMain::restart(bool loadNext, bool showIntro) {
    // A new game and every start of Survival begin a run; the random numbers
    // stand here at its start.
    const bool runBegins = isSurvival() || (loadNext && nextRound == 0 && battleRound == 0);
    const unsigned seed = world.random.getSeed();
    const uint64_t drawn = world.random.getDrawn();
    frameCount = 0;
    frameInRound = 0;
    gamePaused = false;
    shouldPauseTimer = false;

    videoSettings* video = dataObject ? dataObject->getVideoSettings() : nullptr;
    if (isSurvival()) {
        // Every start of Survival is a new run from the first wave.
        survivalWaves::loadArena(&world, video, datafile, unitListObj, roundPic, roundDesc);
        run.start(campaignID);
    } else {
        roundLoader->loadRound(battleRound, nextRound, unitListObj, roundPic, &world, video, datafile, loadNext,
                               roundDesc);
    }
    run.newRound();

    if (arenaBuffer) destroy_bitmap(arenaBuffer);
    arenaBuffer = nullptr;
    arena* field = world.getArena();
    if (field && field->getArenaSizeX() > 0 && field->getArenaSizeY() > 0)
        arenaBuffer = create_bitmap(field->getArenaSizeX(), field->getArenaSizeY());

    lastSpawnFrame = unitListObj ? unitListObj->latestTime() : 0;
    roundPhase = showIntro ? PHASE_INTRO : PHASE_SPAWNING;
    phaseCountdown = introPasses;

    eventSink& events = eventSink::current();
    events.setScene(sceneBattle);
    tellStage();
    if (showIntro) events.report(battleRound == closingScreen ? evCampaignWon : evRoundTitle);
    if (runBegins) beginRecording(seed, drawn, showIntro);
}

bool battleMain::beginStoredRun(const replayHeader& header, inputSource* passes) {
    setInputSource(passes);
    setCampaign(header.campaign);
    if (init() != 0) return false;
    world.controlThreshold = static_cast<int>(header.setting(replayKeys::controlThreshold, 0));
    startRecordedRun(static_cast<unsigned>(header.seed), static_cast<uint64_t>(header.setting(replayKeys::randomDrawn, 0)),
                     header.setting(replayKeys::intro, 1) != 0);
    return true;
}

void battleMain::startRecordedRun(unsigned seed, uint64_t drawn, bool showIntro) {
    world.random.reseed(seed);
    world.random.skip(drawn);
    battleRound = nextRound = 0;
    restart(true, showIntro);
}

// Where the arena sits on the screen, so sounds come from the side where
// they happen.
void battleMain::tellStage() {
    videoSettings* video = dataObject ? dataObject->getVideoSettings() : nullptr;
    arena* field = world.getArena();
    if (!video || !field) return;
    const int width = field->getArenaSizeX();
    eventSink::current().setStage(video->getArenaPosX(), width, scaled(width, video->getArenaScale()),
                                  video->getResolutionX());
}

// The mute key turns the sound off and on; the settings file keeps it, so
// muting lasts across battles and runs until it is pressed again.
void battleMain::toggleMute() {
    const bool muted = !dataObject->getSoundMuted();
    dataObject->setSoundMuted(muted);
    dataObject->saveConfig();
    eventSink::current().setMuted(muted);
    muteNotice = muteNoticeFrames;
}

// The sound follows the player's pause; the round intro's frozen frames are no pause.
void battleMain::tellScene() {
    const bool paused = gamePaused && roundPhase != PHASE_INTRO;
    eventSink::current().setScene(paused ? sceneBattlePaused : sceneBattle);
}

int battleMain::leaveBattle(int state) {
    eventSink::current().setScene(sceneMenu);
    return state;
}

inputSource* battleMain::activeInput() {
    if (script) return script;
    return dataObject ? dataObject->getInputObj() : nullptr;
}

// One pass: the round's phases, the input poll, at most one logic frame,
// the player's actions and the picture, in this order.
int battleMain::go() {
    if (!dataObject || !unitListObj) {
        // No battle was set up (init failed): nothing to play.
        frameTick = 0;
        return MENU_MSG_ENTER_MENU;
    }
    // Under the how-to-play page the battle stands still: no phase, no
    // frame, no poll, and the round timer holds.
    if (helpShown) return helpPass();
    if (!advancePhases()) {
        closingPass();
        return leaveBattle(MENU_MSG_SHOW_MENU);
    }

    // Input, logic, then the picture: what the player pressed is on the
    // picture of the same pass.
    inputSource* source = activeInput();
    const bool tick = source ? source->frameDue(frameTick > 0) : frameTick > 0;
    unitListObj->cullUnits();
    pollInput(tick);
    if (tick && !gamePaused) {
        // Time counts while the fight is on; the closing screen is no fight.
        const bool fighting =
            (roundPhase == PHASE_SPAWNING || roundPhase == PHASE_FIGHT) && battleRound != closingScreen;
        applyInput();
        afterLogicFrame(fighting);
        frameCount += 1;
    }
    unitListObj->cullUnits();
    applyActions(tick);
    if (tick) {
        // Drawing moves the units' animations on, which the logic reads: a
        // battle without a screen still takes those steps.
        if (!headless)
            draw(buffer, arenaBuffer);
        else if (buffer && arenaBuffer)
            drawUnits(nullptr);
    }

    frameTick = 0;
    // A run that is over still counts when the player leaves.
    if (world.input.wasReleased(actionQuit)) {
        if (runIsOver()) finishRun();
        endRecording();
        return leaveBattle(MENU_MSG_ENTER_MENU);
    }
    if (helpAsked) openHelp();
    tellScene();
    return MENU_MSG_BATTLE;
}

// ---- The how-to-play page ----------------------------------------------------

void battleMain::openHelp() {
    helpShown = true;
    timerWasHeld = shouldPauseTimer;
    shouldPauseTimer = true;
    pointerHold::hold(false);
    inputObj* devices = dataObject->getInputObj();
    const howToPlay::padView pad{&dataObject->getPadBindings(), padName};
    if (buffer && devices) howToPlay::draw(buffer, *devices->getKeyMap(), datafile, playerKeyName, pad);
}

// The page stays in the buffer; the pass only asks whether it was closed.
// The ticks meanwhile are dropped, so the next pass waits for one as ever.
int battleMain::helpPass() {
    frameTick = 0;
    inputSource* source = activeInput();
    if (!source || source->helpClosed()) {
        helpShown = false;
        shouldPauseTimer = timerWasHeld;
    }
    eventSink::current().setScene(helpShown ? sceneBattlePaused : sceneBattle);
    return MENU_MSG_BATTLE;
}

// ---- Round phases ----------------------------------------------------------

bool battleMain::advancePhases() {
    runIntro();
    if (roundPhase == PHASE_SPAWNING && lastSpawnFrame < frameCount) roundPhase = PHASE_FIGHT;
    judgeRound();
    return countDownRoundEnd();
}

// The intro freezes the logic and the round timer for its passes.
void battleMain::runIntro() {
    if (roundPhase != PHASE_INTRO) return;
    gamePaused = true;
    shouldPauseTimer = true;
    if (--phaseCountdown < 0) {
        shouldPauseTimer = false;
        roundPhase = PHASE_SPAWNING;
        gamePaused = false;
    }
}

// Once the round has settled, a side that is gone ends it.
void battleMain::judgeRound() {
    if ((roundPhase != PHASE_SPAWNING && roundPhase != PHASE_FIGHT) || frameCount <= settleFrames) return;
    // Loss first: when both sides are gone in the same pass the round is lost.
    if (!unitListObj->anyRemainingAffiliation(sidePlayer)) {
        roundPhase = PHASE_LOST;
        phaseCountdown = isSurvival() ? gameOverPasses : lostPasses;
        shouldPauseTimer = true;
        if (battleRound != closingScreen) eventSink::current().report(evRoundLost);
    } else if (!isSurvival() && !unitListObj->anyRemainingAffiliation(sideEnemy)) {
        roundPhase = PHASE_WON;
        phaseCountdown = wonPasses;
        shouldPauseTimer = true;
        if (battleRound != closingScreen) eventSink::current().report(evRoundWon);
    }
}

// A won round leads to the next, a lost one is played again; false when the
// run is over (the campaign's closing screen or a lost Survival run has run out).
bool battleMain::countDownRoundEnd() {
    if (roundPhase != PHASE_WON && roundPhase != PHASE_LOST) return true;
    if (!gamePaused) --phaseCountdown;
    if (phaseCountdown >= 0) return true;
    if (runIsOver()) {
        finishRun();
        return false;
    }
    if (roundPhase == PHASE_WON) {
        battleRound = nextRound;
        restart(true, true);
    } else {
        restart(false, false);
    }
    return true;
}

// ---- Input -----------------------------------------------------------------

// The pass's one poll: its snapshot is what the battle and, when a logic
// frame follows, the units read.
void battleMain::pollInput(bool tick) {
    // The pointer is the aim's only while the round runs; paused or behind
    // another window it belongs to the player.
    // A stored run brings its own passes and aim setting and leaves the pointer alone.
    if (storedRun()) {
        world.input = activeInput()->poll(tick);
        return;
    }
    pointerHold::hold(!gamePaused && windowFocus::has());
    if (inputObj* devices = dataObject->getInputObj()) {
        videoSettings* video = dataObject->getVideoSettings();
        devices->setPointerBounds(video->getScreenWidth(), video->getScreenHeight());
        world.controlThreshold = devices->getControlThreshold();
    }
    inputSource* source = activeInput();
    world.input = source ? source->poll(tick) : inputSnapshot();
    if (source && source->mutePressed()) toggleMute();
    helpAsked = source && source->helpPressed();
}

// Pause, the pause on leaving the window, and restart.
void battleMain::applyActions(bool tick) {
    if (world.input.wasReleased(actionPause)) {
        gamePaused = !gamePaused;
        if (gamePaused)
            shouldPauseTimer = true;
        else if (roundPhase == PHASE_SPAWNING || roundPhase == PHASE_FIGHT)
            shouldPauseTimer = false;
    }
    // Turning to another window pauses, as the pause key does; a loss during
    // the intro waits for the intro to end, which would unpause it.
    const bool focusLost = roundPhase != PHASE_INTRO && takeFocusLoss();
    if (focusLost && !gamePaused) {
        gamePaused = true;
        shouldPauseTimer = true;
    }
    // Everything this pass took from outside is known now.
    recordPass(tick, focusLost);
    // A run that is over still counts when the player starts another at once.
    if (world.input.wasReleased(actionMenu)) {
        if (isSurvival()) {
            if (runIsOver()) finishRun();
            endRecording();
        }
        restart(false, false);
    }
}

bool battleMain::storedRun() {
    inputSource* source = activeInput();
    return source && source->storedPasses();
}

bool battleMain::takeFocusLoss() {
    return storedRun() ? world.input.wasReleased(passFocusLost) : windowFocus::takeLoss();
}

// ---- Recording ---------------------------------------------------------------

void battleMain::beginRecording(unsigned seed, uint64_t drawn, bool showIntro) {
    replayHeader header;
    header.contentHash = contentHash::value();
    header.campaign = campaignID;
    header.seed = seed;
    header.speedPercent = speedPercent();
    int threshold = world.controlThreshold;
    if (!storedRun() && dataObject && dataObject->getInputObj())
        threshold = dataObject->getInputObj()->getControlThreshold();
    world.controlThreshold = threshold;
    header.settings = {{replayKeys::randomDrawn, static_cast<int64_t>(drawn)},
                       {replayKeys::intro, showIntro ? 1 : 0},
                       {replayKeys::controlThreshold, threshold}};
    recorder.begin(header, stateHash());
}

void battleMain::recordPass(bool tick, bool focusLost) {
    inputSnapshot kept = world.input;
    if (!tick) kept.released |= inputSnapshot::bit(passNoFrame);
    if (focusLost) kept.released |= inputSnapshot::bit(passFocusLost);
    recorder.pass(kept, [this] { return stateHash(); });
}

void battleMain::endRecording() {
    if (!recorder.recording()) return;
    replayEnd result;
    result.seconds = run.getSeconds();
    result.frames = run.getFrames();
    result.kills = run.getKills();
    result.wave = isSurvival() ? survivalWaves::waveAt(run.getFrames()) : battleRound;
    result.stateHash = stateHash();
    recorder.end(result);
}

void battleMain::closingPass() {
    if (storedRun()) activeInput()->poll(false);
    world.input = inputSnapshot();
    recordPass(false, false);
    endRecording();
}


uint64_t battleMain::stateHash() {
    std::vector<int64_t> state = {campaignID, battleRound,  nextRound, roundPhase,
                                  phaseCountdown, lastSpawnFrame, frameCount, gamePaused,
                                  world.controlThreshold, world.field.getArenaSizeX(), world.field.getArenaSizeY()};
    world.random.addState(state);
    run.addState(state);
    if (unitListObj) {
        state.push_back(unitListObj->getNextUnitID());
        for (unit* u : *unitListObj->getUnits()) u->addState(state);
        for (const unitCreate* r : *unitListObj->getCreateQueue())
            state.insert(state.end(), {r->unitType, r->ownerID, r->posX, r->posY, r->moveAngle, r->createDelay,
                                       r->initArg1, r->initArg2, r->initArg3});
    }
    replayHash hash;
    for (int64_t n : state) hash.number(n);
    return hash.value();
}

void battleMain::setCampaign(int id) { campaignID = campaigns::validID(id); }

bool battleMain::takeFinishedRun(int& campaign, scoreEntry& finished) {
    if (!run.takeFinished(campaign, finished)) return false;
    finished.speed = speed;
    finished.replay = recorder.lastName();
    return true;
}

bool battleMain::isSurvival() { return campaignID == campaignSurvival; }

bool battleMain::runIsOver() {
    return isSurvival() ? roundPhase == PHASE_LOST : battleRound == closingScreen;
}

void battleMain::finishRun() { run.finish(isSurvival() ? survivalWaves::waveAt(run.getFrames()) : 0); }

void battleMain::afterLogicFrame(bool fighting) {
    run.afterFrame(unitListObj, fighting);
    if (!isSurvival() || !fighting) return;
    if (int wave = survivalWaves::waveStartingAt(frameCount)) {
        survivalWaves::queueWave(wave, unitListObj, &world, *roundLoader);
        eventSink::current().report(evRoundTitle);  // the wave's title comes up
    }
}

void battleMain::applyInput() { unitListObj->runFrame(&world); }

void battleMain::waitForTick() {
    if (!timerInstalled) return;
    while (frameTick <= 0) rest(1);
}

playerUnit* battleMain::findPlayer() {
    if (!unitListObj) return nullptr;
    return dynamic_cast<playerUnit*>(unitListObj->findPlayer());
}

// ---- Drawing -------------------------------------------------------------

void battleMain::draw(BITMAP* screenBuf, BITMAP* arenaBuf) {
    if (!screenBuf || !dataObject) return;
    drawBackground(screenBuf, arenaBuf);
    if (arenaBuf) {
        drawUnits(arenaBuf);
        videoSettings* video = dataObject->getVideoSettings();
        arena* field = world.getArena();
        int aw = field->getArenaSizeX(), ah = field->getArenaSizeY();
        int scale = video->getArenaScale();
        // Never read beyond the arena bitmap, should the arena change size without a restart.
        if (aw > 0 && ah > 0)
            stretch_blit(arenaBuf, screenBuf, 0, 0, std::min(aw, arenaBuf->w), std::min(ah, arenaBuf->h),
                         video->getArenaPosX(), video->getArenaPosY(), scaled(aw, scale), scaled(ah, scale));
    }
    drawCursor(screenBuf);
    drawDisplay(screenBuf);
    // The intro freezes the round by itself and shows its title instead.
    if (gamePaused && roundPhase != PHASE_INTRO) drawPaused(screenBuf);
}

void battleMain::drawBackground(BITMAP* screenBuf, BITMAP* arenaBuf) {
    int r = 0, g = 0, b = 0;
    dataObject->getVideoSettings()->getBkg(r, g, b);
    clear_to_color(screenBuf, makecol(r, g, b));
    if (!arenaBuf) return;
    clear_to_color(arenaBuf, makecol(64, 64, 64));
    arena* field = world.getArena();
    if (BITMAP* floor = field->getArenaPic())
        stretch_sprite(arenaBuf, floor, 0, 0, field->getArenaSizeX(), field->getArenaSizeY());
}

void battleMain::drawUnits(BITMAP* arenaBuf) {
    if (!unitListObj) return;
    for (unit* u : *unitListObj->getUnits()) u->draw(arenaBuf, overlayPic, gamePaused);
}

void battleMain::drawCursor(BITMAP* screenBuf) {
    inputObj* input = dataObject->getInputObj();
    cursor* c = input ? input->getCursor() : nullptr;
    if (!c) return;
    int x = 0, y = 0;
    c->getCursorShouldBe(x, y);
    c->setCursor(x, y);
    if (BITMAP* pic = c->getCursorPic()) draw_sprite(screenBuf, pic, x - pic->w / 2, y - pic->h / 2);
}

void battleMain::drawDisplay(BITMAP* screenBuf) {
    playerUnit* player = findPlayer();
    float fraction = 0.0f;
    if (player && player->getMaxHP() != 0) {
        fraction = (float)((double)player->getHP() / (double)player->getMaxHP());
        if (fraction < 0.0f) fraction = 0.0f;
        if (fraction > 1.0f) fraction = 1.0f;
    }
    drawHPBar(screenBuf, fraction);
    drawTimerBar(screenBuf, frameInRound);
    if (player) drawStatus(screenBuf, player);

    BITMAP* phasePic = nullptr;
    if (roundPhase == PHASE_INTRO)
        phasePic = roundPic;
    else if (roundPhase == PHASE_LOST && battleRound != closingScreen && !isSurvival())
        phasePic = losePic;  // a Survival run is not tried again: it shows its own game-over words
    else if (roundPhase == PHASE_WON && battleRound != closingScreen)
        phasePic = winPic;
    if (phasePic) {
        videoSettings* video = dataObject->getVideoSettings();
        const int top = (video->getScreenHeight() - phasePic->h) / 2;
        draw_sprite(screenBuf, phasePic, (video->getScreenWidth() - phasePic->w) / 2, top);
        // A new player learns where the help is as the first round comes up.
        if (roundPhase == PHASE_INTRO && (battleRound == 0 || isSurvival()))
            drawHelpHint(screenBuf, top + phasePic->h + helpHintGap);
    }
    if (isSurvival()) drawRunTitles(screenBuf);
    drawMuteNotice(screenBuf);
}

// A moment's word after M, at the top of the screen.
void battleMain::drawMuteNotice(BITMAP* screenBuf) {
    if (muteNotice <= 0) return;
    --muteNotice;
    const char* text = dataObject->getSoundMuted() ? "Sound off (M)" : "Sound on (M)";
    const int x = screenBuf->w / 2;
    const int y = text_height(font);
    textout_centre_ex(screenBuf, font, text, x, y, makecol(255, 255, 255), makecol(0, 0, 0));
}

void battleMain::drawRunTitles(BITMAP* screenBuf) {
    videoSettings* video = dataObject->getVideoSettings();
    const int resX = video->getScreenWidth(), resY = video->getScreenHeight();
    const int wave = survivalWaves::waveAt(run.getFrames());
    if (roundPhase == PHASE_LOST) {
        inputObj* input = dataObject->getInputObj();
        std::vector<int>* keys = input ? input->getKeyMap() : nullptr;
        int restartKey = keys && (int)keys->size() > actionMenu ? (*keys)[actionMenu] : 0;
        runDisplay::drawGameOver(screenBuf, wave, run.getSeconds(), run.getKills(), restartKey, resX, resY);
    } else {
        runDisplay::drawWaveTitle(screenBuf, wave, run.getFrames() - survivalWaves::startFrame(wave), resX, resY);
    }
}

namespace {

// What the HP bar says besides its colour: a mark at every count of circling
// projectiles Rizidi can buy and a longer one at the explosion's price,
// reaching beyond the bar, and the HP as a number.
const int ringMarkReach = 3;       // pixels above the bar; down to its middle
const int explosionMarkReach = 5;  // pixels above and below the bar
const int hpTextInset = 4;         // from the bar's right end

int markColour() { return makecol(255, 255, 255); }

// The column of the bar where `hp` of `maxHP` ends, as the fill would end there.
int barColumn(int hx, int hw, int hp, int maxHP) { return hx + (int)((long long)hw * hp / maxHP); }

// Text in white with a black outline, readable on every colour of the bar.
void outlinedText(BITMAP* dest, const char* text, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) textout_ex(dest, font, text, x + dx, y + dy, makecol(0, 0, 0), -1);
    textout_ex(dest, font, text, x, y, makecol(255, 255, 255), -1);
}

}  // namespace

void battleMain::drawHPBar(BITMAP* screenBuf, float fraction) {
    videoSettings* video = dataObject->getVideoSettings();
    int hx = video->getHPBarStartX(), hy = video->getHPBarStartY();
    int hw = video->getHPBarSizeX(), hh = video->getHPBarSizeY();
    playerUnit* player = findPlayer();
    int colour = player ? player->getHPBarColor() : 0;
    int fill = (int)(hw * fraction);

    rectfill(screenBuf, hx, hy, hx + hw, hy + hh, makecol(0, 0, 0));
    rectfill(screenBuf, hx, hy, hx + fill, hy + hh, colour);
    if (player) drawPriceMarks(screenBuf, player);
    rect(screenBuf, hx, hy, hx + hw, hy + hh, grey());
    if (hpPic) stretch_sprite(screenBuf, hpPic, hx - hh, hy, hh, hh);
    if (player) drawHPNumber(screenBuf, player);
}

void battleMain::drawPriceMarks(BITMAP* screenBuf, playerUnit* player) {
    videoSettings* video = dataObject->getVideoSettings();
    const int hx = video->getHPBarStartX(), hy = video->getHPBarStartY();
    const int hw = video->getHPBarSizeX(), hh = video->getHPBarSizeY();
    const int maxHP = player->getMaxHP();
    auto mark = [&](int price, int top, int bottom) {
        if (price > 0 && price < maxHP) vline(screenBuf, barColumn(hx, hw, price, maxHP), top, bottom, markColour());
    };
    for (int n = 1; n <= player->getAttacks().maxCircles; ++n)
        mark(n * player->getAttackCost2(), hy - ringMarkReach, hy + hh / 2);
    mark(player->getAttackCost3(), hy - explosionMarkReach, hy + hh + explosionMarkReach);
}

void battleMain::drawHPNumber(BITMAP* screenBuf, playerUnit* player) {
    videoSettings* video = dataObject->getVideoSettings();
    const int hx = video->getHPBarStartX(), hy = video->getHPBarStartY();
    const int hw = video->getHPBarSizeX(), hh = video->getHPBarSizeY();
    const int maxHP = player->getMaxHP();
    if (maxHP <= 0) return;
    char number[32];
    std::snprintf(number, sizeof number, "%d / %d", std::max(0, player->getHP()), maxHP);
    const int w = text_length(font, number), h = text_height(font);
    if (w + 2 * hpTextInset <= hw && h + 2 <= hh)
        outlinedText(screenBuf, number, hx + hw - hpTextInset - w, hy + (hh - h) / 2 + 1);
}

void battleMain::drawHelpHint(BITMAP* screenBuf, int y) {
    const std::string hint = howToPlay::hint(playerKeyName);
    outlinedText(screenBuf, hint.c_str(), (screenBuf->w - text_length(font, hint.c_str())) / 2, y);
}

void battleMain::drawTimerBar(BITMAP* screenBuf, int ticks) {
    videoSettings* video = dataObject->getVideoSettings();
    arena* field = world.getArena();
    char count[16];
    std::snprintf(count, sizeof count, "%d", ticks);
    const int wave = survivalWaves::waveAt(run.getFrames());
    const std::string status = isSurvival() ? runDisplay::statusText(wave, run.getSeconds(), run.getKills()) : "";
    const statusLayout layout(*video, field->getArenaSizeY(), text_height(font), text_length(font, count),
                              status.empty() ? 0 : text_length(font, status.c_str()), text_length(font, roundDesc));

    const statusLayout::box& icon = layout.getTimerIcon();
    if (timerPic) stretch_sprite(screenBuf, timerPic, icon.x, icon.y, icon.w, icon.h);
    textout_ex(screenBuf, font, count, layout.getCount().x, layout.getCount().y, grey(), -1);
    if (layout.hasRunStatus())
        runDisplay::drawStatus(screenBuf, layout.getRunStatus().x, layout.getRunStatus().y, wave, run.getSeconds(),
                               run.getKills());
    textout_ex(screenBuf, font, roundDesc, layout.getRoundText().x, layout.getRoundText().y, grey(), -1);
}

namespace {

// The tint of a status icon fades from this level (of 255) as its time runs out.
const int strongestStatusTint = 128;

}  // namespace

void battleMain::drawStatus(BITMAP* screenBuf, playerUnit* player) {
    struct statusIcon {
        int code;
        BITMAP* pic;
        bool right;  // helps the player: right of the arena
        int row;
    };
    const statusIcon icons[] = {
        {ailmentInvic, invicPic, true, 0},     {ailmentHaste, hastePic, true, 2},
        {ailmentJuiceBoost, juiceBoostPic, true, 1}, {ailmentStun, stunPic, false, 0},
        {ailmentNoJuice, noJuicePic, false, 1}, {ailmentSlow, slowPic, false, 2},
        {ailmentWeak, weakPic, false, 3},
    };
    if (!player) return;
    videoSettings* video = dataObject->getVideoSettings();
    arena* field = world.getArena();
    int resY = video->getScreenHeight();
    int side = resY / 8;
    if (side <= 0) return;
    int ax = video->getArenaPosX(), ay = video->getArenaPosY();
    int rightX = ax + scaled(field->getArenaSizeX(), video->getArenaScale());

    BITMAP* scratch = create_bitmap(side, side);
    if (!scratch) return;
    clear_bitmap(scratch);
    int r = 0, g = 0, b = 0;
    video->getTransCol(r, g, b);
    set_trans_blender(r, g, b, 255);

    for (const statusIcon& icon : icons) {
        int remaining = icon.code == ailmentInvic  ? player->getInvicTime()
                        : icon.code == ailmentStun ? player->getStunTime()
                                                   : player->getStatusAilment(icon.code);
        if (remaining <= 0 || !icon.pic) continue;
        int biggest = player->getBiggestStatusTime(icon.code);
        // A fresh status is tinted at most this far, so its picture always shows.
        int level = biggest >= 1 ? remaining * strongestStatusTint / biggest : 0;
        // A time above its recorded biggest would tint beyond that.
        if (level > strongestStatusTint) level = strongestStatusTint;
        clear_bitmap(scratch);
        stretch_blit(icon.pic, scratch, 0, 0, icon.pic->w, icon.pic->h, 0, 0, side, side);
        int x = icon.right ? rightX : ax - side;
        int y = ay + (resY * icon.row) / 8;
        draw_lit_sprite(screenBuf, scratch, x, y, level);
    }
    destroy_bitmap(scratch);
}

// The paused frame dimmed, "PAUSED" over it and the player's own keys to go on.
void battleMain::drawPaused(BITMAP* screenBuf) {
    const int cx = screenBuf->w / 2;
    const int cy = screenBuf->h / 2;
    const char* word = "PAUSED";
    const int wordW = text_length(font, word), wordH = text_height(font);
    const int lineH = text_height(font) + 6;

    // Dimmed twice behind the words, so they read well over a busy arena.
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, pauseDimAlpha);
    rectfill(screenBuf, 0, 0, screenBuf->w - 1, screenBuf->h - 1, makecol(0, 0, 0));
    rectfill(screenBuf, cx - pausePanelHalfWidth, cy - wordH * pauseWordScale - 20, cx + pausePanelHalfWidth,
             cy + 10 + 3 * lineH + 4, makecol(0, 0, 0));
    solid_mode();

    const int white = makecol(255, 255, 255);
    if (BITMAP* small = create_bitmap(wordW, wordH)) {
        clear_to_color(small, bitmap_mask_color(small));
        textout_ex(small, font, word, 0, 0, white, -1);
        stretch_sprite(screenBuf, small, cx - wordW * pauseWordScale / 2, cy - wordH * pauseWordScale - 10,
                       wordW * pauseWordScale, wordH * pauseWordScale);
        destroy_bitmap(small);
    }

    std::vector<int>* keys = dataObject->getInputObj() ? dataObject->getInputObj()->getKeyMap() : nullptr;
    const struct {
        int action;
        const char* what;
    } lines[] = {{actionPause, "resume"}, {actionMenu, "restart the round"}, {actionQuit, "leave to the main menu"}};
    int y = cy + 10;
    for (const auto& line : lines) {
        const int code = keys && line.action < static_cast<int>(keys->size()) ? (*keys)[line.action] : 0;
        textprintf_centre_ex(screenBuf, font, cx, y, white, -1, "%s: %s", playerKeyName(code), line.what);
        y += lineH;
    }
}
