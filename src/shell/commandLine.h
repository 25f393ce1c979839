#ifndef VORK_SHELL_COMMANDLINE_H
#define VORK_SHELL_COMMANDLINE_H

#include <string>
#include <vector>

// What the player asked for on the command line. The choices hold for this
// run only; the settings file keeps the player's own.
struct launchOptions {
    enum class action { play, showHelp, showVersion, refuse, watchReplay, verifyReplay };
    enum class windowMode { asSettings, windowed, fullscreen };

    action what = action::play;
    windowMode window = windowMode::asSettings;
    int width = 0;  // 0: the settings' screen size
    int height = 0;
    std::string configFile;  // empty: the usual settings file
    std::string dataDir;     // empty: the usual data folder
    bool noSound = false;
    std::string replayFile;  // --replay or --verify: the recorded run
    std::string error;  // why the command line was refused
};

// Reads the command line (the program's own name first, as main gets it).
// The last of repeated or contradicting options wins.
class commandLine {
public:
    static launchOptions parse(const std::vector<std::string>& args);
    static launchOptions parse(int argc, const char* const* argv);

    static std::string usage(const std::string& program);
    static std::string version();
};

#endif
