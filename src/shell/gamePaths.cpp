#include "shell/gamePaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "shell/atomicFile.h"

namespace fs = std::filesystem;

// Where an install keeps the data: relative to the program's folder, and the
// configured absolute place for when the program cannot tell where it is. The
// build fills both in from its install layout.
#ifndef VORK_DATA_FROM_BIN
#define VORK_DATA_FROM_BIN "../share/games/vork"
#endif
#ifndef VORK_INSTALLED_DATA_DIR
#define VORK_INSTALLED_DATA_DIR "/usr/local/share/games/vork"
#endif

const char* const gamePaths::pictureName = "picData.dat";
const char* const gamePaths::soundName = "sndData.dat";
const char* const gamePaths::settingsName = "vorkConfig.txt";
const char* const gamePaths::scoresName = "vorkScores.txt";
const char* const gamePaths::replaysName = "replays";

namespace {

const char* const gameFolderName = "vork";
const char* const defaultConfigHome = ".config";

// `name` inside `folder`; the name alone for the working directory.
std::string inFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (fs::path(folder) / name).string();
}

std::string installedDataDir(const std::string& executable) {
    if (executable.empty()) return VORK_INSTALLED_DATA_DIR;
    return (fs::path(executable).parent_path() / VORK_DATA_FROM_BIN).lexically_normal().string();
}

// The folder of the per-user settings; empty when there is none. A relative
// $XDG_CONFIG_HOME is not meant to be used, so the default stands in for it.
std::string userSettingsDir(const pathSources& from) {
    if (!from.xdgConfigHome.empty() && fs::path(from.xdgConfigHome).is_absolute())
        return (fs::path(from.xdgConfigHome) / gameFolderName).string();
    if (from.home.empty()) return std::string();
    return (fs::path(from.home) / defaultConfigHome / gameFolderName).string();
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    // Without $HOME the password entry still knows it.
    if (const passwd* entry = getpwuid(getuid()))
        if (entry->pw_dir) return entry->pw_dir;
    return std::string();
}

std::string runningProgram() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

bool isRegularFile(const char* name) {
    struct stat info;
    return stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

gamePaths::gamePaths() : gamePaths(pathSources()) {}

gamePaths::gamePaths(const pathSources& from) : portable(from.dataInWorkingDir) {
    if (!from.dataDir.empty())
        dataDir = from.dataDir;
    else if (!portable)
        dataDir = installedDataDir(from.executable);

    if (!from.configFile.empty()) {
        settings = from.configFile;
        settingsDir = fs::path(from.configFile).parent_path().string();
    } else if (portable) {
        settings = settingsName;
    } else {
        settingsDir = userSettingsDir(from);
        if (!settingsDir.empty()) settings = inFolder(settingsDir, settingsName);
    }
}

pathSources gamePaths::systemSources(const std::string& configFile, const std::string& dataDir) {
    pathSources from;
    from.dataInWorkingDir = isRegularFile(pictureName);
    from.executable = runningProgram();
    from.xdgConfigHome = environment("XDG_CONFIG_HOME");
    from.home = homeFolder();
    from.configFile = configFile;
    from.dataDir = dataDir;
    return from;
}

std::string gamePaths::dataFile(const std::string& name) const { return inFolder(dataDir, name); }

std::string gamePaths::besideSettings(const std::string& name) const {
    if (settings.empty()) return std::string();
    return inFolder(settingsDir, name);
}

bool gamePaths::makeSettingsFolder() const {
    if (settings.empty()) return false;
    return atomicFile::makeFolder(settingsDir);
}
