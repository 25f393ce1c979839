#ifndef VORK_SHELL_GAMEASSETS_H
#define VORK_SHELL_GAMEASSETS_H

#include <allegro.h>

#include <string>

// The game's pictures, loaded once at start-up and kept to the end: the
// menus, the battle and the help page all borrow them from here, so none of
// them loads, replaces or unloads a datafile of its own.
class gameAssets {
public:
    gameAssets() = default;
    ~gameAssets();
    gameAssets(const gameAssets&) = delete;
    gameAssets& operator=(const gameAssets&) = delete;

    // Loads the picture datafile through the datafile check. False (and no
    // pictures) when it is missing, no regular file, refused by the check or
    // holds fewer than the game's pictures. Pictures once loaded stay: a
    // second load is refused, so nothing that borrowed them is left pointing
    // into a freed datafile.
    bool load(const std::string& pictureFile);

    // The picture datafile; null until loaded.
    DATAFILE* pictures() const { return datafile; }
    // Picture `index`, or null when there is none.
    BITMAP* picture(int index) const;

private:
    DATAFILE* datafile = nullptr;
};

#endif
