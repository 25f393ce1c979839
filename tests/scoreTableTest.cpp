// The high-score table: ranking, names, and the file that must never lose it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "content/campaigns.h"
#include "scores/scoreTable.h"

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
        std::string pattern = (fs::temp_directory_path() / "vorkScoresXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path() const { return (dir / "vorkScores.txt").string(); }
    void write(const std::string& text) {
        std::ofstream out(path(), std::ios::binary);
        out << text;
    }
    std::string read() const {
        std::ifstream in(path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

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
    EXPECT_FALSE(fs::exists(path() + ".tmp"));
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

// A run's replay is named on a line of its own after it, which a reader
// that knows no replays skips as no run; only a plain file name is taken.
TEST_F(ScoreFileTest, EachRunNamesItsReplayOnTheLineAfterIt) {
    scoreTable table;
    scoreEntry longRun = run("Mary Ann", 185, 42, 9);
    longRun.replay = "survival-2026-12-13-041500.vrp";
    table.insert(campaignSurvival, longRun);
    table.insert(campaignSurvival, run("Bob", 61, 7, 3));
    ASSERT_TRUE(table.save(path()));
    EXPECT_EQ(read(),
              "vorkScores 1\n"
              "1 185 42 9 Mary Ann\n"
              "replay survival-2026-12-13-041500.vrp\n"
              "1 61 7 3 Bob\n");
    EXPECT_EQ(table.replays(), std::set<std::string>{"survival-2026-12-13-041500.vrp"});

    write("vorkScores 1\n"
          "replay orphan.vrp\n"                 // no run before it
          "1 61 7 3 Bob\n"
          "replay ../../etc/passwd\n"           // not a plain name
          "1 185 42 9 Mary Ann\n"
          "replay survival-2026-12-13-041500.vrp\r\n"
          "replay second.vrp\n");               // one replay a run
    scoreTable again;
    again.load(path());
    ASSERT_EQ(names(again, campaignSurvival), (std::vector<std::string>{"Mary Ann", "Bob"}));
    EXPECT_EQ(again.entries(campaignSurvival)[0].replay, "survival-2026-12-13-041500.vrp");
    EXPECT_EQ(again.entries(campaignSurvival)[1].replay, "");
}

// Whatever is in the file, loading keeps the lines that read as runs and
// drops the rest; the next save writes a clean file.
TEST_F(ScoreFileTest, DamagedFilesKeepTheirValidLines) {
    const std::string good = "1 100 5 4 Good\n";
    std::string eleven = "vorkScores 1\n";
    for (int i = 1; i <= 11; ++i) eleven += "1 " + std::to_string(i) + " 0 1 r" + std::to_string(i) + "\n";
    const std::string huge = good + std::string(70 * 1024, 'x') + "\n1 999 0 1 Late\n";
    const std::string bigAfterGood = good + std::string(70 * 1024, '\n') + "1 999 0 1 Late\n";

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
        {"oversized: the rest past 64 KiB is not read", huge, {"Good"}},
        {"oversized with short lines", bigAfterGood, {"Good"}},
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

// A folder that cannot take the temporary file: the save fails quietly, the
// old file stays as it was and the table in memory keeps the new run.
TEST_F(ScoreFileTest, AnUnwritableFolderLeavesTheOldFileAndTheTableInMemory) {
    write("vorkScores 1\n1 50 1 2 Old\n");
    scoreTable table;
    table.load(path());
    table.insert(campaignSurvival, run("New", 80));
    fs::create_directory(path() + ".tmp");  // the temporary file's name is taken
    EXPECT_FALSE(table.save(path()));
    EXPECT_EQ(read(), "vorkScores 1\n1 50 1 2 Old\n");
    EXPECT_EQ(names(table, campaignSurvival), (std::vector<std::string>{"New", "Old"}));

    EXPECT_FALSE(table.save((dir / "no such folder" / "vorkScores.txt").string()));
}

}  // namespace
