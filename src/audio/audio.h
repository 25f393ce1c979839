#ifndef VORK_AUDIO_AUDIO_H
#define VORK_AUDIO_AUDIO_H

#include <allegro.h>
#include <vector>

#include "audio/soundPolicy.h"
#include "events/eventSink.h"

// The game's sound: owns the sound device, the samples of sndData.dat and
// every playing voice, and turns the game's events into sounds. The only
// part of the game that calls the library's sound functions. Without a
// device or without a sound file it stays silent and says so once.
class audio : public eventSink {
public:
    audio();
    ~audio() override;
    audio(const audio&) = delete;
    audio& operator=(const audio&) = delete;

    // Starts the device without any message box or noise from the sound
    // system, and loads the samples. False (and silence) when either fails.
    bool start(const char* sampleFile);
    bool isPlaying() const { return samples != nullptr; }

    void report(int event, int arenaX) override;
    void setScene(int scene) override;
    void setStage(int arenaLeft, int arenaWidth, int arenaScreenWidth, int screenWidth) override;
    void setVolumes(int effects, int music) override;
    void setMuted(bool muted) override;

    // The named sample file, checked before and after loading: null unless
    // it holds every sound of the game as a sample.
    static DATAFILE* loadSamples(const char* name);

private:
    struct effectVoice {
        int voice;
        int sound;
    };

    SAMPLE* sample(int sound) const;
    void startEffect(int sound, int volume, int pan);
    // Lets go of the voices whose sound has ended.
    void dropFinished();
    int playingCopies(int sound) const;
    void stopEffects();
    void holdEffects(bool hold);
    void startMusic(int sound);
    void stopMusic();
    void applyMusicVolume();
    void shutDown();

    DATAFILE* samples;
    bool deviceReady;
    int scene;
    std::vector<effectVoice> effects;
    int musicVoice;
    int musicSound;
    soundPolicy policy;
};

#endif
