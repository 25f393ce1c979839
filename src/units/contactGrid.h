#ifndef VORK_UNITS_CONTACTGRID_H
#define VORK_UNITS_CONTACTGRID_H

#include <vector>

#include "units/contactFinder.h"

// A uniform grid over the units' centres, made anew every logic frame. Each
// unit that can touch (it has a hitbox) sits in the cell of its centre; a
// question looks at the cells within its own radius plus the largest radius
// of the frame. Units much larger than a cell (a growing explosion, say) are
// kept apart and offered to every question, so one of them does not widen
// every search. Storage is reused from frame to frame.
class contactGrid : public contactFinder {
public:
    contactGrid();

    void build(const std::vector<unit*>& units) override;
    const std::vector<unit*>& near(unit* u) override;

private:
    struct cellRange {
        int x0, x1, y0, y1;
    };
    cellRange cellsAround(long long x, long long y, long long range) const;
    int column(long long pixelX) const;
    int row(long long pixelY) const;

    const std::vector<unit*>* source;
    int builtSize;      // size of the list at the build
    int cellPixels;     // side of a cell
    long long originX, originY;  // pixel of the first cell's corner
    int columns, rows;
    long long smallReach;  // fixed: largest radius among the units in cells
    std::vector<int> cellOf;     // by list position, -1 when not in a cell
    std::vector<int> cellStart;  // by cell, its first entry in `entries`; one extra at the end
    std::vector<int> entries;    // list positions, cell after cell, ascending within a cell
    std::vector<int> large;      // list positions of the units kept apart, ascending
    std::vector<int> found;      // scratch of a question
    std::vector<unit*> result;
};

#endif
