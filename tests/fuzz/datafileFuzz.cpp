// The datafile path on any bytes: the check never crashes or runs away, and
// whatever it accepts the library loads without fault from the check's
// plain copy (which the check accepts unchanged), the game takes its
// pictures from, and everything in it can be drawn and played from.
#include <allegro.h>

#include <cerrno>
#include <string>

#include "fuzzFile.h"
#include "shell/gameAssets.h"
#include "shell/datafileCheck.h"
#include "shell/pictureIds.h"

namespace {

const int depths[] = {15, 16, 24, 32};

BITMAP* canvas = nullptr;
volatile unsigned soundSum = 0;  // keeps the reads of every sound

// Draws every picture the way the game does (whole, masked, scaled and turned)
// and reads every sound through; nested datafiles too.
void useEverything(DATAFILE* data, int level) {
    if (level > 8) fuzzFault("the loader nested deeper than the check allows");
    for (int i = 0; data[i].type != DAT_END; ++i) {
        if (!data[i].dat) fuzzFault("the loader kept an empty object");
        if (data[i].type == DAT_BITMAP) {
            BITMAP* pic = static_cast<BITMAP*>(data[i].dat);
            blit(pic, canvas, 0, 0, 0, 0, pic->w, pic->h);
            draw_sprite(canvas, pic, -pic->w / 2, 3);
            masked_stretch_blit(pic, canvas, 0, 0, pic->w, pic->h, 5, 5, 20, 20);
            rotate_scaled_sprite(canvas, pic, 16, 16, itofix(40), ftofix(0.5));
        } else if (data[i].type == DAT_SAMPLE) {
            SAMPLE* s = static_cast<SAMPLE*>(data[i].dat);
            const unsigned long values = s->len * (s->stereo ? 2 : 1);
            unsigned sum = 0;
            if (s->bits == 8) {
                for (unsigned long v = 0; v < values; ++v) sum += static_cast<unsigned char*>(s->data)[v];
            } else {
                for (unsigned long v = 0; v < values; ++v) sum += static_cast<unsigned short*>(s->data)[v];
            }
            soundSum += sum;
        } else if (data[i].type == DAT_FILE) {
            useEverything(static_cast<DATAFILE*>(data[i].dat), level + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) fuzzFault("the library did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const std::string input = fuzzPath("data.dat");
    writeInput(input, data, size);
    // The colour depth the pictures are converted to changes with the input.
    set_color_depth(depths[size % 4]);
    if (!canvas) canvas = create_bitmap_ex(32, 64, 64);
    if (bitmap_color_depth(canvas) != get_color_depth()) {
        destroy_bitmap(canvas);
        canvas = create_bitmap(64, 64);
    }

    // Any mix of pictures and sounds, as the check allows them.
    datafileCheck::rules anything = datafileCheck::pictures(0);
    anything.samples = true;
    anything.maxSampleLength = datafileCheck::sounds(0).maxSampleLength;
    std::string plain;
    if (datafileCheck::clean(input.c_str(), anything, plain)) {
        // What the loader gets is itself a file the check accepts as it is.
        std::string again;
        writeInput(input, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
        if (!datafileCheck::clean(input.c_str(), anything, again) || again != plain)
            fuzzFault("the plain copy of an accepted file is not accepted as it is");
        DATAFILE* loaded = datafileCheck::load(input.c_str(), anything);
        if (!loaded) fuzzFault("the loader failed on an accepted file");
        useEverything(loaded, 0);
        unload_datafile(loaded);
        writeInput(input, data, size);
    }

    // The game's own way in: at least its 60 pictures, taken by index.
    gameAssets game;
    if (game.load(input)) {
        for (int i = 0; i < pictureCount; ++i) {
            BITMAP* pic = game.picture(i);
            if (!pic) fuzzFault("an accepted picture file lacks a picture");
            draw_sprite(canvas, pic, 0, 0);
        }
    }
    return 0;
}
