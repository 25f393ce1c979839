#include "shell/gameAssets.h"

#include "shell/datafileCheck.h"
#include "shell/datafilePicture.h"
#include "shell/pictureIds.h"

namespace {

// The pictures the game uses are objects 0 to pictureCount-1, all bitmaps. The
// walk stops at the first object that is not a bitmap, so it never passes the
// DAT_END mark.
bool holdsGamePictures(const DATAFILE* data) {
    for (int i = 0; i < pictureCount; ++i)
        if (data[i].type != DAT_BITMAP) return false;
    return true;
}

}  // namespace

gameAssets::~gameAssets() {
    if (datafile) unload_datafile(datafile);
}

bool gameAssets::load(const std::string& pictureFile) {
    if (datafile) return false;
    DATAFILE* loaded = datafileCheck::load(pictureFile.c_str(), datafileCheck::pictures(pictureCount));
    if (!loaded) return false;
    if (!holdsGamePictures(loaded)) {
        unload_datafile(loaded);
        return false;
    }
    datafile = loaded;
    return true;
}

BITMAP* gameAssets::picture(int index) const { return datafilePicture(datafile, index); }
