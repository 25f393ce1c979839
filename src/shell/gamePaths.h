#ifndef VORK_SHELL_GAMEPATHS_H
#define VORK_SHELL_GAMEPATHS_H

#include <string>

// Everything the game's file locations depend on, gathered once at start-up.
struct pathSources {
    bool dataInWorkingDir = true;  // the working directory holds the picture datafile
    std::string executable;        // absolute path of the running program; empty when unknown
    std::string xdgConfigHome;     // $XDG_CONFIG_HOME; empty when unset
    std::string home;              // the player's home folder; empty when unknown
    std::string configFile;        // settings file named on the command line
    std::string dataDir;           // data folder named on the command line
};

// Decides where every file of the game lives; nothing else builds a path.
//
// Played from a folder that holds picData.dat (portable), the game reads its
// data there and keeps its settings there too. Installed, it reads its data
// from <prefix>/share/games/vork (the program in <prefix>/games), found from the program's own place so that a moved
// install still works, and keeps its settings in $XDG_CONFIG_HOME/vork
// (~/.config/vork by default). A settings file or data folder named on the
// command line wins over both.
class gamePaths {
public:
    static const char* const pictureName;   // the picture datafile
    static const char* const soundName;     // the sound datafile
    static const char* const settingsName;  // the settings file
    static const char* const scoresName;    // the high-score table
    static const char* const replaysName;   // the folder of recorded runs

    // Portable play in the working directory.
    gamePaths();
    explicit gamePaths(const pathSources& from);

    // The sources of this process: the working directory, the program's path
    // and the environment, with the command line's choices.
    static pathSources systemSources(const std::string& configFile, const std::string& dataDir);

    bool isPortable() const { return portable; }

    // A file of the game's data (pictures, sounds).
    std::string dataFile(const std::string& name) const;
    std::string pictureFile() const { return dataFile(pictureName); }
    std::string soundFile() const { return dataFile(soundName); }

    // The settings file; empty when there is nowhere to keep settings (no
    // home folder), and then nothing is read or written.
    std::string settingsFile() const { return settings; }
    // Any other file the game writes (such as scores) lives beside the
    // settings; empty when the settings have no place.
    std::string besideSettings(const std::string& name) const;
    std::string scoresFile() const { return besideSettings(scoresName); }
    std::string replaysFolder() const { return besideSettings(replaysName); }
    // Creates the settings file's folder and any missing parents (owner-only,
    // as per-user configuration is); true when it exists afterwards.
    bool makeSettingsFolder() const;

private:
    bool portable;
    std::string dataDir;      // empty: the working directory
    std::string settings;     // the settings file
    std::string settingsDir;  // its folder; empty: the working directory
};

#endif
