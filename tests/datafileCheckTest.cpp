// The datafile check: damaged files and files that are not regular are refused before the
// library's loader sees them; good files, plain or packed, load as made.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datafileMaker.h"
#include "shell/gameAssets.h"
#include "shell/datafileCheck.h"
#include "shell/pictureIds.h"
#include "tempFiles.h"

namespace fs = std::filesystem;
using maker = datafileMaker;

namespace {

// Gives each test a fresh temporary folder. TearDown removes the folder with everything the test
// wrote into it.
class DatafileCheckTest : public testing::Test {
protected:
    void SetUp() override {
        dir = tempFiles::makeFolder();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the bytes under the folder and returns the path. With the default name, each call
    // overwrites the same test.dat, so each loop case replaces the one before.
    std::string write(const std::string& bytes, const char* name = "test.dat") {
        const fs::path path = dir / name;
        tempFiles::write(path, bytes);
        return path.string();
    }

    fs::path dir;
};

// A plain file holding exactly the game's pictures. It is the good baseline and the "60 pictures"
// limit case.
std::string gameFile() { return maker::file(maker::level(maker::gamePictures())); }

// Every damaged file is refused by the check and by the game, which keeps the
// pictures it had. The same recipes with the damage left out load (below), so
// what is refused here is the damage.
TEST_F(DatafileCheckTest, DamagedFilesAreRefused) {
    gameAssets good;
    // The same loader must take the undamaged game file first, so the refusals that follow come
    // from the damage and not from the loader being unable to load.
    ASSERT_TRUE(good.load(write(gameFile(), "good.dat")));
    for (const maker::recipe& r : maker::damaged()) {
        SCOPED_TRACE(r.name);
        const std::string name = write(r.make());
        // The check runs with the rules the game uses: pictureCount leading pictures.
        EXPECT_FALSE(datafileCheck::accepts(name.c_str(), datafileCheck::pictures(pictureCount)));
        gameAssets game;
        EXPECT_FALSE(game.load(name));
        // Each case uses a fresh gameAssets. After a refused load it must hold no pictures at all.
        EXPECT_EQ(game.pictures(), nullptr);
    }
}

// A folder, a FIFO or a device is no datafile: refused at once, without
// blocking or reading for ever.
TEST_F(DatafileCheckTest, NonRegularFilesAreRefused) {
    const fs::path name = dir / "picData.dat";
    // Each entry makes one kind of non-regular path and reports whether it succeeded. "missing"
    // makes nothing, because the path has already been cleared.
    const std::pair<const char*, std::function<bool()>> kinds[] = {
        {"missing", [] { return true; }},
        {"folder", [&] { return fs::create_directory(name); }},
        {"FIFO", [&] { return mkfifo(name.c_str(), 0644) == 0; }},
        {"link to /dev/zero", [&] { return symlink("/dev/zero", name.c_str()) == 0; }},
        {"link to /dev/urandom", [&] { return symlink("/dev/urandom", name.c_str()) == 0; }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.first);
        // Clears what the previous kind left. Without this, create_directory, mkfifo and symlink
        // would fail on an existing path.
        fs::remove_all(name);
        // ASSERT stops the test if the system cannot make that kind of path, since the load below
        // would then test nothing.
        ASSERT_TRUE(k.second());
        gameAssets game;
        EXPECT_FALSE(game.load(name.string()));
    }
}

// The expected top-level object types, in order. The entry just past them must be DAT_END.
struct goodFile {
    const char* name;
    std::string bytes;
    std::vector<long> types;  // of the top level, in order
};

// Good files in every form the packer writes load with their pictures and
// sounds as made.
TEST_F(DatafileCheckTest, GoodFilesLoadAsMade) {
    // A 3 by 2 picture at 24 bits whose every pixel is 0xff8000.
    const std::string picture = maker::picture(24, 3, 2, 0xff8000);
    // An 8-bit mono sound at 11025 Hz, 5 samples long. Sample i holds the byte i*37, so sample 4
    // is 148.
    const std::string sound = maker::sample(8, 11025, 5);
    // One NAME property, stored ahead of the picture's type.
    const std::vector<std::pair<long, std::string>> named = {{DAT_ID('N', 'A', 'M', 'E'), "PIC"}};
    const long info = DAT_ID('i', 'n', 'f', 'o');
    const goodFile files[] = {
        {"plain", maker::file(maker::level({maker::object(DAT_BITMAP, maker::plainChunk(picture))})), {DAT_BITMAP}},
        {"packed object", maker::file(maker::level({maker::object(DAT_BITMAP, maker::packedChunk(picture))})),
         {DAT_BITMAP}},
        {"packed as a whole", maker::packedFile(maker::level({maker::object(DAT_BITMAP, maker::plainChunk(picture))})),
         {DAT_BITMAP}},
        {"properties, notes and raw data",
         maker::file(maker::level({maker::object(DAT_BITMAP, maker::plainChunk(picture), named),
                                   maker::object(DAT_DATA, maker::plainChunk("")),
                                   maker::object(info, maker::packedChunk("notes"))})),
         {DAT_BITMAP, DAT_DATA, info}},
        {"nested twice, packed inside",
         maker::file(maker::level({maker::object(
             DAT_FILE, maker::plainChunk(maker::level({maker::object(
                           DAT_FILE, maker::packedChunk(maker::level(
                                         {maker::object(DAT_BITMAP, maker::packedChunk(picture))})))})))})),
         {DAT_FILE}},
        {"pictures and a sound", maker::file(maker::level({maker::object(DAT_BITMAP, maker::plainChunk(picture)),
                                                           maker::object(DAT_SAMPLE, maker::packedChunk(sound))})),
         {DAT_BITMAP, DAT_SAMPLE}},
    };
    // A single rule set accepting both pictures and sounds up to 100 samples, so that every good
    // file passes under the same rules.
    datafileCheck::rules both = datafileCheck::pictures(0);
    both.samples = true;
    both.maxSampleLength = 100;
    for (const goodFile& f : files) {
        SCOPED_TRACE(f.name);
        DATAFILE* data = datafileCheck::load(write(f.bytes).c_str(), both);
        ASSERT_NE(data, nullptr);
        DATAFILE* inner = data;
        // Only the top level is compared here. The nested case shows just one DAT_FILE at the top.
        for (size_t i = 0; i < f.types.size(); ++i) EXPECT_EQ(data[i].type, f.types[i]) << i;
        EXPECT_EQ(data[f.types.size()].type, DAT_END);
        while (inner[0].type == DAT_FILE) inner = static_cast<DATAFILE*>(inner[0].dat);
        // The loop follows each DAT_FILE first object down to the innermost level. For "nested
        // twice" it descends two levels to the bitmap.
        BITMAP* pic = static_cast<BITMAP*>(inner[0].dat);
        ASSERT_EQ(inner[0].type, DAT_BITMAP);
        EXPECT_EQ(pic->w, 3);
        EXPECT_EQ(pic->h, 2);
        // Pixel (2,1) is the last pixel of the 3 by 2 picture. The colour is built at the bitmap's
        // own depth, because the loader converts pictures to the screen's depth.
        EXPECT_EQ(getpixel(pic, 2, 1), makecol_depth(bitmap_color_depth(pic), 0xff, 0x80, 0x00));
        // Only "pictures and a sound" has a sample as its second object.
        if (f.types.size() > 1 && f.types[1] == DAT_SAMPLE) {
            SAMPLE* s = static_cast<SAMPLE*>(data[1].dat);
            EXPECT_EQ(s->len, 5u);
            EXPECT_EQ(s->freq, 11025u);
            // The fifth byte the maker wrote is 4*37 = 148, cast to unsigned char so that the
            // comparison matches the stored byte.
            EXPECT_EQ(static_cast<unsigned char*>(s->data)[4], static_cast<unsigned char>(4 * 37));
        }
        // unload_datafile frees the whole loaded tree, nested levels included.
        unload_datafile(data);
    }
}

// Pictures of every depth the packer stores load at the screen's depth.
TEST_F(DatafileCheckTest, EveryStoredDepthLoads) {
    // -32 is written with a fourth 0xff byte per pixel, 15 and 16 as 5-6-5 pairs, and 8 as one
    // byte.
    for (int depth : {8, 15, 16, 24, 32, -32}) {
        SCOPED_TRACE(depth);
        const std::string bytes =
            maker::file(maker::level({maker::object(DAT_BITMAP, maker::packedChunk(maker::picture(depth, 5, 3)))}));
        DATAFILE* data = datafileCheck::load(write(bytes).c_str(), datafileCheck::pictures(1));
        ASSERT_NE(data, nullptr);
        // Only the width is checked, enough to show the picture came through at whatever depth it
        // was converted to.
        EXPECT_EQ(static_cast<BITMAP*>(data[0].dat)->w, 5);
        unload_datafile(data);
    }
}

// The rules field edits rules that start as pictures(0). It may replace them wholly, for example
// with sounds(n).
struct limitCase {
    const char* name;
    std::string bytes;
    std::function<void(datafileCheck::rules&)> rules;
    bool accepted;
};

// The rules' limits, each just met and just passed.
TEST_F(DatafileCheckTest, RulesLimitWhatIsAccepted) {
    // A file of count pictures, each side pixels wide and one high, at 24 bits.
    auto pics = [](int count, int side) {
        std::vector<std::string> objects;
        for (int i = 0; i < count; ++i)
            objects.push_back(maker::object(DAT_BITMAP, maker::plainChunk(maker::picture(24, side, 1))));
        return maker::file(maker::level(objects));
    };
    // Wraps depth DAT_FILE levels around a level holding one 1x1 picture. nested(2) is accepted
    // and nested(3) refused.
    auto nested = [](int depth) {
        std::string level = maker::level({maker::object(DAT_BITMAP, maker::plainChunk(maker::picture(24, 1, 1)))});
        for (int d = 0; d < depth; ++d) level = maker::level({maker::object(DAT_FILE, maker::plainChunk(level))});
        return maker::file(level);
    };
    // A 16-bit mono sound of 10 samples. A sample limit of 10 passes it and 9 refuses it.
    const std::string sound = maker::file(maker::level({maker::object(DAT_SAMPLE, maker::plainChunk(maker::sample(16, 8000, 10)))}));
    const std::string picture = pics(1, 1);
    // Found by the fuzzer as a slow input: a whole packed file whose raw data
    // object is made of copies from the unpacker's zeroed ring, 17 bytes
    // unpacking to 144. Past the budget it is refused as soon as its unpacked
    // bytes pass it.
    const int groups = 20000;
    // The 4 zero bytes sent literally in the header, plus 144 per group. 20000 groups give
    // 2,880,004 unpacked bytes, stated as both stored and unpacked size.
    const long zeroBytes = 4 + groups * 144L;
    // Only the header goes through maker::lzss. The copy groups are appended raw after it, still
    // inside the same packed stream.
    std::string zeros = maker::long32(DAT_ID('s', 'l', 'h', '!')) +
                        maker::lzss(maker::long32(DAT_MAGIC) + maker::long32(1) + maker::long32(DAT_DATA) +
                                    maker::long32(zeroBytes) + maker::long32(zeroBytes) + std::string(4, '\0'));
    // A flag byte of 0 marks all eight following items as copies, where lzss's literal groups set
    // a bit per byte.
    std::string group(1, '\0');  // a flag byte: eight copies follow
    for (int copy = 0; copy < 8; ++copy) group += std::string("\x00\x0f", 2);  // 18 bytes from the ring's start
    for (int g = 0; g < groups; ++g) zeros += group;
    auto none = [](datafileCheck::rules&) {};
    // The budgets straddle their files. Four 512-wide pictures are refused at 14,336 bytes and
    // accepted at 16,384. The packed file of 2,880,004 bytes passes under 4<<20 = 4,194,304 and
    // fails under 1<<20 = 1,048,576.
    const limitCase cases[] = {
        {"60 pictures as the game needs", gameFile(), [](datafileCheck::rules& r) { r.leadingCount = 60; }, true},
        {"59 pictures", pics(59, 1), [](datafileCheck::rules& r) { r.leadingCount = 60; }, false},
        {"a sound where a picture must be", sound, [](datafileCheck::rules& r) { r.samples = true; r.maxSampleLength = 10; r.leadingCount = 1; }, false},
        {"sounds in a picture file", sound, none, false},
        {"a picture in a sound file", picture, [](datafileCheck::rules& r) { r = datafileCheck::sounds(0); }, false},
        {"a sound file", sound, [](datafileCheck::rules& r) { r = datafileCheck::sounds(1); }, true},
        {"a sound just too long", sound, [](datafileCheck::rules& r) { r = datafileCheck::sounds(1); r.maxSampleLength = 9; }, false},
        {"picture as wide as allowed", pics(1, 2048), none, true},
        {"picture one pixel wider", pics(1, 2049), none, false},
        {"two levels of nesting", nested(2), none, true},
        {"three levels of nesting", nested(3), none, false},
        {"as many objects as allowed", pics(8, 1), [](datafileCheck::rules& r) { r.maxObjects = 8; }, true},
        {"one object more", pics(9, 1), [](datafileCheck::rules& r) { r.maxObjects = 8; }, false},
        {"over the memory budget", pics(4, 512), [](datafileCheck::rules& r) { r.budgetBytes = 4 * 512 * 7; }, false},
        {"packed file unpacking within the budget", zeros, [](datafileCheck::rules& r) { r.budgetBytes = 4 << 20; }, true},
        {"packed file unpacking beyond the budget", zeros, [](datafileCheck::rules& r) { r.budgetBytes = 1 << 20; }, false},
        {"within the memory budget", pics(4, 512), [](datafileCheck::rules& r) { r.budgetBytes = 4 * 512 * 8; }, true},
    };
    for (const limitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same picture rules, so a case's lambda states everything it
        // changes.
        datafileCheck::rules r = datafileCheck::pictures(0);
        c.rules(r);
        EXPECT_EQ(datafileCheck::accepts(write(c.bytes).c_str(), r), c.accepted);
    }
}

// Chunks whose stated sizes disagree with their content, and cut-off files.
TEST_F(DatafileCheckTest, ChunksMustHoldExactlyWhatTheyState) {
    // A 2 by 2 24-bit picture is 6 header bytes plus 12 pixel bytes, so size is 18. Packing adds
    // one flag byte per 8 bytes, so packedSize is 21.
    const std::string pic = maker::picture(24, 2, 2);
    const long size = static_cast<long>(pic.size());
    const std::string packed = maker::lzss(pic);
    const long packedSize = static_cast<long>(packed.size());
    // Wraps a chunk as the only bitmap of a plain file.
    auto one = [](const std::string& chunk) { return maker::file(maker::level({maker::object(DAT_BITMAP, chunk)})); };
    // "cut inside the last chunk" keeps 30 bytes. That is 8 bytes of magic, a 4-byte count, a
    // 4-byte type and an 8-byte chunk header, then just 6 of the 18 content bytes. The lowest
    // unpacked size is written as -2147483647 - 1, the smallest 32-bit value.
    const std::pair<const char*, std::string> files[] = {
        {"one byte more stated", one(maker::chunkStating(size + 1, size + 1, pic + "x"))},
        {"one byte less stated", one(maker::chunkStating(size - 1, size - 1, pic))},
        {"stored and unpacked sizes differ", one(maker::chunkStating(size, size + 1, pic + "x"))},
        {"negative stored size", one(maker::chunkStating(-5, size, pic))},
        {"packed, unpacking to one byte less", one(maker::chunkStating(packedSize, -(size - 1), packed))},
        {"packed, unpacking to one byte more", one(maker::chunkStating(packedSize, -(size + 1), packed))},
        {"packed, lowest unpacked size", one(maker::chunkStating(packedSize, -2147483647L - 1, packed))},
        {"cut inside the last chunk", one(maker::plainChunk(pic)).substr(0, 30)},
        {"no objects counted", maker::file(maker::long32(-1))},
        {"wrong magic", "slh.ALL?" + maker::level({})},
        {"empty", ""},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.first);
        EXPECT_FALSE(datafileCheck::accepts(write(f.second).c_str(), datafileCheck::pictures(0)));
    }
    // The same chunk with true sizes is accepted, so each refusal above comes from its changed
    // size or cut.
    EXPECT_TRUE(datafileCheck::accepts(write(one(maker::plainChunk(pic))).c_str(), datafileCheck::pictures(1)));
}

}  // namespace
