// The sound's rules apart from any device: every event has its own sound,
// the shot stream and other repeats are kept apart and capped, sounds sit
// where they happen between the speakers, and the volumes and mute apply.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "audio/soundIds.h"
#include "audio/soundPolicy.h"
#include "audio/soundTable.h"
#include "events/eventSink.h"

TEST(soundTable, everyEventHasItsOwnEffectAndEverySceneItsMusic) {
    std::set<int> sounds;
    for (int e = 0; e < numGameEvents; e++) {
        SCOPED_TRACE(e);
        const soundRule* r = soundTable::forEvent(e);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->event, e);
        EXPECT_GE(r->sound, 0);
        EXPECT_LT(r->sound, sndMenuMusic) << "an effect, not a music loop";
        EXPECT_GT(r->volume, 0);
        EXPECT_LE(r->volume, 255);
        EXPECT_GE(r->maxAtOnce, 1);
        sounds.insert(r->sound);
    }
    EXPECT_EQ(static_cast<int>(sounds.size()), numGameEvents) << "no two events sound alike";
    EXPECT_EQ(soundTable::forEvent(-1), nullptr);
    EXPECT_EQ(soundTable::forEvent(numGameEvents), nullptr);

    EXPECT_EQ(soundTable::musicFor(sceneMenu), sndMenuMusic);
    EXPECT_EQ(soundTable::musicFor(sceneBattle), sndBattleMusic);
    EXPECT_EQ(soundTable::musicFor(sceneBattlePaused), sndBattleMusic) << "a pause keeps the tune going";
    EXPECT_EQ(soundTable::musicFor(numGameScenes), -1);
}

TEST(soundPolicy, heldFireIsThinnedAndRepeatsAreCapped) {
    const soundRule shot = *soundTable::forEvent(evShot);
    const soundRule kill = *soundTable::forEvent(evKill);
    soundPolicy p;
    // Rizidi fires every 5 logic frames (167 ms) while the button is held; a
    // faster stream (or two reports at once) must not stack up.
    const struct {
        const soundRule* rule;
        long at;
        int playing;
        bool admitted;
    } steps[] = {
        {&shot, 1000, 0, true},
        {&shot, 1000, 0, false},                   // the same moment
        {&shot, 1000 + shot.minGapMs - 1, 0, false},
        {&kill, 1001, 0, true},                    // other sounds keep their own time
        {&shot, 1000 + shot.minGapMs, 0, true},
        {&shot, 5000, shot.maxAtOnce, false},      // enough copies still sound
        {&shot, 5000, shot.maxAtOnce - 1, true},
        {&kill, 9000, kill.maxAtOnce, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        EXPECT_EQ(p.admit(*s.rule, s.at, s.playing), s.admitted);
    }
    p.forgetStarts();
    EXPECT_TRUE(p.admit(shot, 5001, 0)) << "a new battle starts afresh";

    soundRule broken = shot;
    broken.sound = numSounds;
    EXPECT_FALSE(p.admit(broken, 20000, 0));
}

TEST(soundPolicy, panFollowsTheScreenColumn) {
    soundPolicy p;
    EXPECT_EQ(p.panFor(100), soundPolicy::centrePan) << "no stage known yet";
    // A 400-pixel arena drawn 800 wide from column 100 of a 1000-column screen.
    p.setStage(100, 400, 800, 1000);
    const struct {
        int x, pan;
    } cases[] = {
        {0, 100 * 255 / 999},   {400, 900 * 255 / 999}, {200, 500 * 255 / 999},
        {-500, 0},              {5000, 255},            {eventSink::noPosition, soundPolicy::centrePan},
    };
    for (const auto& c : cases) EXPECT_EQ(p.panFor(c.x), c.pan) << c.x;
}

// The mixer plays the near side of a panned voice up to twice as loud as a
// centred one; the volume comes down by as much, so no side of any voice is
// louder than the voice centred.
TEST(soundPolicy, pannedVoicesAreNoLouderOnTheirNearSideThanCentred) {
    const struct {
        int pan, volume;
    } cases[] = {
        {soundPolicy::centrePan, 200}, {127, 200}, {0, 100}, {255, 100}, {192, 200 * 128 / 192},
        {64, 200 * 128 / 191},         {-40, 100}, {300, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pan);
        const int v = soundPolicy::pannedVolume(200, c.pan);
        EXPECT_EQ(v, c.volume);
        // The near side as the mixer weighs it, against a centred voice's.
        const int pan = std::max(0, std::min(255, c.pan));
        EXPECT_LE(v * std::max(pan, 255 - pan), 200 * soundPolicy::centrePan);
    }
    EXPECT_EQ(soundPolicy::pannedVolume(0, 0), 0);
}

TEST(soundPolicy, volumesScaleMuteSilencesAndPauseLowersTheMusic) {
    const soundRule r = *soundTable::forEvent(evExplosion);
    soundPolicy p;
    EXPECT_EQ(p.effectVolume(r), r.volume * defaultSoundVolume / maxVolume);
    EXPECT_EQ(p.musicVolume(false), 255 * defaultMusicVolume / maxVolume);

    const struct {
        int effects, music;
        int effectsHeld, musicHeld;
    } cases[] = {{100, 100, 100, 100}, {0, 50, 0, 50}, {150, -20, 100, 0}};
    for (const auto& c : cases) {
        p.setVolumes(c.effects, c.music);
        EXPECT_EQ(p.effectVolume(r), r.volume * c.effectsHeld / maxVolume);
        EXPECT_EQ(p.musicVolume(false), 255 * c.musicHeld / maxVolume);
    }
    p.setVolumes(100, 100);
    EXPECT_EQ(p.musicVolume(true), 255 * soundPolicy::pausedMusicPercent / 100);
    p.setMuted(true);
    EXPECT_EQ(p.effectVolume(r), 0);
    EXPECT_EQ(p.musicVolume(false), 0);
    p.setMuted(false);
    EXPECT_EQ(p.effectVolume(r), r.volume);
}
