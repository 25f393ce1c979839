/*
 * Turns the program's arguments into a launchOptions value. Each argument after the program's name
 * is looked up in a fixed table whose entries hold an apply function that writes one field, and a
 * value comes either joined as "--name=value" or as the next argument. The first unknown argument,
 * missing or surplus value, or value an apply function rejects stops parsing and returns
 * action::refuse with the reason in error. Help wins over version, and both win over a replay or
 * verify choice, in either order. usage and version give the texts those actions print.
 */
#include "shell/commandLine.h"

#include <cstddef>

#include "shell/videoSettings.h"

// The build passes the game's version from its one place in the project.
#ifndef VORK_VERSION
#define VORK_VERSION "unknown"
#endif

namespace {

// Takes only one to five decimal digits between from and to; five digits keep value within 99999,
// so the sum cannot overflow. For "800" value runs 8, 80, 800, and side is written only once
// usableSide accepts it.
bool readSide(const std::string& text, size_t from, size_t to, int& side) {
    if (from >= to || to - from > 5) return false;  // five digits are past any screen
    int value = 0;
    for (size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    if (!videoSettings::usableSide(value)) return false;
    side = value;
    return true;
}

// "WIDTHxHEIGHT" in pixels.
bool readSize(const std::string& text, int& width, int& height) {
    // The first x or X splits the text: for "800x600" the width is read from the text before it
    // and the height from "600"; a second x falls among the height's digits and fails it.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return readSide(text, 0, x, width) && readSide(text, x + 1, text.size(), height);
}

// valueName is also the word used in the "needs" refusal, such as "--size needs WxH".
struct option {
    const char* name;
    const char* valueName;  // null: the option takes no value
    // Applies the option; false (with `error` set) when its value is unusable.
    bool (*apply)(launchOptions& options, const std::string& value);
};

using action = launchOptions::action;
using windowMode = launchOptions::windowMode;

bool askHelp(launchOptions& o, const std::string&) {
    o.what = action::showHelp;
    return true;
}

bool askVersion(launchOptions& o, const std::string&) {
    if (o.what != action::showHelp) o.what = action::showVersion;  // help says more
    return true;
}

bool setWindowed(launchOptions& o, const std::string&) {
    o.window = windowMode::windowed;
    return true;
}

bool setFullscreen(launchOptions& o, const std::string&) {
    o.window = windowMode::fullscreen;
    return true;
}

bool setSize(launchOptions& o, const std::string& value) {
    if (readSize(value, o.width, o.height)) return true;
    o.error = "--size wants WIDTHxHEIGHT in pixels, each from " + std::to_string(videoSettings::smallestSide) +
              " to " + std::to_string(videoSettings::largestSide) + ", not \"" + value + "\"";
    return false;
}

bool setConfigFile(launchOptions& o, const std::string& value) {
    o.configFile = value;
    return true;
}

bool setDataDir(launchOptions& o, const std::string& value) {
    o.dataDir = value;
    return true;
}

bool setNoSound(launchOptions& o, const std::string&) {
    o.noSound = true;
    return true;
}

// Help and the version answer before any replay is touched.
bool takeReplay(launchOptions& o, action what, const std::string& file) {
    if (o.what != action::showHelp && o.what != action::showVersion) o.what = what;
    o.replayFile = file;
    return true;
}

bool setReplay(launchOptions& o, const std::string& value) { return takeReplay(o, action::watchReplay, value); }
bool setVerify(launchOptions& o, const std::string& value) { return takeReplay(o, action::verifyReplay, value); }

// Names are matched whole, so "--he" is unknown rather than short for "--help"; "-h" and "--help"
// share one apply function.
const option options[] = {
    {"--help", nullptr, askHelp},          {"-h", nullptr, askHelp},
    {"--version", nullptr, askVersion},    {"--windowed", nullptr, setWindowed},
    {"--fullscreen", nullptr, setFullscreen}, {"--size", "WxH", setSize},
    {"--config", "FILE", setConfigFile},   {"--data", "DIR", setDataDir},
    {"--no-sound", nullptr, setNoSound},   {"--replay", "FILE", setReplay},
    {"--verify", "FILE", setVerify},
};

const option* findOption(const std::string& name) {
    for (const option& o : options)
        if (name == o.name) return &o;
    return nullptr;
}

// Fields set by earlier options stay as they were; only what and error change.
launchOptions refuse(launchOptions& result, const std::string& why) {
    result.what = action::refuse;
    result.error = why;
    return result;
}

}  // namespace

launchOptions commandLine::parse(const std::vector<std::string>& args) {
    launchOptions result;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        const size_t equals = name.find('=');
        // Only arguments starting with "--" are split at '=': "--size=800x600" becomes name
        // "--size" with value "800x600", while "-h=1" is looked up whole and refused as unknown.
        const bool joined = name.compare(0, 2, "--") == 0 && equals != std::string::npos;
        if (joined) {
            value = name.substr(equals + 1);
            name.erase(equals);
        }
        const option* o = findOption(name);
        if (!o) {
            // An argument starting with '-' is reported as an unknown option, anything else, the
            // empty string included, as an unexpected argument.
            const bool looksLikeOption = !args[i].empty() && args[i][0] == '-';
            return refuse(result, (looksLikeOption ? "unknown option \"" : "unexpected argument \"") + args[i] + "\"");
        }
        if (!o->valueName) {
            // "--help=1" is refused, not read as "--help".
            if (joined) return refuse(result, name + " takes no value");
        } else if (!joined) {
            if (i + 1 >= args.size()) return refuse(result, name + " needs " + o->valueName);
            // The next argument is taken as the value as it stands, even when it starts with '-':
            // "--config --windowed" names the settings file "--windowed".
            value = args[++i];
        }
        // An empty value, whether "--config=" or an empty next argument, is refused, so an empty
        // field keeps meaning the default.
        if (o->valueName && value.empty()) return refuse(result, name + " needs " + o->valueName);
        // The apply function has already written the reason into error.
        if (!o->apply(result, value)) return refuse(result, result.error);
    }
    return result;
}

launchOptions commandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // A null entry becomes an empty string; index 0 is the program's name, which parse skips.
    for (int i = 0; i < argc; ++i) args.push_back(argv[i] ? argv[i] : "");
    return parse(args);
}

std::string commandLine::usage(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]...\n"
           "VORK, a top-down action game: steer Rizidi, aim with the mouse, pay for attacks in hit points.\n"
           "\n"
           "  --windowed        play in a window\n"
           "  --fullscreen      play on the full screen\n"
           "  --size WxH        screen size in pixels, e.g. 800x600\n"
           "  --config FILE     read and save the settings in FILE\n"
           "  --data DIR        take the game's data files from DIR\n"
           "  --no-sound        play without sound\n"
           "  --replay FILE     watch a recorded run (Space/P pause, 1 2 4 speed, Esc leave)\n"
           "  --verify FILE     play a recorded run again without a window and check it;\n"
           "                    exit 0 verified, 1 differs, 2 not a readable replay\n"
           "  -h, --help        show this help and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "The window and size options hold for this run only.\n"
           "Started in a folder holding picData.dat, VORK keeps its settings there;\n"
           "otherwise in $XDG_CONFIG_HOME/vork/ (by default ~/.config/vork/).\n";
}

std::string commandLine::version() { return std::string("vork ") + VORK_VERSION + "\n"; }
