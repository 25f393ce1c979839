#ifndef VORK_SHELL_DATAOBJ_H
#define VORK_SHELL_DATAOBJ_H

#include <allegro.h>

#include "shell/pictureIds.h"

class videoSettings;
class inputObj;
class arena;

// The one shared context of the game: owns the video settings, the input
// state, the arena and the picture datafile, and reads and writes the
// settings file vorkConfig.txt.
class dataObj {
public:
    dataObj();
    ~dataObj();
    dataObj(const dataObj&) = delete;
    dataObj& operator=(const dataObj&) = delete;

    // Settings from vorkConfig.txt in the working directory (or the named file).
    void readConfig();
    void readConfig(const char* fileName);
    // Writes all 15 settings; a file that cannot be written changes nothing.
    void saveConfig();
    void saveConfig(const char* fileName);

    videoSettings* getVideoSettings() { return video; }
    int setVideoSettings(videoSettings* v) { video = v; return 0; }
    inputObj* getInputObj() { return input; }
    int setInputObj(inputObj* i) { input = i; return 0; }
    arena* getArena() { return field; }
    int setArena(arena* a) { field = a; return 0; }

    DATAFILE* getDatafile() { return datafile; }
    // Loads the picture datafile; null (the previous one kept) when it is
    // missing, unreadable or holds fewer than 60 pictures. The first one loaded
    // stays until the end (the menus point into it); a later one replaces and
    // unloads the one held before it.
    DATAFILE* setDatafile(const char* name);

    int getCharID() { return charID; }
    void setCharID(int id) { charID = id; }
    int getCampaignID() { return campaignID; }
    void setCampaignID(int id) { campaignID = id; }

    // Picture `index` of a datafile, or null when there is no such bitmap.
    static BITMAP* getPic(DATAFILE* data, int index);

private:
    DATAFILE* datafile;
    videoSettings* video;
    arena* field;
    inputObj* input;
    int charID;
    int campaignID;
    DATAFILE* menuDatafile;  // the first datafile loaded; the menus keep pointers into it
};

#endif
