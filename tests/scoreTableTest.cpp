// The high-score table: ranking, names, and the file that must never lose it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/campaigns.h"
#include "scores/scoreTable.h"
#include "shell/fileLock.h"
#include "tempFiles.h"

namespace fs = std::filesystem;

namespace {

scoreEntry run(const std::string& name, int seconds, int kills = 0, int wave = 0) {
    scoreEntry e;
    e.name = name;
    e.seconds = seconds;
    e.kills = kills;
    e.wave = wave;
    return e;
}

std::vector<std::string> names(const scoreTable& table, int campaign) {
    std::vector<std::string> out;
    for (const scoreEntry& e : table.entries(campaign)) out.push_back(e.name);
    return out;
}

class ScoreFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = tempFiles::makeFolder();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path() const { return (dir / "vorkScores.txt").string(); }
    void write(const std::string& text) { tempFiles::write(path(), text); }
    std::string read() const { return tempFiles::read(path()); }

    fs::path dir;
};

// Survival ranks the longest run first, the Demo Campaign the quickest win;
// kills break a tie of seconds, and a run that ties completely goes below
// the one already there.
TEST(ScoreTable, RanksEachCampaignByItsOwnOrderThenKillsThenAge) {
    struct rankCase {
        const char* name;
        int campaign;
        std::vector<scoreEntry> runs;  // in the order they are entered
        std::vector<int> places;       // what insert answers for each
        std::vector<std::string> order;
    };
    const rankCase cases[] = {
        {"survival: longer is better", campaignSurvival,
         {run("a", 60), run("b", 120), run("c", 90), run("d", 30)},
         {0, 0, 1, 3},
         {"b", "c", "a", "d"}},
        {"demo: fewer is better", campaignDemo,
         {run("a", 300), run("b", 200), run("c", 400)},
         {0, 0, 2},
         {"b", "a", "c"}},
        {"kills break a tie of seconds", campaignSurvival,
         {run("few", 100, 3), run("many", 100, 9), run("some", 100, 5)},
         {0, 0, 1},
         {"many", "some", "few"}},
        {"kills break a demo tie too", campaignDemo,
         {run("few", 100, 3), run("many", 100, 9)},
         {0, 0},
         {"many", "few"}},
        {"a complete tie goes below", campaignSurvival,
         {run("first", 100, 5), run("second", 100, 5)},
         {0, 1},
         {"first", "second"}},
    };
    for (const rankCase& c : cases) {
        SCOPED_TRACE(c.name);
        scoreTable table;
        std::vector<int> places;
        for (const scoreEntry& e : c.runs) places.push_back(table.insert(c.campaign, e));
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(names(table, c.campaign), c.order);
    }
}

TEST(ScoreTable, KeepsTheTenBestOfEachCampaignApart) {
    scoreTable table;
    for (int i = 1; i <= 10; ++i) ASSERT_GE(table.insert(campaignSurvival, run("s" + std::to_string(i), i * 10)), 0);
    EXPECT_EQ(table.placeFor(campaignSurvival, run("low", 5)), -1);
    EXPECT_EQ(table.insert(campaignSurvival, run("low", 5)), -1);
    EXPECT_EQ(table.entries(campaignSurvival).size(), 10u);

    // A run that makes it pushes the last one out.
    EXPECT_EQ(table.insert(campaignSurvival, run("top", 1000)), 0);
    EXPECT_EQ(table.entries(campaignSurvival).size(), 10u);
    EXPECT_EQ(table.entries(campaignSurvival).back().name, "s2");
    ASSERT_NE(table.best(campaignSurvival), nullptr);
    EXPECT_EQ(table.best(campaignSurvival)->name, "top");

    // The other campaign's table is its own, and an unknown campaign has none.
    EXPECT_EQ(table.best(campaignDemo), nullptr);
    EXPECT_EQ(table.insert(campaignDemo, run("d", 500)), 0);
    EXPECT_EQ(table.insert(7, run("x", 500)), -1);
    EXPECT_TRUE(table.entries(7).empty());
}

TEST(ScoreTable, NamesAreTrimmedPrintableAndAtMostTwelveCharacters) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Bob", "Bob"},
        {"  Bob  ", "Bob"},
        {"Mary Ann", "Mary Ann"},
        {"", "Rizidi"},
        {"     ", "Rizidi"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
        {"ABCDEFGHIJK   Z", "ABCDEFGHIJK"},  // no blank left at the cut
        {"Tab\there", "Tabhere"},
        {"line\nbreak", "linebreak"},
        {"Zo\xc3\xab", "Zo"},  // the table is plain ASCII
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scoreTable::cleanName(c.typed), c.kept) << "typed \"" << c.typed << "\"";
        scoreTable table;
        table.insert(campaignSurvival, run(c.typed, 10));
        EXPECT_EQ(table.best(campaignSurvival)->name, c.kept);
    }
}

TEST(ScoreTable, TimesShowAsMinutesAndSeconds) {
    EXPECT_EQ(scoreTable::formatTime(0), "0:00");
    EXPECT_EQ(scoreTable::formatTime(65), "1:05");
    EXPECT_EQ(scoreTable::formatTime(3601), "60:01");
}

TEST_F(ScoreFileTest, RoundTripKeepsEveryRunOfEveryCampaign) {
    scoreTable table;
    table.insert(campaignSurvival, run("Mary Ann", 185, 42, 9));
    table.insert(campaignSurvival, run("Bob", 61, 7, 3));
    table.insert(campaignDemo, run("Rizidi", 240, 81, 0));
    ASSERT_TRUE(table.save(path()));
    EXPECT_EQ(read(),
              "vorkScores 1\n"
              "0 240 81 0 Rizidi\n"
              "1 185 42 9 Mary Ann\n"
              "1 61 7 3 Bob\n");

    scoreTable again;
    again.insert(campaignSurvival, run("stale", 999));  // loading replaces what was there
    again.load(path());
    ASSERT_EQ(names(again, campaignSurvival), (std::vector<std::string>{"Mary Ann", "Bob"}));
    const scoreEntry& first = again.entries(campaignSurvival)[0];
    EXPECT_EQ(first.seconds, 185);
    EXPECT_EQ(first.kills, 42);
    EXPECT_EQ(first.wave, 9);
    EXPECT_EQ(names(again, campaignDemo), std::vector<std::string>{"Rizidi"});
}

// A run played slower keeps its speed behind a tab after the name; a run at
// full speed is written as before, and a line without the field (an older
// file) is a full-speed run. A bad speed spoils its line; a field the game
// does not know is passed over.
TEST_F(ScoreFileTest, TheGameSpeedIsKeptAfterTheNameOnlyWhenSlower) {
    scoreTable table;
    scoreEntry slow = run("Slow Sam", 300, 20, 6);
    slow.speed = 50;
    table.insert(campaignSurvival, slow);
    table.insert(campaignSurvival, run("Quick", 100, 5, 3));
    ASSERT_TRUE(table.save(path()));
    EXPECT_EQ(read(), "vorkScores 1\n1 300 20 6 Slow Sam\tspeed 50\n1 100 5 3 Quick\n");

    const struct {
        const char* name;
        std::string line;
        bool kept;
        int speed;
    } cases[] = {
        {"an older line", "1 100 5 4 Old Timer", true, 100},
        {"three quarters", "1 100 5 4 Ann\tspeed 75", true, 75},
        {"a later field besides", "1 100 5 4 Ann\treplay x.vrp\tspeed 50", true, 50},
        {"an empty field", "1 100 5 4 Ann\t", true, 100},
        {"speed 0", "1 100 5 4 Ann\tspeed 0", false, 0},
        {"faster than full", "1 100 5 4 Ann\tspeed 150", false, 0},
        {"not a number", "1 100 5 4 Ann\tspeed half", false, 0},
        {"a number and more", "1 100 5 4 Ann\tspeed 50 x", false, 0},
        {"no name before the tab", "1 100 5 4 \tspeed 50", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.line + "\n");
        scoreTable loaded;
        loaded.load(path());
        ASSERT_EQ(loaded.entries(campaignSurvival).size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(loaded.entries(campaignSurvival)[0].speed, c.speed);
        }
    }
}

// A run's replay is named behind a tab after the name (and its speed), which
// a reader that knows no replays passes over; only a plain file name is taken.
TEST_F(ScoreFileTest, EachRunNamesItsReplayAfterItsName) {
    scoreTable table;
    scoreEntry longRun = run("Mary Ann", 185, 42, 9);
    longRun.replay = "survival-2026-12-13-041500.vrp";
    scoreEntry slowRun = run("Slow Sam", 120, 9, 5);
    slowRun.speed = 50;
    slowRun.replay = "survival-2026-12-13-050000.vrp";
    table.insert(campaignSurvival, longRun);
    table.insert(campaignSurvival, slowRun);
    table.insert(campaignSurvival, run("Bob", 61, 7, 3));
    ASSERT_TRUE(table.save(path()));
    EXPECT_EQ(read(),
              "vorkScores 1\n"
              "1 185 42 9 Mary Ann\treplay survival-2026-12-13-041500.vrp\n"
              "1 120 9 5 Slow Sam\tspeed 50\treplay survival-2026-12-13-050000.vrp\n"
              "1 61 7 3 Bob\n");
    EXPECT_EQ(table.replays(), (std::set<std::string>{"survival-2026-12-13-041500.vrp",
                                                      "survival-2026-12-13-050000.vrp"}));

    const struct {
        const char* name;
        std::string line;
        std::string replay;
    } cases[] = {
        {"a plain name", "1 100 5 4 Ann\treplay a-1.vrp", "a-1.vrp"},
        {"after the speed, saved with CR LF", "1 100 5 4 Ann\tspeed 50\treplay a-1.vrp\r", "a-1.vrp"},
        {"a path is no plain name", "1 100 5 4 Ann\treplay ../../etc/passwd", ""},
        {"a hidden file", "1 100 5 4 Ann\treplay .vrp", ""},
        {"no name", "1 100 5 4 Ann\treplay ", ""},
        {"the word without its blank", "1 100 5 4 Ann\treplayx.vrp", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.line + "\n");
        scoreTable loaded;
        loaded.load(path());
        ASSERT_EQ(loaded.entries(campaignSurvival).size(), 1u);
        EXPECT_EQ(loaded.entries(campaignSurvival)[0].replay, c.replay);
    }
}

// Whatever is in the file, loading keeps the lines that read as runs and
// drops the rest; the next save writes a clean file.
TEST_F(ScoreFileTest, DamagedFilesKeepTheirValidLines) {
    const std::string good = "1 100 5 4 Good\n";
    std::string eleven = "vorkScores 1\n";
    for (int i = 1; i <= 11; ++i) eleven += "1 " + std::to_string(i) + " 0 1 r" + std::to_string(i) + "\n";

    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> kept;  // survival names, best first
    } cases[] = {
        {"empty", "", {}},
        {"only the version line", "vorkScores 1\n", {}},
        {"no version line", good, {"Good"}},
        {"an unknown version", "vorkScores 7\n" + good, {"Good"}},
        {"no line end at the end", "vorkScores 1\n1 100 5 4 Good", {"Good"}},
        {"truncated inside a line", good + "1 250 3", {"Good"}},
        {"CR LF line ends", "vorkScores 1\r\n1 100 5 4 Good\r\n", {"Good"}},
        {"several blanks between fields", "1  100   5 4   Good  \n", {"Good"}},
        {"unknown campaign", good + "5 300 1 1 Other\n", {"Good"}},
        {"negative number", good + "1 -300 1 1 Minus\n", {"Good"}},
        {"number beyond any run", good + "1 99999999999 1 1 Big\n", {"Good"}},
        {"letters for a number", good + "1 3OO 1 1 Oh\n", {"Good"}},
        {"no name", good + "1 300 1 1\n1 300 1 1    \n", {"Good"}},
        {"name too long", good + "1 300 1 1 ABCDEFGHIJKLM\n", {"Good"}},
        {"control characters", good + std::string("1 300 1 1 Nu\0ll\n", 16) + "1 301 1 1 Be\x07l\n", {"Good"}},
        {"binary junk", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + "\n" + good + "\xff\xfe\n", {"Good"}},
        {"an overlong line", good + std::string(500, '1') + " 1 1 1 Long\n", {"Good"}},
        {"more than ten runs", eleven, {"r11", "r10", "r9", "r8", "r7", "r6", "r5", "r4", "r3", "r2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.text);
        scoreTable table;
        table.load(path());
        EXPECT_EQ(names(table, campaignSurvival), c.kept);
        EXPECT_TRUE(table.entries(campaignDemo).empty());

        // Saved again, the file is clean and reads the same.
        ASSERT_TRUE(table.save(path()));
        std::string clean = read();
        EXPECT_EQ(clean.rfind("vorkScores 1\n", 0), 0u);
        scoreTable again;
        again.load(path());
        EXPECT_EQ(names(again, campaignSurvival), c.kept);
    }
}

TEST_F(ScoreFileTest, NoFileOrAFolderInItsPlaceIsAnEmptyTable) {
    scoreTable table;
    table.load(path());
    EXPECT_TRUE(table.entries(campaignSurvival).empty());
    fs::create_directory(path());
    table.load(path());
    EXPECT_TRUE(table.entries(campaignSurvival).empty());
}

// Every valid run counts, wherever it stands in the file: after 64 KB of
// short lines, after a line of a megabyte (skipped whole, not the rest),
// and among a hundred thousand lines the best are kept.
TEST_F(ScoreFileTest, RunsAnywhereInALargeFileAreKept) {
    std::string text = "vorkScores 1\n1 100 5 4 Early\n";
    while (text.size() < 70 * 1024) text += "1 1 0 1 filler\n";
    text += "1 300 0 1 After64K\n";
    text += std::string(1 << 20, '7') + "\n";
    text += "1 200 0 1 AfterLong\n";
    text += "1 150 0 1 " + std::string(1 << 20, 'x') + "\n";  // a megabyte's name is no name
    for (int i = 0; i < 100000; ++i) text += "0 " + std::to_string(101000 - i) + " 0 0 d\n";  // quicker later
    text += "0 999 0 0 Fastest\n1 250 0 1 Last";
    write(text);
    scoreTable table;
    table.load(path());
    EXPECT_EQ(names(table, campaignSurvival),
              (std::vector<std::string>{"After64K", "Last", "AfterLong", "Early", "filler", "filler", "filler",
                                        "filler", "filler", "filler"}));
    ASSERT_EQ(table.entries(campaignDemo).size(), 10u);
    EXPECT_EQ(table.best(campaignDemo)->name, "Fastest");
    EXPECT_EQ(table.entries(campaignDemo).back().seconds, 1009);
}

// The first run of a fresh install: the settings folder is not there yet,
// and the save makes it (owner-only, as the settings' save does).
TEST_F(ScoreFileTest, TheFirstSaveMakesTheFolder) {
    const fs::path folder = dir / "config" / "vork";
    scoreTable table;
    table.load((folder / "vorkScores.txt").string());
    table.insert(campaignDemo, run("First", 240, 81));
    ASSERT_TRUE(table.save((folder / "vorkScores.txt").string()));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    scoreTable again;
    again.load((folder / "vorkScores.txt").string());
    EXPECT_EQ(names(again, campaignDemo), std::vector<std::string>{"First"});
}

// A link where older versions put their temporary file, or in place of the
// lock file, is never written through; the table is saved all the same.
TEST_F(ScoreFileTest, LinksBesideTheTableAreNeverWrittenThrough) {
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "not the table";
    ASSERT_EQ(symlink(outside.c_str(), (path() + ".tmp").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (path() + ".lock").c_str()), 0);
    scoreTable table;
    table.insert(campaignSurvival, run("Linked", 80));
    ASSERT_TRUE(table.save(path()));
    EXPECT_EQ(read(), "vorkScores 1\n1 80 0 0 Linked\n");
    std::ifstream in(outside);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "not the table");
    EXPECT_TRUE(fs::is_symlink(path() + ".tmp"));
}

// Two copies of the game sharing the file, each with the table it read at
// its start: every run either saved is kept, an exact tie included, and each
// copy's table becomes the merged one.
TEST_F(ScoreFileTest, TwoCopiesKeepEachOthersRuns) {
    write("vorkScores 1\n1 50 1 2 Old\n");
    scoreTable first, second;
    first.load(path());
    second.load(path());
    first.insert(campaignSurvival, run("One", 90, 3, 4));
    ASSERT_TRUE(first.save(path()));
    second.insert(campaignSurvival, run("Two", 70, 2, 3));
    second.insert(campaignSurvival, run("One", 90, 3, 4));  // the same run, seeded alike
    ASSERT_TRUE(second.save(path()));
    const std::vector<std::string> all = {"One", "One", "Two", "Old"};
    EXPECT_EQ(names(second, campaignSurvival), all);
    EXPECT_EQ(second.placeOf(campaignSurvival, run("One", 90, 3, 4)), 1);

    first.insert(campaignDemo, run("Demo", 300));
    ASSERT_TRUE(first.save(path()));
    EXPECT_EQ(names(first, campaignSurvival), all);
    scoreTable reader;
    reader.load(path());
    EXPECT_EQ(names(reader, campaignSurvival), all);
    EXPECT_EQ(names(reader, campaignDemo), std::vector<std::string>{"Demo"});
}

// While another copy holds the lock, a save waits for it rather than
// writing over what that copy is about to write.
TEST_F(ScoreFileTest, ASaveWaitsForTheLock) {
    write("vorkScores 1\n");
    scoreTable table;
    table.insert(campaignSurvival, run("Waited", 60));
    std::thread saver;
    {
        const fileLock other(path() + ".lock");
        ASSERT_TRUE(other.held());
        saver = std::thread([&] { EXPECT_TRUE(table.save(path())); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(read(), "vorkScores 1\n");
    }
    saver.join();
    EXPECT_EQ(read(), "vorkScores 1\n1 60 0 0 Waited\n");
}

// A save that cannot write (here a folder stands at the table's name) fails
// quietly, without leftovers; the table in memory keeps the new run, and the
// next save that can write takes it along.
TEST_F(ScoreFileTest, AFailedSaveKeepsItsRunsForTheNext) {
    scoreTable table;
    table.load(path());
    table.insert(campaignSurvival, run("New", 80));
    fs::create_directory(path());
    EXPECT_FALSE(table.save(path()));
    EXPECT_TRUE(fs::is_empty(path()));
    EXPECT_EQ(names(table, campaignSurvival), std::vector<std::string>{"New"});

    fs::remove(path());
    write("vorkScores 1\n1 50 1 2 Old\n");
    ASSERT_TRUE(table.save(path()));
    EXPECT_EQ(read(), "vorkScores 1\n1 80 0 0 New\n1 50 1 2 Old\n");

    std::ofstream(dir / "plain") << "a file, not a folder";
    EXPECT_FALSE(table.save((dir / "plain" / "vorkScores.txt").string()));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"plain", "vorkScores.txt", "vorkScores.txt.lock"}));
}

}  // namespace
