#include "battle/battleMain.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "battle/battleView.h"
#include "content/campaigns.h"
#include "content/loader.h"
#include "events/eventSink.h"
#include "input/cursor.h"
#include "input/inputObj.h"
#include "input/inputSource.h"
#include "input/pointerHold.h"
#include "kinds/playerUnit.h"
#include "shell/dataObj.h"
#include "shell/datafilePicture.h"
#include "shell/gameSpeed.h"
#include "shell/pictureIds.h"
#include "shell/topLevelStates.h"
#include "shell/videoSettings.h"
#include "shell/windowFocus.h"
#include "units/arena.h"
#include "units/unit.h"
#include "units/unitCreate.h"
#include "units/unitList.h"
#include "replay/contentHash.h"
#include "replay/replayHash.h"

namespace {

// Passes of the intro and of the won round's countdown.
const int introPasses = 15;
const int wonPasses = 150;
// Win and loss are decided only after this many logic frames.
const int settleFrames = 30;

const int closingScreen = -1;  // battleRound of the campaign's closing screen

}  // namespace

gameStart gameStart::fresh(int campaign) {
    gameStart start;
    start.campaign = campaign;
    start.seed = static_cast<unsigned>(time(nullptr));
    return start;
}

battleMain::battleMain()
    : roundPhase(PHASE_INTRO), phaseCountdown(introPasses), roundLoader(new loader()), campaignID(campaignDemo),
      mode(battleMode::forCampaign(campaignDemo)) {}

// The pictures belong to the game's picture holder, which outlives the battle.
battleMain::~battleMain() { releaseBattle(); }

void battleMain::releaseBattle() {
    // The unit list takes the kinds' picture sets with it.
    delete unitListObj;
    unitListObj = nullptr;
    world.field.setArenaPic(nullptr);
    if (dataObject) {
        inputObj* input = dataObject->getInputObj();
        if (input && input->getCursor()) input->getCursor()->setCursorPic(nullptr);
    }
    roundPic = nullptr;
}

bool battleMain::onClosingScreen() const { return battleRound == closingScreen; }

void battleMain::setRoundText(const char* text) { std::snprintf(roundDesc, sizeof roundDesc, "%s", text); }

bool battleMain::newGame(const gameStart& start) {
    releaseBattle();
    helpShown = helpAsked = false;
    if (!pictures || !dataObject) return false;
    if (view) view->gameBegins();
    campaignID = campaigns::validID(start.campaign);
    mode = battleMode::forCampaign(campaignID);
    speed = gameSpeed::offered(dataObject->getGameSpeed()) ? dataObject->getGameSpeed() : gameSpeed::full;
    // A new game starts running, whatever the focus did in the menus; a
    // battle without a screen leaves the window's focus to the game.
    if (!headless) {
        windowFocus::watch();
        windowFocus::takeLoss();
    }

    unitListObj = new unitList();
    unitListObj->setLoader(roundLoader.get());
    unitListObj->setWorld(&world);
    roundLoader->init(unitListObj, pictures);
    run.start(campaignID);

    world.random.reseed(start.seed);
    world.random.skip(start.drawn);
    world.controlThreshold = start.controlThreshold;
    battleRound = nextRound = 0;
    restart(true, start.showIntro);

    inputObj* input = dataObject->getInputObj();
    if (input && input->getCursor()) input->getCursor()->setCursorPic(datafilePicture(pictures, picCursor));
    // The key or button that started the game is no action in it.
    if (input) input->startBattle();
    return true;
}

bool battleMain::beginStoredRun(const replayHeader& header, inputSource* passes) {
    setInputSource(passes);
    gameStart start;
    start.campaign = header.campaign;
    start.seed = static_cast<unsigned>(header.seed);
    start.drawn = static_cast<uint64_t>(header.setting(replayKeys::randomDrawn, 0));
    start.showIntro = header.setting(replayKeys::intro, 1) != 0;
    start.controlThreshold = static_cast<int>(header.setting(replayKeys::controlThreshold, 0));
    return newGame(start);
}

void battleMain::restart(bool loadNext, bool showIntro) {
    // A new game and every start of Survival begin a run; the random numbers
    // stand here at its start.
    const bool runBegins = mode->runBegins(loadNext, battleRound, nextRound);
    const unsigned seed = world.random.getSeed();
    const uint64_t drawn = world.random.getDrawn();
    frameCount = 0;
    roundTicks = 0;
    paused = false;
    holdTimer = false;

    videoSettings* video = dataObject ? dataObject->getVideoSettings() : nullptr;
    const roundStage stage{world,      unitListObj, *roundLoader, video,    pictures, run,
                           campaignID, battleRound, nextRound,    roundPic, roundDesc};
    mode->loadRound(stage, loadNext);
    run.newRound();

    lastSpawnFrame = unitListObj ? unitListObj->latestTime() : 0;
    roundPhase = showIntro ? PHASE_INTRO : PHASE_SPAWNING;
    phaseCountdown = introPasses;

    eventSink& events = eventSink::current();
    events.setScene(sceneBattle);
    tellStage();
    if (showIntro) events.report(onClosingScreen() ? evCampaignWon : evRoundTitle);
    if (runBegins) beginRecording(seed, drawn, showIntro);
}

// Where the arena sits on the screen, so sounds come from the side where
// they happen.
void battleMain::tellStage() {
    videoSettings* video = dataObject ? dataObject->getVideoSettings() : nullptr;
    arena* field = world.getArena();
    if (!video || !field) return;
    const int width = field->getArenaSizeX();
    const int shown = videoSettings::scaledPixels(video->getArenaScale(), width);
    eventSink::current().setStage(video->getArenaPosX(), width, shown, video->getResolutionX());
}

// The mute key turns the sound off and on; the settings file keeps it, so
// muting lasts across battles and runs until it is pressed again.
void battleMain::toggleMute() {
    const bool muted = !dataObject->getSoundMuted();
    dataObject->setSoundMuted(muted);
    dataObject->saveConfig();
    eventSink::current().setMuted(muted);
    ++muteCount;
}

// The sound follows the player's pause; the round intro's frozen frames are no pause.
void battleMain::tellScene() {
    const bool playerPaused = paused && roundPhase != PHASE_INTRO;
    eventSink::current().setScene(playerPaused ? sceneBattlePaused : sceneBattle);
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
int battleMain::go(int ticks) {
    // The round timer counts every tick while it is not held.
    if (ticks > 0 && !holdTimer) roundTicks += ticks;
    // No battle was set up: nothing to play.
    if (!dataObject || !unitListObj) return MENU_MSG_ENTER_MENU;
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
    const bool tick = source ? source->frameDue(ticks > 0) : ticks > 0;
    unitListObj->cullUnits();
    pollInput(tick);
    if (tick && !paused) {
        // Time counts while the fight is on; the closing screen is no fight.
        const bool fighting =
            (roundPhase == PHASE_SPAWNING || roundPhase == PHASE_FIGHT) && !onClosingScreen();
        applyInput();
        afterLogicFrame(fighting);
        frameCount += 1;
    }
    unitListObj->cullUnits();
    applyActions(tick);
    if (tick) {
        animateUnits();
        if (view) view->drawFrame();
    }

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

// A pass with a logic frame moves the units' animations on, paused or not:
// the logic reads them, so they step whether the battle has a view or not.
void battleMain::animateUnits() {
    for (unit* u : *unitListObj->getUnits()) u->animate(paused);
}

// ---- The how-to-play page ----------------------------------------------------

void battleMain::openHelp() {
    helpShown = true;
    timerWasHeld = holdTimer;
    holdTimer = true;
    pointerHold::hold(false);
    if (view) view->drawHelpPage();
}

// The page stays on the picture; the pass only asks whether it was closed.
// The ticks meanwhile are dropped, so the next pass waits for one as ever.
int battleMain::helpPass() {
    inputSource* source = activeInput();
    if (!source || source->helpClosed()) {
        helpShown = false;
        holdTimer = timerWasHeld;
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
    paused = true;
    holdTimer = true;
    if (--phaseCountdown < 0) {
        holdTimer = false;
        roundPhase = PHASE_SPAWNING;
        paused = false;
    }
}

// Once the round has settled, a side that is gone ends it.
void battleMain::judgeRound() {
    if ((roundPhase != PHASE_SPAWNING && roundPhase != PHASE_FIGHT) || frameCount <= settleFrames) return;
    // Loss first: when both sides are gone in the same pass the round is lost.
    if (!unitListObj->anyRemainingAffiliation(sidePlayer))
        endRound(PHASE_LOST, mode->lossPasses(), evRoundLost);
    else if (mode->enemiesGoneWins() && !unitListObj->anyRemainingAffiliation(sideEnemy))
        endRound(PHASE_WON, wonPasses, evRoundWon);
}

void battleMain::endRound(int phase, int passes, int event) {
    roundPhase = phase;
    phaseCountdown = passes;
    holdTimer = true;
    if (!onClosingScreen()) eventSink::current().report(event);
}

// A won round leads to the next, a lost one is played again; false when the
// run is over (the campaign's closing screen or a lost Survival run has run out).
bool battleMain::countDownRoundEnd() {
    if (roundPhase != PHASE_WON && roundPhase != PHASE_LOST) return true;
    if (!paused) --phaseCountdown;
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
    pointerHold::hold(!paused && windowFocus::has());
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
        paused = !paused;
        if (paused)
            holdTimer = true;
        else if (roundPhase == PHASE_SPAWNING || roundPhase == PHASE_FIGHT)
            holdTimer = false;
    }
    // Turning to another window pauses, as the pause key does; a loss during
    // the intro waits for the intro to end, which would unpause it.
    const bool focusLost = roundPhase != PHASE_INTRO && takeFocusLoss();
    if (focusLost && !paused) {
        paused = true;
        holdTimer = true;
    }
    // Everything this pass took from outside is known now.
    recordPass(tick, focusLost);
    // A run that is over still counts when the player starts another at once.
    if (world.input.wasReleased(actionMenu)) {
        if (mode->restartBeginsRun()) {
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
    result.wave = mode->endWave(run, battleRound);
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
                                  phaseCountdown, lastSpawnFrame, frameCount, paused,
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

bool battleMain::takeFinishedRun(int& campaign, scoreEntry& finished) {
    if (!run.takeFinished(campaign, finished)) return false;
    finished.speed = speed;
    finished.replay = recorder.lastName();
    return true;
}

bool battleMain::runIsOver() { return mode->runIsOver(roundPhase == PHASE_LOST, onClosingScreen()); }

void battleMain::finishRun() { run.finish(mode->finishingWave(run)); }

void battleMain::afterLogicFrame(bool fighting) {
    run.afterFrame(unitListObj, fighting);
    if (!fighting) return;
    if (mode->afterFightFrame(frameCount, unitListObj, world, *roundLoader))
        eventSink::current().report(evRoundTitle);  // the wave's title comes up
}

void battleMain::applyInput() { unitListObj->runFrame(&world); }

playerUnit* battleMain::findPlayer() const {
    if (!unitListObj) return nullptr;
    return dynamic_cast<playerUnit*>(unitListObj->findPlayer());
}
