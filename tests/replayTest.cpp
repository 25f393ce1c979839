// Replay files: what is written reads back the same, frame for frame; damage,
// cut-off files, other versions and oversized files are refused with their
// reason; a minute of busy play stays small; the replay folder keeps the
// newest runs and the named ones.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "shell/atomicFile.h"
#include "replay/replayFolder.h"
#include "replay/replayHash.h"
#include "replay/replayReader.h"
#include "replay/replayWriter.h"
#include "shell/gamePaths.h"

namespace fs = std::filesystem;

namespace {

// Offsets of the fixed start of every replay file.
const std::size_t versionAt = 8, lengthAt = 10, fieldsAt = 18;

// A small reproducible source of numbers for the made-up players.
struct steps {
    uint32_t state;
    // Advances a 32-bit linear congruential state and returns a number from low to high inclusive;
    // the shift drops the low eight bits, whose period is short in such a generator. One seed
    // always gives the same frames.
    int next(int low, int high) {
        state = state * 1664525u + 1013904223u;
        return low + static_cast<int>((state >> 8) % static_cast<uint32_t>(high - low + 1));
    }
};

// The seed and content hash use all 64 bits, and the settings hold a negative value and INT64_MIN,
// so expectReadsBack sees whether signs and wide numbers survive the round trip.
replayHeader sampleHeader() {
    replayHeader h;
    h.contentHash = 0x0123456789abcdefULL;
    h.campaign = 1;
    h.seed = 0xfedcba9876543210ULL;
    h.speedPercent = 150;
    h.settings = {{"controlThreshold", 7}, {"charID", -3}, {"big", INT64_MIN}};
    return h;
}

// finalFrame is left unset here; expectReadsBack expects it to read back as the frame count, so it
// comes from the recording, not from this record.
replayEnd sampleEnd() {
    replayEnd e;
    e.seconds = 185;
    e.frames = 5561;
    e.kills = 42;
    e.wave = 9;
    e.stateHash = 0x5eed5eed5eed5eedULL;
    return e;
}

// A run as the battle would record it: a state hash whenever one is due.
struct recordedRun {
    std::vector<inputSnapshot> frames;
    // Each checkpoint as the frame count when it was written and its hash, in writing order, for
    // comparison with what the reader finds.
    std::vector<replayCheckpoint> checkpoints;
    std::string bytes;
};

// Depends only on the frame number, so both the recording and the expected checkpoints compute it
// without a battle.
uint64_t stateAfter(uint32_t frame) { return replayHash().number(frame).number(77).value(); }

// Before each frame, and once after the last, a checkpoint is written when the writer says one is
// due. A fresh writer is due at once, so every run, even one with no frames, starts with a
// checkpoint at frame 0.
recordedRun record(const std::vector<inputSnapshot>& frames, const replayHeader& header = sampleHeader()) {
    recordedRun run;
    run.frames = frames;
    replayWriter writer(header);
    auto checkpoint = [&]() {
        if (!writer.checkpointDue()) return;
        const uint32_t at = writer.frameCount();
        EXPECT_TRUE(writer.addCheckpoint(stateAfter(at)));
        run.checkpoints.push_back({at, stateAfter(at)});
    };
    for (const inputSnapshot& s : frames) {
        checkpoint();
        EXPECT_TRUE(writer.addFrame(s));
    }
    // Catches a checkpoint due exactly at the end, as for a run whose length is a multiple of
    // checkpointEvery.
    checkpoint();
    run.bytes = writer.finish(sampleEnd());
    return run;
}

inputSnapshot snap(uint16_t held, int aimX = 0, int aimY = 0) {
    inputSnapshot s;
    s.held = held;
    s.aimX = static_cast<int16_t>(aimX);
    s.aimY = static_cast<int16_t>(aimY);
    return s;
}

// WASD changing every few frames, the left button held with a right click now
// and then, and the mouse moving every frame.
std::vector<inputSnapshot> busyPlayer(int count, uint32_t seed, int aimReach) {
    steps r{seed};
    std::vector<inputSnapshot> frames;
    uint16_t held = 0;
    for (int i = 0; i < count; ++i) {
        inputSnapshot s;
        uint16_t before = held;
        // About one frame in ten replaces the low four bits of held with a random value, keeping
        // the other bits.
        if (r.next(0, 9) == 0) held = static_cast<uint16_t>((held & ~0xfu) | r.next(0, 15));
        if (r.next(0, 29) == 0) held ^= 1u << slotMouseLeft;
        if (r.next(0, 44) == 0) held ^= 1u << slotMouseRight;
        s.held = held;
        // Pressed and released come from the change since the previous frame, so each snapshot
        // agrees with the one before it.
        s.pressed = held & ~before;
        s.released = before & ~held;
        s.aimX = static_cast<int16_t>(r.next(-aimReach, aimReach));
        s.aimY = static_cast<int16_t>(r.next(-aimReach, aimReach));
        frames.push_back(s);
    }
    return frames;
}

std::vector<inputSnapshot> idleThenOneClick() {
    // One thousand empty frames with a lone right-button release at frame 500, then one more, 1001
    // in all: long idle stretches around a single change.
    std::vector<inputSnapshot> frames(1000);
    inputSnapshot click;
    click.released = 1u << slotMouseRight;
    frames[500] = click;
    frames.push_back(snap(0));
    return frames;
}

// Every field at its edges, and runs long enough for the long repeat record.
std::vector<inputSnapshot> extremes() {
    std::vector<inputSnapshot> frames;
    inputSnapshot s;
    s.held = 0xffff;
    s.pressed = 0xffff;
    s.released = 0x8001;
    s.aimX = INT16_MIN;
    s.aimY = INT16_MAX;
    s.stickX = INT16_MAX;
    s.stickY = INT16_MIN;
    frames.push_back(s);
    // Counts: 113 frames of the edge snapshot, one of -8,7, 5000 of 8,-9 and 114 stick-only
    // frames, 5228 in all.
    frames.insert(frames.end(), 112, s);
    frames.push_back(snap(0xffff, -8, 7));
    frames.insert(frames.end(), 5000, snap(0xffff, 8, -9));
    inputSnapshot stickOnly;
    stickOnly.stickX = -1;
    frames.push_back(stickOnly);
    frames.insert(frames.end(), 113, stickOnly);
    return frames;
}

bool sameSnapshot(const inputSnapshot& a, const inputSnapshot& b) {
    return a.held == b.held && a.pressed == b.pressed && a.released == b.released && a.aimX == b.aimX &&
           a.aimY == b.aimY && a.stickX == b.stickX && a.stickY == b.stickY;
}

// Compares against sampleHeader rather than the run's own header, so it holds only for runs
// recorded with the default header; gameVersion must read as the current one.
void expectReadsBack(const recordedRun& run) {
    replayReader reader;
    ASSERT_EQ(reader.parse(run.bytes), replayCheck::readable) << reader.message();
    const replayHeader want = sampleHeader();
    const replayHeader& got = reader.header();
    EXPECT_EQ(got.gameVersion, replayHeader::currentGameVersion());
    EXPECT_EQ(got.contentHash, want.contentHash);
    EXPECT_EQ(got.campaign, want.campaign);
    EXPECT_EQ(got.seed, want.seed);
    EXPECT_EQ(got.speedPercent, want.speedPercent);
    ASSERT_EQ(got.settings.size(), want.settings.size());
    for (std::size_t i = 0; i < want.settings.size(); ++i) {
        EXPECT_EQ(got.settings[i].name, want.settings[i].name);
        EXPECT_EQ(got.settings[i].value, want.settings[i].value);
    }
    ASSERT_EQ(reader.frames().size(), run.frames.size());
    for (std::size_t i = 0; i < run.frames.size(); ++i)
        ASSERT_TRUE(sameSnapshot(reader.frames()[i], run.frames[i])) << "frame " << i;
    ASSERT_EQ(reader.checkpoints().size(), run.checkpoints.size());
    for (std::size_t i = 0; i < run.checkpoints.size(); ++i) {
        EXPECT_EQ(reader.checkpoints()[i].frame, run.checkpoints[i].frame);
        EXPECT_EQ(reader.checkpoints()[i].stateHash, run.checkpoints[i].stateHash);
    }
    const replayEnd want2 = sampleEnd();
    EXPECT_EQ(reader.end().finalFrame, run.frames.size());
    EXPECT_EQ(reader.end().seconds, want2.seconds);
    EXPECT_EQ(reader.end().frames, want2.frames);
    EXPECT_EQ(reader.end().kills, want2.kills);
    EXPECT_EQ(reader.end().wave, want2.wave);
    EXPECT_EQ(reader.end().stateHash, want2.stateHash);
}

// A fresh folder under the system's temporary one, removed at the end.
struct tempFolder {
    fs::path path;
    // mkdtemp replaces the six X's with a unique name and creates the folder; path takes the name
    // it filled in.
    tempFolder() {
        char name[] = "/tmp/vorkReplayXXXXXX";
        path = mkdtemp(name);
    }
    ~tempFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(replayFile, EveryShapeOfRunReadsBackFrameForFrame) {
    const struct {
        const char* what;
        std::vector<inputSnapshot> frames;
    } shapes[] = {
        {"no frames at all", {}},
        {"idle but for one click", idleThenOneClick()},
        {"moving and aiming all the time", busyPlayer(3000, 7, 40)},
        {"every field at its edges, long repeats", extremes()},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        expectReadsBack(record(shape.frames));
    }
}

TEST(replayFile, AMinuteOfBusyPlayTakesUnderTenKilobytes) {
    // Thirty frames a second for a minute, 1800 frames, at three aim ranges; each size is also
    // kept as a test property.
    const int minute = 30 * 60;
    for (int reach : {8, 30, 60}) {
        const recordedRun run = record(busyPlayer(minute, 99, reach));
        SCOPED_TRACE("aim movement up to " + std::to_string(reach) + " a frame");
        EXPECT_LT(run.bytes.size(), 10u * 1024);
        RecordProperty("bytesPerMinuteAimUpTo" + std::to_string(reach), static_cast<int>(run.bytes.size()));
        std::printf("a minute of play, aim movement up to %d a frame: %zu bytes\n", reach, run.bytes.size());
    }
}

TEST(replayFile, StateHashesAreDueEveryThreeSecondsOncePerFrame) {
    replayWriter writer(sampleHeader());
    // A fresh writer is due a checkpoint before any frame; once one is added, a second at the same
    // frame is refused and nothing is due until checkpointEvery more frames have been added.
    EXPECT_TRUE(writer.checkpointDue());
    EXPECT_TRUE(writer.addCheckpoint(1));
    EXPECT_FALSE(writer.checkpointDue());
    EXPECT_FALSE(writer.addCheckpoint(2));
    for (uint32_t i = 1; i < replayWriter::checkpointEvery; ++i) {
        writer.addFrame(snap(0));
        EXPECT_FALSE(writer.checkpointDue()) << i;
    }
    writer.addFrame(snap(0));
    EXPECT_TRUE(writer.checkpointDue());
}

// Any one byte changed is found: in the fixed start it reads as another
// file or version, past it as damage, never as a readable replay.
TEST(replayFile, EveryFlippedByteIsRefused) {
    const recordedRun run = record(busyPlayer(200, 3, 20));
    for (std::size_t at = 0; at < run.bytes.size(); ++at) {
        std::string bytes = run.bytes;
        // Flipping bit 0x10 changes each byte in turn: bytes 0 to 7 must read as notReplay, 8 and
        // 9 as otherVersion, and every byte from 10 on as damaged, and frames stay empty.
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        replayReader reader;
        const replayCheck check = reader.parse(bytes);
        const replayCheck want = at < versionAt   ? replayCheck::notReplay
                                 : at < lengthAt ? replayCheck::otherVersion
                                                 : replayCheck::damaged;
        ASSERT_EQ(check, want) << "byte " << at << ": " << reader.message();
        EXPECT_TRUE(reader.frames().empty());
    }
}

TEST(replayFile, ACutOffFileIsTruncated) {
    const recordedRun run = record(busyPlayer(300, 5, 20));
    replayReader reader;
    // Half a file is truncated and says so in its message; so is every shorter prefix down to one
    // byte, while one byte too many is damage and an empty string is no replay.
    EXPECT_EQ(reader.parse(run.bytes.substr(0, run.bytes.size() / 2)), replayCheck::truncated);
    EXPECT_NE(reader.message().find("cut off"), std::string::npos) << reader.message();
    for (std::size_t size = 1; size < run.bytes.size(); ++size)
        ASSERT_EQ(reader.parse(run.bytes.substr(0, size)), replayCheck::truncated) << size;
    EXPECT_EQ(reader.parse(run.bytes + "x"), replayCheck::damaged);
    EXPECT_EQ(reader.parse(""), replayCheck::notReplay);
}

TEST(replayFile, OtherVersionsAndOtherFilesAreRefused) {
    const recordedRun run = record(idleThenOneClick());
    std::string newer = run.bytes;
    // Setting the version byte to 2 is refused with a message naming both formats.
    newer[versionAt] = 2;
    replayReader reader;
    EXPECT_EQ(reader.parse(newer), replayCheck::otherVersion);
    EXPECT_EQ(reader.message(), "replay format 2, this game reads format 1");
    // Text that does not start with the replay magic is notReplay.
    EXPECT_EQ(reader.parse("vorkScores 1\n1 185 42 9 Mary Ann\n"), replayCheck::notReplay);

    // A length that disagrees with its inverse is damage, not a cut.
    std::string badLength = run.bytes;
    badLength[lengthAt] = static_cast<char>(badLength[lengthAt] + 1);
    EXPECT_EQ(reader.parse(badLength), replayCheck::damaged);
}

TEST(replayFile, TheReaderTakesNoMoreThanItsBound) {
    tempFolder dir;
    // One byte past maxFileBytes, beginning with the magic so it starts like a replay; load must
    // answer tooLarge.
    std::string huge(replayLimits::maxFileBytes + 1, '\0');
    std::copy(replayLimits::magic, replayLimits::magic + replayLimits::magicSize, huge.begin());
    writeFile(dir.file("huge.vrp"), huge);
    replayReader reader;
    EXPECT_EQ(reader.load(dir.file("huge.vrp")), replayCheck::tooLarge);
    EXPECT_EQ(reader.load(dir.file("none.vrp")), replayCheck::missing);
    // A folder in place of a file reads as missing, as does a path that does not exist.
    EXPECT_EQ(reader.load(dir.path.string()), replayCheck::missing);

    // The longest run a reader takes is written and read; one frame more spoils the recording.
    replayWriter writer(sampleHeader());
    for (uint32_t i = 0; i < replayLimits::maxFrames; ++i) ASSERT_TRUE(writer.addFrame(snap(1)));
    ASSERT_TRUE(writer.save(dir.file("long.vrp"), sampleEnd()));
    ASSERT_EQ(reader.load(dir.file("long.vrp")), replayCheck::readable) << reader.message();
    EXPECT_EQ(reader.frames().size(), replayLimits::maxFrames);
    // Frame maxFrames + 1 is refused and spoils the writer: finish then returns no bytes and save
    // writes no file.
    EXPECT_FALSE(writer.addFrame(snap(1)));
    EXPECT_TRUE(writer.finish(sampleEnd()).empty());
    EXPECT_FALSE(writer.save(dir.file("spoilt.vrp"), sampleEnd()));
    EXPECT_FALSE(fs::exists(dir.file("spoilt.vrp")));
}

TEST(replayHash, IsFnv1aOverLittleEndianNumbers) {
    EXPECT_EQ(replayHash().value(), 0xcbf29ce484222325ULL);
    EXPECT_EQ(replayHash().text("a").value(), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(replayHash().text("foobar").value(), 0x85944171f73967e8ULL);
    const unsigned char le[8] = {0x01, 0x02, 0, 0, 0, 0, 0, 0};
    // number() hashes its value as eight little-endian bytes, so 0x0201 matches bytes 01 02
    // followed by six zeros.
    EXPECT_EQ(replayHash().number(0x0201).value(), replayHash::of(le, sizeof le));
    // Piece by piece is the same as at once.
    EXPECT_EQ(replayHash().text("foo").text("bar").value(), replayHash().text("foobar").value());
}

TEST(replayFolder, WritesReplaceWholeAndNeverThroughALink) {
    tempFolder dir;
    const std::string target = dir.file("run.vrp");
    writeFile(target, "old");
    writeFile(dir.file("victim"), "keep me");
    // A link waiting at the target's name with .tmp appended must not be written through: the
    // target gets the new bytes and the linked file keeps its own.
    fs::create_symlink(dir.file("victim"), target + ".tmp");
    ASSERT_TRUE(atomicFile::write(target, "new bytes"));
    EXPECT_EQ(readFile(target), "new bytes");
    EXPECT_EQ(readFile(dir.file("victim")), "keep me");
    fs::create_directory(dir.file("a folder.vrp"));
    // A folder at the target name makes the write fail rather than be replaced.
    EXPECT_FALSE(atomicFile::write(dir.file("a folder.vrp"), "x"));
}

TEST(replayFolder, NamesRunsByCampaignDateAndTime) {
    std::tm when = {};
    when.tm_year = 2026 - 1900;
    // tm_mon counts from zero, so 11 appears as 12 in the name; campaign 1 names survival, 0 demo,
    // and the third argument adds a numbered suffix.
    when.tm_mon = 11;
    when.tm_mday = 13;
    when.tm_hour = 4;
    when.tm_min = 15;
    when.tm_sec = 0;
    EXPECT_EQ(replayFolder::fileName(1, when), "survival-2026-12-13-041500.vrp");
    EXPECT_EQ(replayFolder::fileName(0, when, 3), "demo-2026-12-13-041500-3.vrp");

    tempFolder dir;
    const replayFolder folder(dir.file("replays"));
    ASSERT_TRUE(folder.make());
    ASSERT_TRUE(folder.make());
    EXPECT_EQ(folder.newFileName(1, when), "survival-2026-12-13-041500.vrp");
    // A first run may end before any settings were saved: the folders above are made too.
    EXPECT_TRUE(replayFolder(dir.file("config/vork/replays")).make());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("config/vork/replays")));
    // A link in the folder's place is not followed.
    std::filesystem::create_directory_symlink(dir.file("replays"), dir.file("linked"));
    // A folder reached through a directory link is refused by make().
    EXPECT_FALSE(replayFolder(dir.file("linked")).make());
    writeFile(folder.file("survival-2026-12-13-041500.vrp"), "");
    writeFile(folder.file("survival-2026-12-13-041500-2.vrp"), "");
    // With the plain name and -2 taken, newFileName picks -3.
    EXPECT_EQ(folder.newFileName(1, when), "survival-2026-12-13-041500-3.vrp");

    pathSources from;
    from.dataInWorkingDir = false;
    from.executable = "/usr/bin/vork";
    from.home = "/home/p";
    // Outside the working-directory layout, replays go under the home folder's .config/vork.
    EXPECT_EQ(gamePaths(from).replaysFolder(), "/home/p/.config/vork/replays");
}

TEST(replayFolder, PruningKeepsTheNewestTwentyAndTheNamedRuns) {
    tempFolder dir;
    const replayFolder folder(dir.path.string());
    std::vector<std::string> made;
    std::tm when = {};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 0;
    // Twenty-five runs one day apart, alternating demo and survival, plus a suffixed second run of
    // the last day: 26 in all.
    for (int day = 1; day <= 25; ++day) {
        when.tm_mday = day;
        made.push_back(replayFolder::fileName(day % 2, when));
    }
    made.push_back(replayFolder::fileName(1, when, 2));  // the newest: a second run in the same second
    for (const std::string& name : made) writeFile(folder.file(name), "run");
    // Names that do not match the run pattern exactly, and a folder and a link with run-shaped
    // names, are neither counted by runs() nor touched by prune().
    const std::vector<std::string> others = {"notes.txt", "survival-2026-01-01.vrp", "Survival-2026-01-01-000000.vrp"};
    for (const std::string& name : others) writeFile(folder.file(name), "not a run");
    fs::create_directory(folder.file("demo-2020-01-01-000000.vrp"));
    fs::create_symlink(folder.file("notes.txt"), folder.file("demo-2020-01-02-000000.vrp"));

    const std::vector<std::string> runs = folder.runs();
    // runs() lists newest first: the suffixed run, then day 25, down to day 1 last.
    ASSERT_EQ(runs.size(), made.size());
    EXPECT_EQ(runs.front(), made.back());
    EXPECT_EQ(runs[1], made[24]);
    EXPECT_EQ(runs.back(), made.front());

    // Runs of days 1 to 6 are past the newest 20; the table names two of them.
    const std::set<std::string> named = {made[0], made[4]};
    // Of 26 runs the newest 20 stay; days 1 to 6 are past them and two are named, so 4 go and 22
    // remain, and a second prune finds nothing to remove.
    EXPECT_EQ(folder.prune(named), 4);
    const std::vector<std::string> after = folder.runs();
    const std::set<std::string> left(after.begin(), after.end());
    EXPECT_EQ(left.size(), 22u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(left.count(made[i]) == 1, named.count(made[i]) == 1) << made[i];
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(folder.file(name))) << name;
    EXPECT_TRUE(fs::is_directory(folder.file("demo-2020-01-01-000000.vrp")));
    EXPECT_TRUE(fs::is_symlink(folder.file("demo-2020-01-02-000000.vrp")));
    EXPECT_EQ(folder.prune(named), 0);
}
