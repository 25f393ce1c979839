#include "shell/dataObj.h"

#include "input/inputObj.h"
#include "shell/videoSettings.h"
#include "units/arena.h"

// Placeholder bodies; the real ones follow.
dataObj::dataObj()
    : datafile(nullptr), video(new videoSettings()), field(new arena()), input(new inputObj()), charID(0),
      campaignID(0) {}
dataObj::~dataObj() {}
void dataObj::readConfig() {}
void dataObj::readConfig(const char*) {}
void dataObj::saveConfig() {}
void dataObj::saveConfig(const char*) {}
DATAFILE* dataObj::setDatafile(const char*) { return nullptr; }
BITMAP* dataObj::getPic(DATAFILE*, int) { return nullptr; }
