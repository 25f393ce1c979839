// vorkSounds: synthesizes every sound of the game from oscillators, noise,
// envelopes and simple filters, and saves them as S00_*.wav .. S19_*.wav
// (index order = name order, the order of audio/soundIds.h) into the folder
// named on the command line (--count tells how many there are).
// tools/packSounds.sh packs them into sndData.dat.
//
// Effects are short layered "voices" (a waveform with a pitch sweep and an
// envelope) in one table row each. The two music loops are composed on a
// step grid and rendered into a ring, so a note's tail that runs past the
// loop's end comes back in at its start: the loop joins without a click.
// No clock and no randomness from outside: every build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/soundIds.h"

namespace {

const float PI = 3.14159265358979f;
const float RATE = static_cast<float>(soundRate);

// Peaks after normalising. The game's mixer plays a centred voice at its own
// volume and adds the voices up, so these leave the headroom of the mix: the
// menu music alone is made loud (near -20 dBFS RMS at the default volume),
// the battle music lower so that it and a busy battle's effects together stay
// below full scale.
const float EFFECT_PEAK = 0.4f;
const float MENU_MUSIC_PEAK = 0.87f;
const float BATTLE_MUSIC_PEAK = 0.45f;
// Every voice fades in and out over at least this long, so none clicks.
const float EDGE_SECONDS = 0.003f;

int samplesFor(float seconds) { return static_cast<int>(std::lround(seconds * RATE)); }

float noteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// ---------------------------------------------------------------- voices

enum wave { square, triangle, saw, sine, noise };

// One layer of a sound: a waveform sweeping exponentially from f0 to f1 Hz
// (for noise: the rate at which a new random level is drawn), shaped by an
// attack and an exponential decay, optionally low-passed with a cutoff that
// sweeps from cut0 to cut1 Hz (0: no filter).
struct voice {
    wave shape;
    float start, length;  // seconds
    float f0, f1;
    float gain;
    float decay = 3.0f;   // e-folds over the length; 0 holds the level
    float duty = 0.5f;    // square only
    float vibratoHz = 0.0f, vibratoDepth = 0.0f;  // depth as a fraction of the pitch
    float cut0 = 0.0f, cut1 = 0.0f;
    float attack = EDGE_SECONDS;
};

// A 15-bit linear feedback shift register like the noise channel of old
// sound chips: deterministic and crunchy.
class noiseSource {
public:
    float next() {
        const unsigned bit = (state ^ (state >> 1)) & 1u;
        state = (state >> 1) | (bit << 14);
        return (state & 1u) ? 1.0f : -1.0f;
    }

private:
    unsigned state = 0x4a3bu;
};

float waveAt(wave shape, float phase, float duty) {
    switch (shape) {
        case square: return phase < duty ? 1.0f : -1.0f;
        case triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case saw: return 2.0f * phase - 1.0f;
        case sine: return std::sin(2.0f * PI * phase);
        case noise: break;
    }
    return 0.0f;
}

float envelopeAt(const voice& v, float t) {
    const float rise = std::max(v.attack, EDGE_SECONDS);
    float level = t < rise ? t / rise : 1.0f;
    if (v.decay > 0.0f) level *= std::exp(-v.decay * t / v.length);
    const float left = v.length - t;
    if (left < EDGE_SECONDS) level *= std::max(0.0f, left / EDGE_SECONDS);
    return level;
}

// Adds one voice into `out`, wrapping around its end when `ring` is set.
void render(const voice& v, std::vector<float>& out, bool ring) {
    const int first = samplesFor(v.start);
    const int count = samplesFor(v.length);
    const int size = static_cast<int>(out.size());
    noiseSource rng;
    float phase = 0.0f, held = 0.0f, low = 0.0f;
    for (int i = 0; i < count; i++) {
        const float t = i / RATE;
        const float along = count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f;
        float f = v.f0 * std::pow(v.f1 / v.f0, along);
        if (v.vibratoDepth > 0.0f) f *= 1.0f + v.vibratoDepth * std::sin(2.0f * PI * v.vibratoHz * t);
        const float before = phase;
        phase += f / RATE;
        phase -= std::floor(phase);
        float s;
        if (v.shape == noise) {
            if (phase < before || i == 0) held = rng.next();
            s = held;
        } else {
            s = waveAt(v.shape, phase, v.duty);
        }
        if (v.cut0 > 0.0f) {
            const float cut = v.cut0 * std::pow(v.cut1 / v.cut0, along);
            const float k = 1.0f - std::exp(-2.0f * PI * cut / RATE);
            low += k * (s - low);
            s = low;
        }
        int at = first + i;
        if (ring) at %= size;
        if (at >= size) break;
        out[at] += s * v.gain * envelopeAt(v, t);
    }
}

void normalise(std::vector<float>& s, float peak) {
    float top = 0.0f;
    for (float x : s) top = std::max(top, std::fabs(x));
    if (top > 0.0f)
        for (float& x : s) x *= peak / top;
}

// ---------------------------------------------------------------- effects

struct effect {
    soundId id;
    const char* name;
    float seconds;
    std::vector<voice> voices;
};

voice note(wave shape, float start, float length, int midi, float gain, float duty = 0.5f) {
    voice v{shape, start, length, noteHz(midi), noteHz(midi), gain};
    v.duty = duty;
    return v;
}

voice withDecay(voice v, float decay) {
    v.decay = decay;
    return v;
}

voice withVibrato(voice v, float hz, float depth) {
    v.vibratoHz = hz;
    v.vibratoDepth = depth;
    return v;
}

voice filtered(voice v, float cut0, float cut1) {
    v.cut0 = cut0;
    v.cut1 = cut1;
    return v;
}

voice duty(voice v, float d) {
    v.duty = d;
    return v;
}

// Midi note numbers used by the jingles.
enum { C4 = 60, E4 = 64, G4 = 67, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, C6 = 84, E6 = 88, G6 = 91, A6 = 93 };
const int Eb4 = 63;

std::vector<effect> effects() {
    return {
        {sndShot, "shot", 0.10f,
         {duty({square, 0.0f, 0.09f, 1500, 380, 0.7f}, 0.25f), filtered({noise, 0.0f, 0.03f, 9000, 3000, 0.3f}, 6000, 2000)}},
        {sndCirclesBought, "circles", 0.30f,
         {note(triangle, 0.00f, 0.09f, E5, 0.6f), note(triangle, 0.06f, 0.09f, A5, 0.6f),
          note(triangle, 0.12f, 0.16f, E6, 0.6f), duty(note(square, 0.12f, 0.16f, E6, 0.15f), 0.125f),
          withDecay(withVibrato({sine, 0.0f, 0.28f, 1800, 2600, 0.15f}, 30, 0.05f), 2)}},
        {sndProjectileHit, "projectileHit", 0.07f,
         {filtered({noise, 0.0f, 0.06f, 7000, 1500, 0.6f}, 5000, 1500), {square, 0.0f, 0.05f, 320, 120, 0.35f}}},
        {sndExplosion, "explosion", 0.90f,
         {withDecay(filtered({noise, 0.0f, 0.85f, 4000, 300, 1.0f}, 5000, 250), 3.5f),
          withDecay({sine, 0.0f, 0.6f, 95, 32, 0.9f}, 2.5f), filtered({noise, 0.0f, 0.08f, 11000, 6000, 0.4f}, 9000, 4000)}},
        {sndEnemyHit, "enemyHit", 0.12f,
         {{square, 0.0f, 0.11f, 260, 120, 0.55f}, filtered({noise, 0.0f, 0.06f, 5000, 1200, 0.35f}, 4000, 1200)}},
        {sndStun, "stun", 0.38f,
         {withVibrato({triangle, 0.0f, 0.36f, 1250, 480, 0.7f}, 17, 0.09f),
          duty(withVibrato({square, 0.0f, 0.22f, 1900, 760, 0.15f}, 17, 0.09f), 0.125f)}},
        {sndKill, "kill", 0.45f,
         {withDecay(filtered({noise, 0.0f, 0.42f, 6000, 250, 0.75f}, 7000, 400), 3),
          {square, 0.0f, 0.36f, 720, 55, 0.5f}, withDecay({sine, 0.0f, 0.2f, 140, 50, 0.5f}, 2)}},
        {sndSupaArrives, "supaArrives", 1.20f,
         {withDecay(filtered(withVibrato({saw, 0.0f, 1.15f, 55, 110, 0.7f}, 6, 0.06f), 1400, 700), 1.2f),
          withDecay(withVibrato({square, 0.0f, 1.15f, 110, 220, 0.22f}, 6, 0.06f), 1.2f),
          withDecay(filtered({noise, 0.0f, 1.0f, 800, 200, 0.35f}, 600, 200), 1.5f)}},
        {sndCurse, "curse", 0.55f,
         {withVibrato({triangle, 0.0f, 0.52f, 740, 370, 0.5f}, 9, 0.05f),
          withVibrato({triangle, 0.0f, 0.52f, 784, 392, 0.5f}, 7, 0.05f),
          withDecay(filtered({noise, 0.0f, 0.4f, 1500, 500, 0.25f}, 900, 300), 2)}},
        {sndJuice, "juice", 0.32f,
         {withDecay({sine, 0.0f, 0.12f, 480, 1500, 0.7f}, 1.5f), withDecay({sine, 0.10f, 0.14f, 900, 2300, 0.6f}, 1.5f),
          note(triangle, 0.20f, 0.11f, A6, 0.3f)}},
        {sndPlayerHurt, "hurt", 0.22f,
         {withVibrato({square, 0.0f, 0.2f, 190, 85, 0.55f}, 32, 0.12f),
          filtered({noise, 0.0f, 0.14f, 3000, 700, 0.4f}, 2500, 700)}},
        {sndRefused, "refused", 0.03f,
         {withDecay(filtered({noise, 0.0f, 0.02f, 11000, 11000, 0.8f}, 3500, 3500), 4),
          withDecay(duty({square, 0.0f, 0.012f, 2100, 2100, 0.25f}, 0.5f), 2)}},
        {sndRoundTitle, "roundTitle", 0.50f,
         {duty(note(square, 0.0f, 0.14f, C5, 0.45f), 0.25f), duty(note(square, 0.13f, 0.34f, G5, 0.45f), 0.25f),
          note(triangle, 0.0f, 0.14f, C4, 0.5f), note(triangle, 0.13f, 0.34f, G4, 0.5f)}},
        {sndRoundWon, "roundWon", 0.75f,
         {duty(note(square, 0.00f, 0.11f, C5, 0.4f), 0.25f), duty(note(square, 0.10f, 0.11f, E5, 0.4f), 0.25f),
          duty(note(square, 0.20f, 0.11f, G5, 0.4f), 0.25f), duty(withDecay(note(square, 0.30f, 0.42f, C6, 0.4f), 2), 0.25f),
          withDecay(note(triangle, 0.30f, 0.42f, C5, 0.5f), 2)}},
        {sndRoundLost, "roundLost", 1.00f,
         {withVibrato(note(triangle, 0.00f, 0.22f, G4, 0.6f), 5, 0.01f),
          withVibrato(note(triangle, 0.21f, 0.22f, Eb4, 0.6f), 5, 0.01f),
          withDecay(withVibrato(note(triangle, 0.42f, 0.55f, C4, 0.6f), 5, 0.02f), 2),
          withDecay(duty(note(square, 0.42f, 0.55f, C4 - 12, 0.2f), 0.5f), 2)}},
        {sndCampaignWon, "campaignWon", 1.80f,
         {duty(note(square, 0.00f, 0.10f, C5, 0.35f), 0.25f), duty(note(square, 0.10f, 0.10f, E5, 0.35f), 0.25f),
          duty(note(square, 0.20f, 0.10f, G5, 0.35f), 0.25f), duty(note(square, 0.30f, 0.20f, C6, 0.35f), 0.25f),
          duty(note(square, 0.52f, 0.12f, G5, 0.35f), 0.25f), duty(note(square, 0.66f, 0.30f, C6, 0.35f), 0.25f),
          withDecay(duty(note(square, 0.98f, 0.80f, E6, 0.3f), 0.125f), 1.5f),
          withDecay(note(triangle, 0.98f, 0.80f, C6, 0.35f), 1.5f), withDecay(note(triangle, 0.98f, 0.80f, G6, 0.25f), 1.5f),
          withDecay(note(triangle, 0.98f, 0.80f, C4, 0.45f), 1.5f)}},
        {sndMenuButton, "menuButton", 0.05f, {duty({square, 0.0f, 0.04f, 1050, 800, 0.5f}, 0.25f)}},
        {sndKeyRebound, "keyRebound", 0.20f,
         {duty(note(square, 0.0f, 0.06f, E6, 0.45f), 0.25f), duty(note(square, 0.07f, 0.11f, A6, 0.45f), 0.25f)}},
    };
}

// ---------------------------------------------------------------- music

// A loop of 4 bars of 8 eighth-note steps. Notes are (step, length in steps,
// midi note); every part is one voice shape repeated on its notes.
struct part {
    voice sound;  // shape, gain and colour; start, length and pitch come from the notes
    std::vector<std::vector<int>> notes;
};

struct track {
    soundId id;
    const char* name;
    int bpm;
    std::vector<part> parts;
    float echoSeconds, echoGain;  // a single echo of the whole loop, wrapped
    float peak;
};

const int STEPS_PER_BEAT = 2;
const int LOOP_STEPS = 4 * 4 * STEPS_PER_BEAT;

int samplesPerStep(int bpm) { return static_cast<int>(RATE * 60 / bpm / STEPS_PER_BEAT); }

// The notes of a chord's tones walked up and down as eighths, one chord a bar.
std::vector<std::vector<int>> arpeggio(const std::vector<std::vector<int>>& chords, int stepLength) {
    std::vector<std::vector<int>> out;
    const int walk[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (size_t bar = 0; bar < chords.size(); bar++)
        for (int s = 0; s < 8; s++) out.push_back({static_cast<int>(bar) * 8 + s, stepLength, chords[bar][walk[s]]});
    return out;
}

std::vector<std::vector<int>> every(int firstStep, int gap, int length, int midi) {
    std::vector<std::vector<int>> out;
    for (int s = firstStep; s < LOOP_STEPS; s += gap) out.push_back({s, length, midi});
    return out;
}

// Calm and a little mysterious: A minor, F, C, G at 100 beats a minute.
track menuTrack() {
    const std::vector<std::vector<int>> chords = {{57, 60, 64, 69}, {53, 57, 60, 65}, {48, 52, 55, 60}, {55, 59, 62, 67}};
    std::vector<std::vector<int>> bass;
    const int roots[4] = {33, 29, 36, 31};
    for (int bar = 0; bar < 4; bar++) {
        bass.push_back({bar * 8, 3, roots[bar]});
        bass.push_back({bar * 8 + 4, 3, roots[bar] + 12});
    }
    std::vector<std::vector<int>> lead = {{0, 3, 76}, {4, 2, 74}, {6, 2, 72}, {8, 6, 72}, {14, 2, 69},
                                          {16, 3, 67}, {20, 2, 69}, {22, 2, 72}, {24, 8, 71}};
    for (auto& n : lead) n[2] += 12;
    return {sndMenuMusic, "menuMusic", 100,
            {{withDecay({triangle, 0, 0, 0, 0, 0.55f}, 1.5f), bass},
             {duty(withDecay({square, 0, 0, 0, 0, 0.16f}, 3.0f), 0.25f), arpeggio(chords, 1)},
             {withVibrato(withDecay({triangle, 0, 0, 0, 0, 0.30f}, 1.2f), 5, 0.008f), lead}},
            0.45f, 0.35f, MENU_MUSIC_PEAK};
}

// Driving: D minor, D minor, B flat, C at 140 beats a minute, with drums.
track battleTrack() {
    std::vector<std::vector<int>> bass;
    const int roots[4] = {38, 38, 34, 36};
    for (int bar = 0; bar < 4; bar++)
        for (int s = 0; s < 8; s++) bass.push_back({bar * 8 + s, 1, roots[bar] + (s % 4 == 3 ? 12 : 0)});
    const std::vector<std::vector<int>> lead = {
        {0, 2, 74},  {2, 1, 77},  {3, 1, 81},  {4, 2, 79},  {6, 1, 77}, {7, 1, 76}, {8, 3, 74}, {12, 2, 69}, {14, 2, 72},
        {16, 2, 70}, {18, 1, 74}, {19, 1, 77}, {20, 2, 74}, {22, 2, 70}, {24, 2, 72}, {26, 2, 76}, {28, 4, 79}};
    voice kick = withDecay({sine, 0, 0, 0, 0, 0.9f}, 4.0f);
    voice snare = withDecay(filtered({noise, 0, 0, 6000, 6000, 0.45f}, 5000, 5000), 5.0f);
    voice hat = withDecay(filtered({noise, 0, 0, 16000, 16000, 0.14f}, 9000, 9000), 6.0f);
    return {sndBattleMusic, "battleMusic", 140,
            {{filtered(withDecay(duty({square, 0, 0, 0, 0, 0.32f}, 0.5f), 1.5f), 900, 900), bass},
             {duty(withDecay({square, 0, 0, 0, 0, 0.16f}, 1.0f), 0.125f), lead},
             {kick, every(0, 4, 1, 0)},
             {snare, every(2, 4, 1, 0)},
             {hat, every(1, 2, 1, 0)}},
            0.0f, 0.0f, BATTLE_MUSIC_PEAK};
}

std::vector<float> renderTrack(const track& t) {
    const int step = samplesPerStep(t.bpm);
    std::vector<float> out(static_cast<size_t>(step) * LOOP_STEPS, 0.0f);
    for (const part& p : t.parts) {
        for (const auto& n : p.notes) {
            voice v = p.sound;
            v.start = static_cast<float>(n[0] * step) / RATE;
            v.length = static_cast<float>(n[1] * step) / RATE * 0.95f;
            if (n[2] > 0) {
                v.f0 = v.f1 = noteHz(n[2]);
            } else if (v.shape == sine) {  // the kick: a falling thump
                v.f0 = 140.0f;
                v.f1 = 45.0f;
            }
            render(v, out, true);
        }
    }
    if (t.echoGain > 0.0f) {
        const std::vector<float> dry = out;
        const size_t delay = static_cast<size_t>(samplesFor(t.echoSeconds));
        for (size_t i = 0; i < out.size(); i++) out[(i + delay) % out.size()] += dry[i] * t.echoGain;
    }
    return out;
}

// ---------------------------------------------------------------- output

void putLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A plain 16-bit mono PCM WAV file.
bool writeWav(const std::string& path, const std::vector<float>& s) {
    std::string out = "RIFF";
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    putLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLE(out, 16, 4);
    putLE(out, 1, 2);  // PCM
    putLE(out, 1, 2);  // mono
    putLE(out, soundRate, 4);
    putLE(out, soundRate * 2, 4);
    putLE(out, 2, 2);
    putLE(out, 16, 2);
    out += "data";
    putLE(out, dataBytes, 4);
    for (float x : s) {
        const long v = std::lround(std::max(-1.0f, std::min(1.0f, x)) * 32767.0f);
        putLE(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffffu, 2);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool whole = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && whole;
}

bool save(const std::string& folder, soundId id, const char* name, const std::vector<float>& s) {
    char file[64];
    std::snprintf(file, sizeof file, "S%02d_%s.wav", static_cast<int>(id), name);
    if (writeWav(folder + "/" + file, s)) return true;
    std::fprintf(stderr, "vorkSounds: cannot write %s/%s\n", folder.c_str(), file);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder> | --count\n", argv[0]);
        return 2;
    }
    if (std::string(argv[1]) == "--count") {  // how many sounds the game takes
        std::printf("%d\n", static_cast<int>(numSounds));
        return 0;
    }
    const std::string folder = argv[1];
    std::vector<bool> made(numSounds, false);
    for (const effect& e : effects()) {
        std::vector<float> s(static_cast<size_t>(samplesFor(e.seconds)), 0.0f);
        for (const voice& v : e.voices) render(v, s, false);
        normalise(s, EFFECT_PEAK);
        if (!save(folder, e.id, e.name, s)) return 1;
        made[e.id] = true;
    }
    for (const track& t : {menuTrack(), battleTrack()}) {
        std::vector<float> s = renderTrack(t);
        normalise(s, t.peak);
        if (!save(folder, t.id, t.name, s)) return 1;
        made[t.id] = true;
    }
    for (int i = 0; i < numSounds; i++) {
        if (made[i]) continue;
        std::fprintf(stderr, "vorkSounds: no recipe for sound %d\n", i);
        return 1;
    }
    return 0;
}
