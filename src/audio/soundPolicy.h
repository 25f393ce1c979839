#ifndef VORK_AUDIO_SOUNDPOLICY_H
#define VORK_AUDIO_SOUNDPOLICY_H

#include <vector>

struct soundRule;

// The rules a player expects of the sound, apart from any device: how often
// a sound may start, where it sits between the speakers and how loud it and
// the music are.
class soundPolicy {
public:
    static constexpr int centrePan = 128;
    // Music while the battle is paused, in percent of its volume.
    static constexpr int pausedMusicPercent = 40;

    soundPolicy();

    // Whether `rule`'s sound may start at `nowMs` while `playing` copies of it
    // still play; a start that is let through is remembered.
    bool admit(const soundRule& rule, long nowMs, int playing);
    // Forgets every remembered start (a new battle starts afresh).
    void forgetStarts();

    void setStage(int arenaLeft, int arenaWidth, int arenaScreenWidth, int screenWidth);
    // 0 far left to 255 far right by the screen column of arena column
    // `arenaX`; the centre for an event without a place or without a stage.
    int panFor(int arenaX) const;

    // Settings volumes, each kept within 0 to 100.
    void setVolumes(int effects, int music);
    void setMuted(bool m) { muted = m; }
    bool isMuted() const { return muted; }
    // The device volume (0 to 255) of an effect and of the music.
    int effectVolume(const soundRule& rule) const;
    // The device volume for a voice at `pan`: the mixer plays the near side
    // of a panned voice louder than a centred one (up to twice at the far
    // left or right), so the volume comes down by as much and no voice's
    // loudest side is louder than it would be centred.
    static int pannedVolume(int volume, int pan);
    int musicVolume(bool paused) const;

private:
    std::vector<long> lastStart;  // by soundId; -1 never started
    int stageLeft, stageArenaWidth, stageScreenArena, stageScreenWidth;
    int effectsPercent, musicPercent;
    bool muted;
};

#endif
