#include "audio/audio.h"

#include <chrono>
#include <cstdio>
#include <dlfcn.h>

#include "audio/soundIds.h"
#include "audio/soundTable.h"
#include "shell/datafileCheck.h"

namespace {

// The library mixes this many voices in software; more than enough for the
// capped effects plus the music.
const int mixedVoices = 16;
// The library's mixer halves every voice by default (scale 1), to leave
// headroom for a loud sound panned to one side; at scale 0 a centred voice
// plays at its own volume, so the music reaches its level at the default
// volumes. The sounds themselves are made with the headroom the mix needs.
const int voiceScale = 0;

long nowMs() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The ALSA library prints every failure to open a device (eight lines when
// there is no sound card at all) straight to stderr. The library is loaded
// by Allegro's sound module anyway; with a handler that says nothing set
// beforehand, a missing device costs the player no noise in the terminal.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsaMessages() {
    typedef void (*alsaHandler)(const char*, int, const char*, int, const char*, ...);
    typedef int (*setHandler)(alsaHandler);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);  // kept open: Allegro uses it
    if (!alsa) return;
    if (setHandler set = reinterpret_cast<setHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quietAlsa);
}

bool isWholeSample(const DATAFILE& object) {
    if (object.type != DAT_SAMPLE || !object.dat) return false;
    const SAMPLE* s = static_cast<const SAMPLE*>(object.dat);
    return s->len > 0 && s->freq > 0 && s->data;
}

}  // namespace

audio::audio() : samples(nullptr), deviceReady(false), scene(-1), musicVoice(-1), musicSound(-1) {}

audio::~audio() { shutDown(); }

void audio::shutDown() {
    stopEffects();
    stopMusic();
    if (deviceReady) remove_sound();
    deviceReady = false;
    if (samples) unload_datafile(samples);
    samples = nullptr;
}

DATAFILE* audio::loadSamples(const char* name) {
    if (!name) return nullptr;
    DATAFILE* loaded = datafileCheck::load(name, datafileCheck::sounds(numSounds));
    if (!loaded) return nullptr;
    for (int i = 0; i < numSounds; i++) {
        if (isWholeSample(loaded[i])) continue;
        unload_datafile(loaded);
        return nullptr;
    }
    return loaded;
}

bool audio::start(const char* sampleFile) {
    shutDown();
    silenceAlsaMessages();
    reserve_voices(mixedVoices, 0);
    set_volume_per_voice(voiceScale);
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0) {
        std::fprintf(stderr, "VORK: no sound device; playing silently\n");
        return false;
    }
    deviceReady = true;
    samples = loadSamples(sampleFile);
    if (!samples) {
        std::fprintf(stderr, "VORK: %s is missing or damaged; playing silently\n", sampleFile ? sampleFile : "");
        shutDown();
        return false;
    }
    return true;
}

SAMPLE* audio::sample(int sound) const {
    if (!samples || sound < 0 || sound >= numSounds) return nullptr;
    return static_cast<SAMPLE*>(samples[sound].dat);
}

void audio::report(int event, int arenaX) {
    if (!samples) return;
    const soundRule* rule = soundTable::forEvent(event);
    if (!rule || policy.isMuted()) return;
    dropFinished();
    if (!policy.admit(*rule, nowMs(), playingCopies(rule->sound))) return;
    const int pan = policy.panFor(arenaX);
    startEffect(rule->sound, soundPolicy::pannedVolume(policy.effectVolume(*rule), pan), pan);
}

void audio::startEffect(int sound, int volume, int pan) {
    SAMPLE* s = sample(sound);
    if (!s || volume <= 0) return;
    const int v = allocate_voice(s);
    if (v < 0) return;  // every voice busy: this one is left out
    voice_set_volume(v, volume);
    voice_set_pan(v, pan);
    voice_start(v);
    effects.push_back({v, sound});
}

void audio::dropFinished() {
    for (size_t i = 0; i < effects.size();) {
        if (voice_get_position(effects[i].voice) < 0) {
            deallocate_voice(effects[i].voice);
            effects[i] = effects.back();
            effects.pop_back();
        } else {
            i++;
        }
    }
}

int audio::playingCopies(int sound) const {
    int n = 0;
    for (const effectVoice& e : effects) n += e.sound == sound;
    return n;
}

void audio::stopEffects() {
    for (const effectVoice& e : effects) deallocate_voice(e.voice);
    effects.clear();
}

// A held voice keeps its place and goes on from there when let go.
void audio::holdEffects(bool hold) {
    for (const effectVoice& e : effects) {
        if (hold)
            voice_stop(e.voice);
        else
            voice_start(e.voice);
    }
}

void audio::setScene(int newScene) {
    if (newScene == scene) return;
    const int before = scene;
    scene = newScene;
    if (!samples) return;
    if (newScene == sceneMenu) {
        stopEffects();  // the battle's sounds end with it
        policy.forgetStarts();
    } else if (before == sceneBattle && newScene == sceneBattlePaused) {
        holdEffects(true);
    } else if (before == sceneBattlePaused && newScene == sceneBattle) {
        holdEffects(false);
    }
    startMusic(soundTable::musicFor(newScene));
    applyMusicVolume();
}

// The same music goes on where it is; only a change of tune starts over.
void audio::startMusic(int sound) {
    if (sound == musicSound && musicVoice >= 0) return;
    stopMusic();
    SAMPLE* s = sample(sound);
    if (!s) return;
    musicVoice = allocate_voice(s);
    if (musicVoice < 0) return;
    musicSound = sound;
    voice_set_playmode(musicVoice, PLAYMODE_LOOP);
    voice_set_pan(musicVoice, soundPolicy::centrePan);
    voice_set_volume(musicVoice, policy.musicVolume(scene == sceneBattlePaused));
    voice_start(musicVoice);
}

void audio::stopMusic() {
    if (musicVoice >= 0) deallocate_voice(musicVoice);
    musicVoice = -1;
    musicSound = -1;
}

void audio::applyMusicVolume() {
    if (musicVoice >= 0) voice_set_volume(musicVoice, policy.musicVolume(scene == sceneBattlePaused));
}

void audio::setStage(int arenaLeft, int arenaWidth, int arenaScreenWidth, int screenWidth) {
    policy.setStage(arenaLeft, arenaWidth, arenaScreenWidth, screenWidth);
}

void audio::setVolumes(int effectsVolume, int musicVolume) {
    policy.setVolumes(effectsVolume, musicVolume);
    if (samples) applyMusicVolume();
}

void audio::setMuted(bool muted) {
    policy.setMuted(muted);
    if (!samples) return;
    if (muted) stopEffects();
    applyMusicVolume();
}
