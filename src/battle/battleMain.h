#ifndef VORK_BATTLE_BATTLEMAIN_H
#define VORK_BATTLE_BATTLEMAIN_H

#include <allegro.h>
#include <atomic>

#include "battle/runRecord.h"
#include "battle/runRecorder.h"
#include "content/loader.h"
#include "shell/gameSpeed.h"
#include "units/battleWorld.h"

class unitList;
class dataObj;
class playerUnit;
class inputSource;

// Round phases.
enum {
    PHASE_INTRO = 0,     // title shown, logic frozen
    PHASE_SPAWNING = 1,  // fighting while scheduled units may still appear
    PHASE_FIGHT = 2,     // fighting after the schedule has run out
    PHASE_WON = 3,       // countdown to the next round
    PHASE_LOST = 4       // countdown to a replay
};

// Shared with the battle timer: ticks since the last pass, and the round timer.
extern std::atomic<int> frameTick;
extern std::atomic<int> frameInRound;
extern std::atomic<bool> shouldPauseTimer;
extern int frameCount;
extern bool gamePaused;
extern char roundDesc[roundDescSize];

// The battle timer callback, once a logic frame.
void incFrameTick();

// Runs the game itself: loads the pictures, keeps the battle timer, and
// advances the battle one pass at a time through its rounds.
class battleMain {
public:
    battleMain();
    ~battleMain();

    int init();
    void restart(bool loadNext, bool showIntro);
    int go();
    void applyInput();
    // Rests until the battle timer has ticked, so the top level does not spin
    // between passes; returns at once when there is no battle timer.
    void waitForTick();

    void draw(BITMAP* screenBuf, BITMAP* arenaBuf);
    void drawBackground(BITMAP* screenBuf, BITMAP* arenaBuf);
    void drawUnits(BITMAP* arenaBuf);
    void drawCursor(BITMAP* screenBuf);
    void drawDisplay(BITMAP* screenBuf);
    void drawHPBar(BITMAP* screenBuf, float fraction);
    // Marks on the HP bar at the attacks' prices, and the HP as a number.
    void drawPriceMarks(BITMAP* screenBuf, playerUnit* player);
    void drawHPNumber(BITMAP* screenBuf, playerUnit* player);
    void drawTimerBar(BITMAP* screenBuf, int ticks);
    void drawStatus(BITMAP* screenBuf, playerUnit* player);
    void drawMuteNotice(BITMAP* screenBuf);
    void drawPaused(BITMAP* screenBuf);
    // "F1: how to play", centred at height y.
    void drawHelpHint(BITMAP* screenBuf, int y);

    BITMAP* getBuffer() { return buffer; }
    BITMAP* getArenaBuffer() { return arenaBuffer; }
    dataObj* getDataObj() { return dataObject; }
    void setDataObj(dataObj* d) { dataObject = d; }
    int getNextRound() { return nextRound; }
    void setNextRound(int r) { nextRound = r; }
    int getBattleRound() { return battleRound; }
    void setBattleRound(int r) { battleRound = r; }
    unitList* getUnitList() { return unitListObj; }
    // The arena, this frame's input, the random source: what the units read.
    battleWorld& getWorld() { return world; }
    // Where the passes take their input from; null (the start) polls the
    // devices. The source is borrowed.
    void setInputSource(inputSource* source) { script = source; }
    // Whether the how-to-play page is up (F1); the battle stands still under it.
    bool helpIsShown() const { return helpShown; }
    int getRoundPhase() { return roundPhase; }
    int getPhaseCountdown() { return phaseCountdown; }
    // For the screen's checks: show a phase without playing up to it.
    void setRoundPhase(int phase) { roundPhase = phase; }

    // The campaign the next new game plays; an id without a campaign plays the Demo Campaign.
    void setCampaign(int id);
    int getCampaign() { return campaignID; }
    bool isSurvival();
    runRecord& getRun() { return run; }
    // A run that is over (won, or a Survival run lost), once, for the high-score table.
    // It carries the game speed it was played at and its replay's name.
    bool takeFinishedRun(int& campaign, scoreEntry& finished);
    // The game speed in per cent that this game runs at, taken from the
    // settings when it started: the same frames, further apart below 100.
    int speedPercent() const { return speed; }

    // Every run is recorded while played (see runRecorder); a run begins
    // with a new game and with every start of Survival.
    runRecorder& getRecorder() { return recorder; }
    // A recorded run's start again: the random numbers where they stood
    // (`drawn` numbers after `seed`), round 0 and its intro or none.
    void startRecordedRun(unsigned seed, uint64_t drawn, bool showIntro);
    // A recorded run played again from `passes` (a stored source): its
    // campaign, aim setting and start; false when the pictures cannot be loaded.
    bool beginStoredRun(const replayHeader& header, inputSource* passes);
    // Ends the run being recorded where the battle stands.
    void stopRecording() { endRecording(); }
    // The whole battle state that a later pass reads, as one hash.
    uint64_t stateHash();
    // A battle played without a screen (a run checked) draws nothing and
    // keeps no timer of its own; set before init.
    void setHeadless(bool on) { headless = on; }

private:
    // Drops the buffers, the unit list and every pointer into the datafile.
    void releaseBattle();
    // The steps of a pass: the round's phases (false when the closing
    // screen has run out), the input poll, and the player's actions.
    bool advancePhases();
    void runIntro();
    void judgeRound();
    bool countDownRoundEnd();
    void pollInput(bool tick);
    void applyActions(bool tick);
    bool storedRun();
    bool takeFocusLoss();
    // The recording's side of a pass: its snapshot with the pass flags, and the end.
    void beginRecording(unsigned seed, uint64_t drawn, bool showIntro);
    void recordPass(bool tick, bool focusLost);
    void endRecording();
    // The last pass of a run that is over before its poll.
    void closingPass();
    void takePictures(DATAFILE* data);
    // The first unit of the player's side, if it is a player character.
    playerUnit* findPlayer();
    inputSource* activeInput();
    // The sound's side of the battle: where the arena is, pause, muting and leaving.
    void tellStage();
    void tellScene();
    void toggleMute();
    int leaveBattle(int state);
    // After a logic frame: the run's count, and in Survival the next wave when it is due.
    void afterLogicFrame(bool fighting);
    // Whether the run ends when the pass leaves the battle or starts over.
    bool runIsOver();
    void finishRun();
    // The wave titles and the game-over words of a Survival run.
    void drawRunTitles(BITMAP* screenBuf);
    // The how-to-play page: opened at the end of the pass that saw its key,
    // then one pass each that only asks whether it was closed.
    void openHelp();
    int helpPass();

    unitList* unitListObj;
    BITMAP* buffer;
    BITMAP* arenaBuffer;
    BITMAP* winPic;
    BITMAP* losePic;
    BITMAP* roundPic;
    BITMAP* timerPic;
    BITMAP* hpPic;
    BITMAP* overlayPic;
    BITMAP* invicPic;
    BITMAP* stunPic;
    BITMAP* hastePic;
    BITMAP* slowPic;
    BITMAP* noJuicePic;
    BITMAP* juiceBoostPic;
    BITMAP* weakPic;
    dataObj* dataObject;
    int roundPhase;
    int phaseCountdown;
    int lastSpawnFrame;
    int battleRound;
    int nextRound;
    loader* roundLoader;
    DATAFILE* datafile;
    bool timerInstalled;
    int muteNotice;          // drawn frames the sound's on/off notice still shows
    int campaignID;
    int speed = gameSpeed::full;  // in per cent
    runRecord run;
    battleWorld world;
    inputSource* script;  // borrowed; null: the devices
    bool helpAsked = false;   // the last poll saw the help key
    bool helpShown = false;
    bool timerWasHeld = false;  // the round timer's hold when the page came up
    runRecorder recorder;
    bool headless;
};

#endif
