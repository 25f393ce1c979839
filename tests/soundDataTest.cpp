// The sound file as the sound tool makes it: every sound a sample in the
// game's format, effects short, music loops that join without a jump, no
// clipping; and the sample file's check refuses what is not one whole.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/soundIds.h"

namespace fs = std::filesystem;

namespace {

const char* const soundFile = "sndData.dat";
const int centre = 0x8000;  // the library's samples are unsigned

std::vector<int> signedValues(const SAMPLE* s) {
    const unsigned short* data = static_cast<const unsigned short*>(s->data);
    std::vector<int> v(s->len);
    for (unsigned long i = 0; i < s->len; i++) v[i] = data[i] - centre;
    return v;
}

class soundData : public ::testing::Test {
protected:
    void SetUp() override {
        data = audio::loadSamples(soundFile);
        ASSERT_NE(data, nullptr) << "sndData.dat must lie in the working directory";
    }
    void TearDown() override {
        if (data) unload_datafile(data);
    }
    const SAMPLE* sample(int i) const { return static_cast<const SAMPLE*>(data[i].dat); }

    DATAFILE* data = nullptr;
};

}  // namespace

TEST_F(soundData, everySoundInTheGamesFormatShortOrLooping) {
    for (int i = 0; i < numSounds; i++) {
        SCOPED_TRACE(i);
        ASSERT_EQ(data[i].type, DAT_SAMPLE);
        const SAMPLE* s = sample(i);
        EXPECT_EQ(s->bits, 16);
        EXPECT_EQ(s->stereo, 0);
        EXPECT_EQ(s->freq, soundRate);
        const double seconds = static_cast<double>(s->len) / soundRate;
        const bool music = i == sndMenuMusic || i == sndBattleMusic;
        if (music) {
            EXPECT_GE(seconds, 4.0);
            EXPECT_LE(seconds, 20.0);
        } else {
            EXPECT_GE(seconds, 0.02);
            EXPECT_LE(seconds, 2.0) << "an effect is short";
        }

        // Loud enough to hear, never clipped at full scale.
        const std::vector<int> v = signedValues(s);
        int peak = 0;
        for (int x : v) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 32767 / 3);
        EXPECT_LT(peak, 32767 * 95 / 100);
    }
}

// An effect starts and ends at rest, so it never clicks in or out.
TEST_F(soundData, effectsStartAndEndAtRest) {
    for (int i = 0; i < sndMenuMusic; i++) {
        SCOPED_TRACE(i);
        const std::vector<int> v = signedValues(sample(i));
        EXPECT_LE(std::abs(v.front()), 32767 / 50);
        EXPECT_LE(std::abs(v.back()), 32767 / 50);
    }
}

// Round the loop, the step from the last sample to the first is no bigger
// than the music's own steps: no click at the seam.
TEST_F(soundData, musicLoopsJoinWithoutAJump) {
    for (int i : {static_cast<int>(sndMenuMusic), static_cast<int>(sndBattleMusic)}) {
        SCOPED_TRACE(i);
        const std::vector<int> v = signedValues(sample(i));
        std::vector<int> steps;
        for (size_t k = 1; k < v.size(); k++) steps.push_back(std::abs(v[k] - v[k - 1]));
        std::sort(steps.begin(), steps.end());
        const int typicalBig = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(v.front() - v.back()), typicalBig);
    }
}

TEST(soundFile, missingDamagedOrForeignFilesAreRefused) {
    EXPECT_EQ(audio::loadSamples(nullptr), nullptr);
    EXPECT_EQ(audio::loadSamples("no such file.dat"), nullptr);
    EXPECT_EQ(audio::loadSamples("picData.dat"), nullptr) << "pictures are no sounds";

    std::ifstream in(soundFile, std::ios::binary);
    ASSERT_TRUE(in) << "sndData.dat must lie in the working directory";
    const std::vector<char> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const fs::path cut = fs::temp_directory_path() / ("vorkCutSounds" + std::to_string(::getpid()) + ".dat");
    // Cut inside the header, inside the first sample's header, inside its
    // data, and one byte short of the end.
    for (size_t length : {size_t(6), size_t(50), size_t(2000), whole.size() - 1}) {
        SCOPED_TRACE(length);
        std::ofstream(cut, std::ios::binary).write(whole.data(), static_cast<std::streamsize>(length));
        EXPECT_EQ(audio::loadSamples(cut.c_str()), nullptr);
    }
    // A sample claiming more data than its chunk holds: the top byte of the
    // first sample's length, after its type, its two chunk sizes, its bits
    // and its rate.
    std::vector<char> lying = whole;
    const std::string type = "SAMP";
    const auto found = std::search(lying.begin(), lying.end(), type.begin(), type.end());
    ASSERT_NE(found, lying.end());
    const size_t lengthField = static_cast<size_t>(found - lying.begin()) + 4 + 8 + 4;
    ASSERT_LT(lengthField, lying.size());
    lying[lengthField] = 0x7f;
    std::ofstream(cut, std::ios::binary).write(lying.data(), static_cast<std::streamsize>(lying.size()));
    EXPECT_EQ(audio::loadSamples(cut.c_str()), nullptr);
    fs::remove(cut);
}
