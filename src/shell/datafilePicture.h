#ifndef VORK_SHELL_DATAFILEPICTURE_H
#define VORK_SHELL_DATAFILEPICTURE_H

#include <allegro.h>

// Picture `index` of a datafile, or null when there is no such bitmap (no
// datafile, an index past its end, or an object of another type).
BITMAP* datafilePicture(DATAFILE* data, int index);

#endif
