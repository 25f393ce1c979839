/*
 * Hands back a datafile object as a bitmap only after checking that the index lies before DAT_END.
 */
#include "shell/datafilePicture.h"

BITMAP* datafilePicture(DATAFILE* data, int index) {
    if (!data || index < 0) return nullptr;
    for (int i = 0; i < index; ++i)
        if (data[i].type == DAT_END) return nullptr;
    if (data[index].type != DAT_BITMAP) return nullptr;
    return static_cast<BITMAP*>(data[index].dat);
}
