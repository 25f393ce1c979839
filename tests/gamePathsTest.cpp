// Where the game's files live: portable play from a folder, an installed game
// with per-user settings, and the command line's settings file and data folder.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "input/inputObj.h"
#include "shell/dataObj.h"
#include "shell/gamePaths.h"
#include "shell/videoSettings.h"
#include "tempFiles.h"

namespace fs = std::filesystem;

namespace {

// Expected paths for one set of sources. An empty string means the game has no place for that
// file.
struct pathCase {
    const char* what;
    pathSources from;
    const char* picture;
    const char* settings;
    const char* scores;  // a file beside the settings
};

// Fills pathSources in the order portable flag, program path, XDG_CONFIG_HOME, home, settings
// file, data folder. The last two default to empty.
pathSources sources(bool portable, const char* exe, const char* xdg, const char* home, const char* config = "",
                    const char* data = "") {
    pathSources s;
    s.dataInWorkingDir = portable;
    s.executable = exe;
    s.xdgConfigHome = xdg;
    s.home = home;
    s.configFile = config;
    s.dataDir = data;
    return s;
}

// For an installed game, the data folder is the program folder's parent plus share/games/vork, so
// /usr/games/vork leads to /usr/share/games/vork. A ".." in the program path is resolved first. A
// relative XDG_CONFIG_HOME is passed over for home/.config. A settings file keeps its own folder
// for the scores, and a data folder replaces only the picture folder.
const pathCase pathCases[] = {
    {"portable", sources(true, "/opt/vork/games/vork", "/x/cfg", "/home/p"), "picData.dat", "vorkConfig.txt",
     "vorkScores.txt"},
    {"installed with XDG_CONFIG_HOME", sources(false, "/opt/vork/games/vork", "/x/cfg", "/home/p"),
     "/opt/vork/share/games/vork/picData.dat", "/x/cfg/vork/vorkConfig.txt", "/x/cfg/vork/vorkScores.txt"},
    {"installed, XDG_CONFIG_HOME unset", sources(false, "/usr/games/vork", "", "/home/p"),
     "/usr/share/games/vork/picData.dat", "/home/p/.config/vork/vorkConfig.txt", "/home/p/.config/vork/vorkScores.txt"},
    {"installed, XDG_CONFIG_HOME relative", sources(false, "/usr/games/vork", "cfg", "/home/p"),
     "/usr/share/games/vork/picData.dat", "/home/p/.config/vork/vorkConfig.txt", "/home/p/.config/vork/vorkScores.txt"},
    {"installed, program reached through ..", sources(false, "/tmp/pfx/games/../games/vork", "/x", "/h"),
     "/tmp/pfx/share/games/vork/picData.dat", "/x/vork/vorkConfig.txt", "/x/vork/vorkScores.txt"},
    {"installed, no home at all", sources(false, "/usr/games/vork", "", ""), "/usr/share/games/vork/picData.dat", "", ""},
    {"--config in a folder", sources(true, "/usr/games/vork", "/x", "/h", "/tmp/a/mine.txt"), "picData.dat",
     "/tmp/a/mine.txt", "/tmp/a/vorkScores.txt"},
    {"--config alone, installed", sources(false, "/usr/games/vork", "/x", "/h", "mine.txt"),
     "/usr/share/games/vork/picData.dat", "mine.txt", "vorkScores.txt"},
    {"--config without a home", sources(false, "/usr/games/vork", "", "", "sub/mine.txt"),
     "/usr/share/games/vork/picData.dat", "sub/mine.txt", "sub/vorkScores.txt"},
    {"--data, portable", sources(true, "/usr/games/vork", "/x", "/h", "", "/srv/vork"), "/srv/vork/picData.dat",
     "vorkConfig.txt", "vorkScores.txt"},
    {"--data, installed", sources(false, "/usr/games/vork", "/x", "/h", "", "data"), "data/picData.dat",
     "/x/vork/vorkConfig.txt", "/x/vork/vorkScores.txt"},
};

// Other data files go in the picture file's folder. For a portable "picData.dat" that folder is
// empty, so the result is "sndData.dat".
TEST(GamePathsTest, EachWayOfPlayingFindsItsFiles) {
    for (const pathCase& c : pathCases) {
        SCOPED_TRACE(c.what);
        const gamePaths paths(c.from);
        EXPECT_EQ(paths.isPortable(), c.from.dataInWorkingDir);
        EXPECT_EQ(paths.pictureFile(), c.picture);
        EXPECT_EQ(paths.dataFile("sndData.dat"), (fs::path(c.picture).parent_path() / "sndData.dat").string());
        EXPECT_EQ(paths.settingsFile(), c.settings);
        EXPECT_EQ(paths.besideSettings("vorkScores.txt"), c.scores);
    }
}

// A default gamePaths names its files relative to the working directory.
TEST(GamePathsTest, DefaultIsPortableInTheWorkingDirectory) {
    const gamePaths paths;
    EXPECT_TRUE(paths.isPortable());
    EXPECT_EQ(paths.pictureFile(), "picData.dat");
    EXPECT_EQ(paths.settingsFile(), "vorkConfig.txt");
}

// An installed game that cannot tell where its program is still names an
// absolute data folder.
TEST(GamePathsTest, UnknownProgramPathFallsBackToTheInstalledFolder) {
    const gamePaths paths(sources(false, "", "/x", "/h"));
    const fs::path picture = paths.pictureFile();
    EXPECT_TRUE(picture.is_absolute()) << picture;
    EXPECT_EQ(picture.parent_path().filename(), "vork") << picture;
}

// A scratch folder that is also the working directory for the test.
class GamePathsFilesTest : public testing::Test {
protected:
    // The tests below read and write relative names, so the scratch folder becomes the working
    // directory.
    void SetUp() override {
        dir = tempFiles::makeFolder();
        previous = fs::current_path();
        fs::current_path(dir);
    }
    // The old directory is restored before the scratch folder is removed, so the process never
    // stays in a deleted folder.
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(dir);
    }

    static std::string readFile(const fs::path& path) { return tempFiles::read(path); }

    fs::path dir;
    fs::path previous;
};

// Both missing parents, deep and config, are made along with vork. The second call must still
// succeed. Masking with 0777 drops the file-type bits before the permissions are compared.
TEST_F(GamePathsFilesTest, SettingsFolderIsMadeOwnerOnlyWithItsParents) {
    const gamePaths paths(sources(false, "/usr/games/vork", (dir / "deep/config").c_str(), "/h"));
    ASSERT_TRUE(paths.makeSettingsFolder());
    ASSERT_TRUE(paths.makeSettingsFolder());  // already there
    struct stat info;
    ASSERT_EQ(stat((dir / "deep/config/vork").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// The first call fails because a regular file stands where the parent folder should be. The second
// has neither XDG_CONFIG_HOME nor a home. The portable default keeps its settings in the existing
// working directory.
TEST_F(GamePathsFilesTest, SettingsFolderThatCannotBeMadeIsReported) {
    std::ofstream(dir / "plain") << "a file, not a folder";
    EXPECT_FALSE(gamePaths(sources(false, "/usr/games/vork", (dir / "plain").c_str(), "/h")).makeSettingsFolder());
    EXPECT_FALSE(gamePaths(sources(false, "/usr/games/vork", "", "")).makeSettingsFolder());
    EXPECT_TRUE(gamePaths().makeSettingsFolder());  // the working directory is there
}

TEST_F(GamePathsFilesTest, SystemSourcesReadTheWorkingDirectoryAndEnvironment) {
    // The variable is saved so it can be restored at the end. EXPECT failures do not end the test
    // early, so the restore always runs.
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);

    pathSources from = gamePaths::systemSources("c.txt", "d");
    EXPECT_FALSE(from.dataInWorkingDir);
    EXPECT_EQ(from.xdgConfigHome, "/somewhere/cfg");
    EXPECT_FALSE(from.home.empty());
    // The program path is taken from the running test binary.
    EXPECT_EQ(fs::path(from.executable).filename(), "vorkTests");
    EXPECT_EQ(from.configFile, "c.txt");
    EXPECT_EQ(from.dataDir, "d");

    // Only a real file makes the folder a portable game's.
    fs::create_directory(dir / gamePaths::pictureName);
    // A folder named like the picture file does not count as a portable game's data.
    EXPECT_FALSE(gamePaths::systemSources("", "").dataInWorkingDir);
    fs::remove(dir / gamePaths::pictureName);
    std::ofstream(dir / gamePaths::pictureName) << "x";
    EXPECT_TRUE(gamePaths::systemSources("", "").dataInWorkingDir);

    if (oldXdg)
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// An installed game keeps its settings under XDG_CONFIG_HOME and writes
// nothing into the working directory.
TEST_F(GamePathsFilesTest, InstalledSettingsRoundTripInTheConfigFolder) {
    // XDG_CONFIG_HOME points inside the scratch folder, so the test can check that nothing else is
    // written there.
    const fs::path xdg = dir / "xdg";
    dataObj data;
    data.setPaths(gamePaths(sources(false, "/usr/games/vork", xdg.c_str(), "/h")));
    data.readConfig();  // nothing there yet: the defaults stand
    EXPECT_EQ(data.getVideoSettings()->getResolutionX(), 640);
    data.getVideoSettings()->setResolution(800, 600);
    data.saveConfig();

    // The two resolution lines must appear next to each other in this order.
    EXPECT_NE(readFile(xdg / "vork/vorkConfig.txt").find("resX 800\nresY 600\n"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // only xdg/

    // A second dataObj on the same paths must read back the saved width.
    dataObj again;
    again.setPaths(data.getPaths());
    again.readConfig();
    EXPECT_EQ(again.getVideoSettings()->getResolutionX(), 800);
}

// With neither XDG_CONFIG_HOME nor a home there is no settings file, so reading and saving must
// leave the working directory empty.
TEST_F(GamePathsFilesTest, NowhereToKeepSettingsLeavesThemInMemory) {
    dataObj data;
    data.setPaths(gamePaths(sources(false, "/usr/games/vork", "", "")));
    data.readConfig();
    data.saveConfig();
    EXPECT_TRUE(fs::is_empty(dir));
}

// A screen mode from the command line is for one run: saving keeps the
// player's own mode unless the player picked a new one.
struct overrideCase {
    const char* what;
    int driver, width, height;  // the command line's
    void (*player)(dataObj&);   // what the player does before saving
    const char* savedMode;      // the mode lines of the saved file
    int savedKeyUp;
};

// The file's mode is 1024×768 with driver 2, and it binds one key.
const char* const settingsWithMode =
    "colorDepth 32\nresX 1024\nresY 768\ngfxDriver 2\nkeyUp 23\n";

const overrideCase overrideCases[] = {
    {"nothing changed", GFX_AUTODETECT_FULLSCREEN, 800, 600, [](dataObj&) {},
     "colorDepth 32\nresX 1024\nresY 768\ngfxDriver 2\n", KEY_W},
    {"size only", -1, 640, 480, [](dataObj&) {}, "colorDepth 32\nresX 1024\nresY 768\ngfxDriver 2\n", KEY_W},
    {"a key rebound", GFX_AUTODETECT_FULLSCREEN, 800, 600,
     [](dataObj& d) {
         // Only the first slot gets a key. The test expects keyUp to come back as KEY_T while the
         // mode lines stay as in the file.
         std::vector<int> keys = {KEY_T, -1, -1, -1, -1, -1, -1, -1};
         d.getInputObj()->setKeyMap(&keys);
     },
     "colorDepth 32\nresX 1024\nresY 768\ngfxDriver 2\n", KEY_T},
    {"a new mode picked", GFX_AUTODETECT_FULLSCREEN, 800, 600,
     [](dataObj& d) {
         d.getVideoSettings()->setResolution(1280, 1024);
         d.getVideoSettings()->setGfxDriver(GFX_AUTODETECT_WINDOWED);
     },
     "colorDepth 32\nresX 1280\nresY 1024\ngfxDriver 2\n", KEY_W},
    {"only the depth picked", GFX_AUTODETECT_FULLSCREEN, 800, 600,
     [](dataObj& d) { d.getVideoSettings()->setColorDepth(16); },
     "colorDepth 16\nresX 800\nresY 600\ngfxDriver 1\n", KEY_W},
};

// The file is written again for each case, so no case reads what the previous one saved. The
// default gamePaths finds vorkConfig.txt in the scratch working directory.
TEST_F(GamePathsFilesTest, CommandLineModeIsNotSavedUnlessThePlayerPicksOne) {
    for (const overrideCase& c : overrideCases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "vorkConfig.txt";
        std::ofstream(file) << settingsWithMode;
        dataObj data;
        data.readConfig();
        data.overrideVideoMode(c.driver, c.width, c.height);
        EXPECT_EQ(data.getVideoSettings()->getResolutionX(), c.width);
        EXPECT_EQ(data.getVideoSettings()->getGfxDriver(), c.driver < 0 ? 2 : c.driver);
        // When only the depth is picked, the saved file takes the whole mode in effect, including
        // the command line's 800×600 and its driver.
        c.player(data);
        data.saveConfig();
        const std::string saved = readFile(file);
        // rfind with position 0 tests whether the saved file starts with the expected mode lines.
        EXPECT_EQ(saved.rfind(c.savedMode, 0), 0u) << saved;
        EXPECT_NE(saved.find("keyUp " + std::to_string(c.savedKeyUp) + "\n"), std::string::npos) << saved;
    }
}

}  // namespace
