#ifndef VORK_BATTLE_BATTLEMAIN_H
#define VORK_BATTLE_BATTLEMAIN_H

#include <allegro.h>

#include <memory>

#include "battle/battleMode.h"
#include "battle/runRecord.h"
#include "battle/runRecorder.h"
#include "content/loader.h"
#include "shell/gameSpeed.h"
#include "units/battleWorld.h"

class unitList;
class dataObj;
class playerUnit;
class inputSource;
class battleView;

// Round phases.
enum {
    PHASE_INTRO = 0,     // title shown, logic frozen
    PHASE_SPAWNING = 1,  // fighting while scheduled units may still appear
    PHASE_FIGHT = 2,     // fighting after the schedule has run out
    PHASE_WON = 3,       // countdown to the next round
    PHASE_LOST = 4       // countdown to a replay
};

// How a game begins: its campaign and where its random numbers stand
// (`drawn` numbers after `seed`), with the first round's intro or without.
// A recorded run also brings the aim setting it was played with.
struct gameStart {
    int campaign = 0;
    unsigned seed = 0;
    uint64_t drawn = 0;
    bool showIntro = true;
    int controlThreshold = 0;  // a stored run's; a played game takes the devices'

    // A new game as the player starts one: seeded from the clock.
    static gameStart fresh(int campaign);
};

// The battle itself, without a picture: its rounds and phases, countdowns,
// the round timer, pause, the units and world, the run with its recording,
// and the how-to-play page's state. Each pass is handed the timer ticks it
// takes; the view (battleView), when one is set, draws what the pass did.
class battleMain {
public:
    battleMain();
    ~battleMain();
    battleMain(const battleMain&) = delete;
    battleMain& operator=(const battleMain&) = delete;

    dataObj* getDataObj() const { return dataObject; }
    void setDataObj(dataObj* d) { dataObject = d; }
    // The game's picture datafile, borrowed: the units, rounds and cursor take theirs from it.
    void setPictures(DATAFILE* data) { pictures = data; }
    // The picture each pass with a logic frame draws; null draws nothing
    // and the battle plays the same.
    void setView(battleView* v) { view = v; }
    // A battle played without a screen (a run checked) leaves the window's
    // focus to the game; set before a new game.
    void setHeadless(bool on) { headless = on; }
    // Where the passes take their input from; null (the start) polls the
    // devices. The source is borrowed.
    void setInputSource(inputSource* source) { script = source; }

    // The one way into a game: round 0 of the campaign (the Demo Campaign
    // for an id without one). False without pictures.
    bool newGame(const gameStart& start);
    // A recorded run played again from `passes` (a stored source): its
    // campaign, aim setting and start; false without pictures.
    bool beginStoredRun(const replayHeader& header, inputSource* passes);
    // The round again (`loadNext` false) or the one it leads to, with its intro or without.
    void restart(bool loadNext, bool showIntro);
    // One pass, taking `ticks` battle timer ticks: at most one logic frame.
    // Returns the top-level state that follows.
    int go(int ticks);
    void applyInput();

    int getNextRound() const { return nextRound; }
    void setNextRound(int r) { nextRound = r; }
    int getBattleRound() const { return battleRound; }
    // Whether the campaign's closing screen is up (after its last round).
    bool onClosingScreen() const;
    void setBattleRound(int r) { battleRound = r; }
    unitList* getUnitList() const { return unitListObj; }
    // The arena, this frame's input, the random source: what the units read.
    battleWorld& getWorld() { return world; }
    const battleWorld& getWorld() const { return world; }
    // The first unit of the player's side, if it is a player character.
    playerUnit* findPlayer() const;
    // Whether the how-to-play page is up (F1); the battle stands still under it.
    bool helpIsShown() const { return helpShown; }
    int getRoundPhase() const { return roundPhase; }
    int getPhaseCountdown() const { return phaseCountdown; }
    // Logic frames of this round so far.
    int frameNumber() const { return frameCount; }
    // The round timer: ticks of the round while it was not held.
    int roundTimer() const { return roundTicks; }
    bool isPaused() const { return paused; }
    // Whether the round timer stands still (intro, pause, round over, help page).
    bool timerHeld() const { return holdTimer; }
    // The words of the round below the arena, and its title picture (from the pictures).
    const char* roundText() const { return roundDesc; }
    BITMAP* roundTitle() const { return roundPic; }
    // How often M has turned the sound off or on; the view shows a notice after each.
    int muteToggles() const { return muteCount; }
    // For the screen's checks: show a state without playing up to it.
    void setRoundPhase(int phase) { roundPhase = phase; }
    void setPaused(bool on) { paused = on; }
    void setRoundText(const char* text);
    void setFrameNumber(int frame) { frameCount = frame; }

    int getCampaign() const { return campaignID; }
    const battleMode& getMode() const { return *mode; }
    runRecord& getRun() { return run; }
    const runRecord& getRun() const { return run; }
    // A run that is over (won, or a Survival run lost), once, for the high-score table.
    // It carries the game speed it was played at and its replay's name.
    bool takeFinishedRun(int& campaign, scoreEntry& finished);
    // The game speed in per cent that this game runs at, taken from the
    // settings when it started: the same frames, further apart below 100.
    int speedPercent() const { return speed; }

    // Every run is recorded while played (see runRecorder); a run begins
    // with a new game and with every start of Survival.
    runRecorder& getRecorder() { return recorder; }
    // Ends the run being recorded where the battle stands.
    void stopRecording() { endRecording(); }
    // The whole battle state that a later pass reads, as one hash.
    uint64_t stateHash();

private:
    // Drops the unit list and every pointer into the pictures.
    void releaseBattle();
    // The steps of a pass: the round's phases (false when the closing
    // screen has run out), the input poll, and the player's actions.
    bool advancePhases();
    void runIntro();
    void judgeRound();
    void endRound(int phase, int passes, int event);
    bool countDownRoundEnd();
    void pollInput(bool tick);
    void applyActions(bool tick);
    bool storedRun();
    bool takeFocusLoss();
    // The units' animation step of a pass with a logic frame.
    void animateUnits();
    // The recording's side of a pass: its snapshot with the pass flags, and the end.
    void beginRecording(unsigned seed, uint64_t drawn, bool showIntro);
    void recordPass(bool tick, bool focusLost);
    void endRecording();
    // The last pass of a run that is over before its poll.
    void closingPass();
    inputSource* activeInput();
    // The sound's side of the battle: where the arena is, pause, muting and leaving.
    void tellStage();
    void tellScene();
    void toggleMute();
    int leaveBattle(int state);
    // After a logic frame: the run's count, and what the mode sends in.
    void afterLogicFrame(bool fighting);
    // Whether the run ends when the pass leaves the battle or starts over.
    bool runIsOver();
    void finishRun();
    // The how-to-play page: opened at the end of the pass that saw its key,
    // then one pass each that only asks whether it was closed.
    void openHelp();
    int helpPass();

    unitList* unitListObj = nullptr;
    dataObj* dataObject = nullptr;
    DATAFILE* pictures = nullptr;
    battleView* view = nullptr;
    int roundPhase;
    int phaseCountdown;
    int lastSpawnFrame = 0;
    int battleRound = 0;
    int nextRound = 0;
    int frameCount = 0;
    int roundTicks = 0;
    bool paused = false;
    bool holdTimer = false;
    char roundDesc[roundDescSize] = "";
    BITMAP* roundPic = nullptr;  // the round's title, borrowed from the pictures
    int muteCount = 0;
    std::unique_ptr<loader> roundLoader;
    int campaignID;
    std::unique_ptr<battleMode> mode;
    int speed = gameSpeed::full;  // in per cent
    runRecord run;
    battleWorld world;
    inputSource* script = nullptr;  // borrowed; null: the devices
    bool helpAsked = false;          // the last poll saw the help key
    bool helpShown = false;
    bool timerWasHeld = false;  // the round timer's hold when the page came up
    runRecorder recorder;
    bool headless = false;
};

#endif
