// What the game tells its listener: Rizidi's attacks and refusals, what
// befalls enemies, touches that matter to the player, the SupaVuzu's
// arrival, the round phases, pause, leaving the battle, the mute key and
// the Sound dialog's sliders.
#include <allegro.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battleTestKit.h"
#include "content/loader.h"
#include "events/eventSink.h"
#include "kinds/rizidiUnit.h"
#include "menus/config.h"
#include "menus/menuState.h"
#include "menus/soundConfig.h"
#include "shell/gamePaths.h"
#include "unitTestKit.h"

namespace {

// Remembers everything it is told.
class recordingSink : public eventSink {
public:
    // Each call is stored with its arena x, so the tests can check both which sound was asked for
    // and where it was placed (120, 77 or 300 below, the x each unit was spawned at).
    void report(int event, int arenaX) override { events.push_back({event, arenaX}); }
    void setScene(int scene) override { scenes.push_back(scene); }
    void setMuted(bool m) override { muted.push_back(m); }

    // Drops the positions but keeps the order of reports, so a whole sequence can be compared with
    // a plain vector of event ids such as {evShot, evRefused}.
    std::vector<int> eventsOnly() const {
        std::vector<int> out;
        for (const auto& e : events) out.push_back(e.first);
        return out;
    }
    // Membership only; used where a touch may report other events besides the one being checked.
    bool heard(int event) const {
        for (const auto& e : events)
            if (e.first == event) return true;
        return false;
    }
    // Empties all three records; tests call it after setup steps that can report on their own
    // (spawning, restart), so only the step under test is counted.
    void clear() {
        events.clear();
        scenes.clear();
        muted.clear();
    }

    // Each vector grows by one per call in call order, so back() on scenes or muted is the most
    // recent setting.
    std::vector<std::pair<int, int>> events;
    std::vector<int> scenes;
    std::vector<bool> muted;
};

// Installs a recording listener for the test and puts the silent one back.
class listening {
public:
    // The destructor uninstalls before its sink member is destroyed, so the installed pointer
    // never outlives the recorder.
    listening() { eventSink::install(&sink); }
    ~listening() { eventSink::install(nullptr); }
    recordingSink sink;
};

// Real unit kinds made by the real factory, as in a battle.
class kindsHeard : public ::testing::Test {
protected:
    // If the pictures fail to load, the ASSERT ends SetUp, but TearDown still runs, which is why
    // it checks pictures for null.
    void SetUp() override {
        pictures = loadPictures();
        ASSERT_NE(pictures, nullptr) << "picData.dat must lie in the working directory";
        units.setLoader(&factory);
        factory.init(&units, pictures);
    }
    // Units are cleared while the pictures they were made with are still loaded; the pictures are
    // unloaded last.
    void TearDown() override {
        units.clearAll();
        if (pictures) unload_datafile(pictures);
    }

    battleWorld world;
    unitList units;
    loader factory;
    DATAFILE* pictures = nullptr;
    listening ears;
};

}  // namespace

// bits is a mask for addAttacks: 1 shot, 2 projectiles, 4 explosion, and 5 = 1|4 gives both, in
// that order. The HP pairs mark the thresholds: 201 buys a projectile but 200 is refused, and 1501
// buys the explosion but 1500 is refused. With three circles already present, nothing is reported,
// not even a refusal.
TEST_F(kindsHeard, attacksBoughtOrRefusedByHP) {
    const struct {
        const char* name;
        int HP, circling, bits;
        std::vector<int> heard;
    } cases[] = {
        {"a shot", 1000, 0, 1, {evShot}},
        {"projectiles bought", 1000, 0, 2, {evCirclesBought}},
        {"one projectile is enough", 201, 0, 2, {evCirclesBought}},
        {"too poor for a projectile", 200, 0, 2, {evRefused}},
        {"a full ring is no refusal", 1000, 3, 2, {}},
        {"explosion", 1501, 0, 4, {evExplosion}},
        {"too poor for the explosion", 1500, 0, 4, {evRefused}},
        {"shot and refused explosion", 1000, 0, 5, {evShot, evRefused}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        units.clearAll();
        ears.sink.clear();
        // Rizidi stands at x 120, the position every reported event must carry.
        rizidiUnit* rizidi = dynamic_cast<rizidiUnit*>(spawn(units, factory, typeRizidi, 120, 200));
        ASSERT_NE(rizidi, nullptr);
        rizidi->setHP(c.HP);
        // The circles are spawned with Rizidi's unit id as their last argument, one per count in
        // the case.
        for (int i = 0; i < c.circling; i++) spawn(units, factory, typeRizidiCircle, 120, 200, rizidi->getUnitID());
        // The second clear throws away anything reported while spawning the circles, so only
        // addAttacks is judged.
        ears.sink.clear();
        rizidi->addAttacks(&world, &units, c.bits);
        EXPECT_EQ(ears.sink.eventsOnly(), c.heard);
        for (const auto& e : ears.sink.events) EXPECT_EQ(e.second, 120) << "heard where Rizidi stands";
    }
}

// One word per enemy and frame, the weightiest: killed, freshly stunned, hit.
TEST(enemyHeard, killStunOrHitOncePerFrame) {
    // Only one event per case is allowed: for 150 damage on 100 HP, a kill is expected, not a hit
    // as well; stun counts as fresh only when pendingActivity is not already actStunned.
    const struct {
        const char* name;
        int side, HP, damage, stun, pendingActivity;
        int heard;  // -1 nothing
    } cases[] = {
        {"killed", sideEnemy, 100, 150, 50, actIdle, evKill},
        {"freshly stunned and hit", sideEnemy, 100, 50, 50, actIdle, evStun},
        {"hit while already stunned", sideEnemy, 100, 50, 40, actStunned, evEnemyHit},
        {"only hit", sideEnemy, 100, 50, 0, actIdle, evEnemyHit},
        {"untouched", sideEnemy, 100, 0, 0, actIdle, -1},
        {"already dead", sideEnemy, 0, 50, 0, actDying, -1},
        {"not an enemy", sideNeither, 100, 150, 0, actIdle, -1},
    };
    // One world serves every case, but the listener and probe unit are made inside the loop, so
    // each case starts with an empty record.
    battleWorld* data = freshArenaWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listening ears;
        probeUnit u;
        u.placeAt(77, 50);
        u.affiliation = c.side;
        u.HP = c.HP;
        u.pendingDamage = c.damage;
        u.statusAilments[ailmentStun] = c.stun;
        u.pendingActivity = c.pendingActivity;
        // The second argument is null here.
        u.processPendingActions(data, nullptr);
        if (c.heard < 0) {
            EXPECT_TRUE(ears.sink.events.empty());
        } else {
            // ASSERT, not EXPECT, so events[0] below is only read when exactly one event was
            // reported.
            ASSERT_EQ(ears.sink.eventsOnly(), std::vector<int>{c.heard});
            EXPECT_EQ(ears.sink.events[0].second, 77);
        }
    }
}

// Touches through the game's own hitboxes, as the status check meets them.
TEST_F(kindsHeard, touchesThatMatterToThePlayer) {
    // otherFeels picks whose collideCheck runs: Rizidi's for pickups and blows, the Vuzu's when
    // Rizidi's shot strikes it.
    const struct {
        const char* name;
        int other;
        bool rizidiInvincible;
        bool otherFeels;  // the other unit's check is the one that hears it
        int heard;
    } cases[] = {
        {"juice box picked up", typeJuiceBox, false, false, evJuice},
        {"juice box while invincible", typeJuiceBox, true, false, evJuice},
        {"Dod Izaz's curse", typeBadMojo, false, false, evCurse},
        {"a Vuzu's blow", typeVuzu, false, false, evPlayerHurt},
        {"shrugged off while invincible", typeVuzu, true, false, -1},
        {"a shot strikes a Vuzu", typeRizidiShot, false, true, evProjectileHit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        units.clearAll();
        unit* rizidi = spawn(units, factory, typeRizidi, 200, 200);
        // An invincible Rizidi still hears the juice box but not the Vuzu's blow, per the table.
        if (c.rizidiInvincible) rizidi->addStatusAilment(ailmentInvic, 20);
        unit* toucher = nullptr;
        unit* feeler = rizidi;
        if (c.otherFeels) {
            // The shot belongs to Rizidi and lies on a Vuzu away from it.
            toucher = spawn(units, factory, c.other, 400, 300, rizidi->getUnitID());
            feeler = spawn(units, factory, typeVuzu, 400, 300);
            feeler->addStatusAilment(ailmentInvic, -feeler->getInvicTime());
        } else {
            toucher = spawn(units, factory, c.other, 200, 200);
        }
        ASSERT_NE(toucher, nullptr);
        ears.sink.clear();
        // Only the feeler's check runs, so only what that unit reports is recorded.
        feeler->collideCheck(&world, &units);
        if (c.heard < 0)
            EXPECT_TRUE(ears.sink.events.empty());
        else
            EXPECT_TRUE(ears.sink.heard(c.heard));
        // No touch in the table may end in a kill report.
        EXPECT_FALSE(ears.sink.heard(evKill));
    }
}

TEST_F(kindsHeard, onlyTheSupaVuzuAnnouncesItself) {
    // The two spawns differ only in their trailing arguments; the first must report nothing, and
    // the second exactly evSupaArrives at its x of 300.
    spawn(units, factory, typeVuzu, 300, 40, -1, 15, 60, 0);
    EXPECT_TRUE(ears.sink.events.empty());
    spawn(units, factory, typeVuzu, 300, 40, -1, 5, 15, 1);
    ASSERT_EQ(ears.sink.eventsOnly(), std::vector<int>{evSupaArrives});
    EXPECT_EQ(ears.sink.events[0].second, 300);
}

// ---------------------------------------------------------------------------
// The battle: round phases, pause, leaving and the mute key.

namespace {

class battleHeard : public battleKit::battleFixture {
protected:
    listening ears;
};

}  // namespace

// restart(false, true) must report the round title and set the battle scene; each case then
// restarts with false, stages who remains, and allows 40 frames for the phase to change.
TEST_F(battleHeard, roundTitleWonAndLost) {
    ears.sink.clear();
    battle.restart(false, true);
    EXPECT_EQ(ears.sink.eventsOnly(), std::vector<int>{evRoundTitle});
    EXPECT_EQ(ears.sink.scenes.back(), sceneBattle);

    const struct {
        bool player, enemy;
        int phase, heard;
    } cases[] = {{true, false, PHASE_WON, evRoundWon}, {false, true, PHASE_LOST, evRoundLost}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        battle.restart(false, false);
        stage(c.player, c.enemy);
        ears.sink.clear();
        passes(40);
        ASSERT_EQ(battle.getRoundPhase(), c.phase);
        // Exactly one event over all 40 frames: the win or loss sound is not repeated while the
        // phase lasts.
        EXPECT_EQ(ears.sink.eventsOnly(), std::vector<int>{c.heard}) << "once, when the phase begins";
    }
}

// Round -1 makes restart report evCampaignWon instead of a round title.
TEST_F(battleHeard, closingScreenIsTheCampaignWonAndNoRoundLost) {
    battle.setBattleRound(-1);
    ears.sink.clear();
    battle.restart(false, true);
    EXPECT_EQ(ears.sink.eventsOnly(), std::vector<int>{evCampaignWon});
    ears.sink.clear();
    int state = 2;
    // Passes run while pass() returns 2, capped at 200 so the test ends even if the state never
    // changes; the state that follows must be 4, with no events and the menu scene.
    for (int i = 0; i < 200 && state == 2; i++) state = pass();
    EXPECT_EQ(state, 4);
    EXPECT_TRUE(ears.sink.events.empty());
    EXPECT_EQ(ears.sink.scenes.back(), sceneMenu) << "the battle's sounds end with it";
}

TEST_F(battleHeard, pauseHoldsTheSoundAndExitLeavesForTheMenu) {
    // The scene record is checked to contain no paused entry during the intro frames.
    passes(20);  // past the intro, whose frozen frames are no pause
    EXPECT_EQ(ears.sink.scenes.back(), sceneBattle);
    for (int s : ears.sink.scenes) EXPECT_NE(s, sceneBattlePaused);

    // A press is one pass with the key held and one with it released; the second such press
    // returns to sceneBattle.
    holdKey(actionPause);
    pass();
    letGoKey(actionPause);
    pass();
    EXPECT_EQ(ears.sink.scenes.back(), sceneBattlePaused);
    holdKey(actionPause);
    pass();
    letGoKey(actionPause);
    pass();
    EXPECT_EQ(ears.sink.scenes.back(), sceneBattle);

    holdKey(actionQuit);
    pass();
    letGoKey(actionQuit);
    // The pass after releasing Quit returns 5 and switches the scene to the menu.
    EXPECT_EQ(pass(), 5);
    EXPECT_EQ(ears.sink.scenes.back(), sceneMenu);
}

// Whether M counts (it does not while bound to an action) is the devices'
// call; the battle toggles the sound on every press they report, and the
// settings file keeps it each time.
TEST_F(battleHeard, eachMutePressTogglesTheSoundAndIsSaved) {
    // mkdtemp fills the XXXXXX in place, so the template must be a writable array; it returns null
    // on failure.
    char folder[] = "/tmp/vorkMuteXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string settings = std::string(folder) + "/vorkConfig.txt";
    pathSources own;
    own.configFile = settings;
    // Settings are redirected into the temporary folder, so saving the mute writes there.
    data.setPaths(gamePaths(own));
    auto savedMute = [&settings] {
        std::ifstream in(settings);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find("soundMuted ");
        // 12 characters are "soundMuted " (11) plus one digit; "none" means the key is absent.
        return at == std::string::npos ? std::string("none") : text.substr(at, 12);
    };
    for (int press = 0; press < 2; ++press) {
        input.pressMute();
        // Two passes per press before the file is read.
        pass();
        pass();
        EXPECT_EQ(savedMute(), press == 0 ? "soundMuted 1" : "soundMuted 0");
    }
    EXPECT_EQ(ears.sink.muted, (std::vector<bool>{true, false}));
    // The file is removed first, as rmdir removes only empty folders.
    std::remove(settings.c_str());
    rmdir(folder);
}

// ---------------------------------------------------------------------------
// The Sound dialog's sliders and its mute check box.

namespace {

class dialogSink : public eventSink {
public:
    // Only the latest pair is kept; -1 means setVolumes was never called.
    void setVolumes(int e, int m) override {
        effects = e;
        music = m;
    }
    void report(int event, int) override { heard.push_back(event); }
    void setMuted(bool m) override { muted.push_back(m); }
    int effects = -1, music = -1;
    std::vector<int> heard;
    std::vector<bool> muted;
};

// The dialog's settings and listener, in place for one test.
class soundDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog's settings pointer is set before the recording sink is installed; TearDown
        // removes only the sink.
        menus.state().settings = &settings;
        eventSink::install(&sink);
    }
    void TearDown() override { eventSink::install(nullptr); }
    dataObj settings;
    config menus;
    dialogSink sink;
};

}  // namespace

TEST_F(soundDialog, slidersStoreTheVolumesApplyThemAndLetThemBeHeard) {
    soundConfig::takeSettings(&settings);
    // After takeSettings on fresh settings, each slider's d2 holds the default volume.
    EXPECT_EQ(soundConfigDialog[soundEffectsSliderRow].d2, defaultSoundVolume);
    EXPECT_EQ(soundConfigDialog[soundMusicSliderRow].d2, defaultMusicVolume);

    // Moving the effects slider to 35 stores it, passes both volumes to the sink with music still
    // at its default, and plays one evMenuButton.
    soundConfig::effectsMoved(nullptr, 35);
    EXPECT_EQ(settings.getSoundVolume(), 35);
    EXPECT_EQ(sink.effects, 35);
    EXPECT_EQ(sink.music, defaultMusicVolume);
    EXPECT_EQ(sink.heard, std::vector<int>{evMenuButton}) << "a sample of the new loudness";

    soundConfig::musicMoved(nullptr, 0);
    EXPECT_EQ(settings.getMusicVolume(), 0);
    EXPECT_EQ(sink.music, 0);
    // Moving music stores and applies 0 but plays no sample, so heard still holds one event.
    EXPECT_EQ(sink.heard.size(), 1u);
}

// The check box "Sound muted (M)" shows the saved mute and sets it as M does.
TEST_F(soundDialog, muteCheckBoxShowsAndSetsTheMute) {
    // A reference, so the flags read below reflect each later takeSettings.
    DIALOG& box = soundConfigDialog[soundMutedRow];
    settings.setSoundMuted(true);
    soundConfig::takeSettings(&settings);
    EXPECT_TRUE(box.flags & D_SELECTED);
    settings.setSoundMuted(false);
    soundConfig::takeSettings(&settings);
    EXPECT_FALSE(box.flags & D_SELECTED);

    // setMuted both stores the mute in the settings and reports it to the sink, in the order true
    // then false.
    soundConfig::setMuted(true);
    EXPECT_TRUE(settings.getSoundMuted());
    soundConfig::setMuted(false);
    EXPECT_FALSE(settings.getSoundMuted());
    EXPECT_EQ(sink.muted, (std::vector<bool>{true, false}));
}
