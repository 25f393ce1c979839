// The command line: good lines give the options, bad ones a refusal that says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/commandLine.h"

namespace {

using action = launchOptions::action;
using windowMode = launchOptions::windowMode;

// One expected parse: the arguments after the program name and every field the result must hold. A
// zero size and empty file or folder names are what an option left out gives, as the first row,
// with no arguments, shows.
struct goodLine {
    std::vector<std::string> args;  // after the program's name
    action what;
    windowMode window;
    int width, height;
    const char* configFile;
    const char* dataDir;
    bool noSound;
};

// The rows show the order rules: a later window mode or size replaces an earlier one, and help
// beats version in either order. The X in a size may be upper case. A `--name=value` argument
// splits at its first '=', so "/tmp/a=b.txt" keeps its own '='.
const goodLine goodLines[] = {
    {{}, action::play, windowMode::asSettings, 0, 0, "", "", false},
    {{"--help"}, action::showHelp, windowMode::asSettings, 0, 0, "", "", false},
    {{"-h"}, action::showHelp, windowMode::asSettings, 0, 0, "", "", false},
    {{"--version"}, action::showVersion, windowMode::asSettings, 0, 0, "", "", false},
    // Help says more than the version, whichever comes first.
    {{"--version", "--help"}, action::showHelp, windowMode::asSettings, 0, 0, "", "", false},
    {{"--help", "--version"}, action::showHelp, windowMode::asSettings, 0, 0, "", "", false},
    {{"--windowed"}, action::play, windowMode::windowed, 0, 0, "", "", false},
    {{"--fullscreen"}, action::play, windowMode::fullscreen, 0, 0, "", "", false},
    {{"--windowed", "--fullscreen"}, action::play, windowMode::fullscreen, 0, 0, "", "", false},
    {{"--size", "800x600"}, action::play, windowMode::asSettings, 800, 600, "", "", false},
    {{"--size=1024X768"}, action::play, windowMode::asSettings, 1024, 768, "", "", false},
    {{"--size", "400x400", "--size", "16384x16384"}, action::play, windowMode::asSettings, 16384, 16384, "", "", false},
    {{"--config", "my settings.txt"}, action::play, windowMode::asSettings, 0, 0, "my settings.txt", "", false},
    {{"--config=/tmp/a=b.txt"}, action::play, windowMode::asSettings, 0, 0, "/tmp/a=b.txt", "", false},
    // A value may look like an option: it is taken as the value.
    {{"--data", "--windowed"}, action::play, windowMode::asSettings, 0, 0, "", "--windowed", false},
    {{"--no-sound"}, action::play, windowMode::asSettings, 0, 0, "", "", true},
    {{"--fullscreen", "--size", "640x480", "--config", "c.txt", "--data", "/usr/share/vork", "--no-sound"},
     action::play, windowMode::fullscreen, 640, 480, "c.txt", "/usr/share/vork", true},
};

// Puts "vork" in front as the program name, because parse reads a whole command line, argv[0]
// included, and skips that first entry.
std::vector<std::string> withProgram(const std::vector<std::string>& args) {
    std::vector<std::string> line = {"vork"};
    line.insert(line.end(), args.begin(), args.end());
    return line;
}

// Brackets each argument so that spaces and empty arguments show in the trace. For example,
// {"--size", "800 x600"} becomes "[--size][800 x600]".
std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += "[" + a + "]";
    return text;
}

// Each row is checked on its own. SCOPED_TRACE names the row in any failure message.
TEST(CommandLineTest, GoodLinesGiveTheirOptions) {
    for (const goodLine& line : goodLines) {
        SCOPED_TRACE(joined(line.args));
        const launchOptions o = commandLine::parse(withProgram(line.args));
        // The error text is printed with a wrong action, so a refusal shows its reason.
        EXPECT_EQ(o.what, line.what) << o.error;
        EXPECT_EQ(o.window, line.window);
        EXPECT_EQ(o.width, line.width);
        EXPECT_EQ(o.height, line.height);
        EXPECT_EQ(o.configFile, line.configFile);
        EXPECT_EQ(o.dataDir, line.dataDir);
        EXPECT_EQ(o.noSound, line.noSound);
        // A good line must leave the error empty, not just choose the right action.
        EXPECT_EQ(o.error, "");
    }
}

// The expected saying only has to appear somewhere in the error, so a row can pin a whole message
// or just its kind.
struct badLine {
    std::vector<std::string> args;
    const char* saying;  // part of the error
};

// These rows show that a 399-wide size gets the range message, while 16385 and an overflowing
// width get the format message. Signs and spaces inside a size are refused, options are matched
// case-sensitively, and an empty argument counts as an unexpected argument.
const badLine badLines[] = {
    {{"--bogus"}, "unknown option \"--bogus\""},
    {{"-x"}, "unknown option"},
    {{"--Help"}, "unknown option"},
    {{"--help=yes"}, "--help takes no value"},
    {{"--windowed=1"}, "--windowed takes no value"},
    {{"play"}, "unexpected argument \"play\""},
    {{""}, "unexpected argument"},
    {{"--size"}, "--size needs WxH"},
    {{"--size="}, "--size needs WxH"},
    {{"--size", "800"}, "WIDTHxHEIGHT"},
    {{"--size", "800x"}, "WIDTHxHEIGHT"},
    {{"--size", "x600"}, "WIDTHxHEIGHT"},
    {{"--size", "800x600x2"}, "WIDTHxHEIGHT"},
    {{"--size", "-800x600"}, "WIDTHxHEIGHT"},
    {{"--size", "+800x600"}, "WIDTHxHEIGHT"},
    {{"--size", "800 x600"}, "WIDTHxHEIGHT"},
    {{"--size", "399x600"}, "from 400 to 16384"},
    {{"--size", "800x16385"}, "WIDTHxHEIGHT"},
    {{"--size", "99999999999x600"}, "WIDTHxHEIGHT"},
    {{"--config"}, "--config needs FILE"},
    {{"--config="}, "--config needs FILE"},
    {{"--data", ""}, "--data needs DIR"},
    // A bad option is refused even after help was asked for.
    {{"--help", "--bogus"}, "unknown option"},
    {{"--windowed", "--data"}, "--data needs DIR"},
};

TEST(CommandLineTest, BadLinesAreRefusedWithTheReason) {
    for (const badLine& line : badLines) {
        SCOPED_TRACE(joined(line.args));
        const launchOptions o = commandLine::parse(withProgram(line.args));
        EXPECT_EQ(o.what, action::refuse);
        // find returns npos when the saying is absent. The full error is printed so that the
        // mismatch can be read.
        EXPECT_NE(o.error.find(line.saying), std::string::npos) << o.error;
    }
}

TEST(CommandLineTest, ArgvFormReadsTheSameAsTheList) {
    const char* argv[] = {"vork", "--size", "800x600", "--no-sound", nullptr};
    // The count of 4 covers the entries before the closing nullptr.
    const launchOptions o = commandLine::parse(4, argv);
    EXPECT_EQ(o.what, action::play);
    EXPECT_EQ(o.width, 800);
    EXPECT_TRUE(o.noSound);
}

// A recorded run to watch or to check; the last of the two wins, help still comes first.
TEST(CommandLineTest, ReplayAndVerifyTakeTheRunsFile) {
    // The file is expected in replayFile whichever of the two options gave it.
    const struct {
        std::vector<std::string> args;
        action what;
        const char* file;
    } lines[] = {
        {{"--replay", "a.vrp"}, action::watchReplay, "a.vrp"},
        {{"--verify=b.vrp"}, action::verifyReplay, "b.vrp"},
        {{"--replay", "a.vrp", "--verify", "b.vrp", "--no-sound"}, action::verifyReplay, "b.vrp"},
        {{"--help", "--verify", "b.vrp"}, action::showHelp, "b.vrp"},
    };
    // The fourth row shows that help wins the action, but the --verify file is still stored.
    for (const auto& line : lines) {
        const launchOptions o = commandLine::parse(withProgram(line.args));
        EXPECT_EQ(o.what, line.what) << joined(line.args);
        EXPECT_EQ(o.replayFile, line.file) << joined(line.args);
    }
    // --verify with no file after it is refused, like --config and --data.
    EXPECT_EQ(commandLine::parse(withProgram({"--verify"})).what, action::refuse) << "a file is needed";
}

TEST(CommandLineTest, UsageNamesEveryOptionAndVersionItsNumber) {
    const std::string usage = commandLine::usage("vork");
    // rfind with a start position of 0 can only match at the front, so comparing its result with 0
    // checks the prefix.
    EXPECT_EQ(usage.rfind("Usage: vork ", 0), 0u);
    for (const char* name : {"--windowed", "--fullscreen", "--size", "--config", "--data", "--no-sound", "--help",
                             "--version", "--replay", "--verify"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    // Version text must start with "vork ", hold at least one digit and end in a newline.
    const std::string version = commandLine::version();
    EXPECT_EQ(version.rfind("vork ", 0), 0u);
    EXPECT_NE(version.find_first_of("0123456789"), std::string::npos) << version;
    EXPECT_EQ(version.back(), '\n');
}

}  // namespace
