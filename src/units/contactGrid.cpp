#include "units/contactGrid.h"

#include <algorithm>

#include "units/unit.h"
#include "units/unitGraphics.h"

namespace {

const long long onePixel = 0x10000;  // fixed point
// Cells are at least this wide; units with a larger radius are kept apart.
const int minCellPixels = 64;
// Far-flung units widen the cells rather than multiply them.
const int maxCellsPerSide = 256;
// The contact test measures with fixhypot, which may round a distance down a
// little; the search looks this much further.
const long long searchMargin = 2 * onePixel;
// A question reaching this far gets the whole list: distances that large are
// held at the ends of the fixed range by the contact test itself.
const long long wholeListRange = 16384 * onePixel;

// Half the unit's scaled picture size, rounded up, never below zero: no unit
// reaches further than this (fixed point).
long long radiusOf(unit* u) {
    unitGraphics* g = u->getUnitGraphics();
    long long diameter = (long long)(g ? g->getPicSize() : 0) * u->getDrawScale();
    return diameter > 0 ? diameter / 2 + 1 : 0;
}

}  // namespace

contactGrid::contactGrid()
    : source(nullptr), builtSize(0), cellPixels(minCellPixels), originX(0), originY(0), columns(0), rows(0),
      smallReach(0) {}

void contactGrid::build(const std::vector<unit*>& units) {
    source = &units;
    builtSize = (int)units.size();
    cellOf.assign(units.size(), -1);
    large.clear();
    smallReach = 0;
    columns = rows = 0;

    // Who goes in a cell, and how far the cells must stretch.
    const long long largeRadius = minCellPixels * onePixel;
    long long minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (int i = 0; i < builtSize; i++) {
        unit* u = units[i];
        if (!u || !u->getHitbox()) continue;  // touches nothing
        long long r = radiusOf(u);
        if (r > largeRadius) {
            large.push_back(i);
            continue;
        }
        smallReach = std::max(smallReach, r);
        long long x = u->getPosX(), y = u->getPosY();
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
        }
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        cellOf[i] = 0;
    }
    if (!any) {
        cellStart.assign(1, 0);
        entries.clear();
        return;
    }

    long long span = std::max(maxX - minX, maxY - minY) / onePixel + 1;
    cellPixels = (int)std::max<long long>(minCellPixels, (span + maxCellsPerSide - 1) / maxCellsPerSide);
    originX = minX;
    originY = minY;
    columns = column(maxX) + 1;
    rows = row(maxY) + 1;

    // Counting sort by cell: entries of a cell keep list order.
    cellStart.assign((size_t)columns * rows + 1, 0);
    for (int i = 0; i < builtSize; i++) {
        if (cellOf[i] < 0) continue;
        cellOf[i] = row(units[i]->getPosY()) * columns + column(units[i]->getPosX());
        cellStart[cellOf[i] + 1]++;
    }
    for (size_t c = 1; c < cellStart.size(); c++) cellStart[c] += cellStart[c - 1];
    entries.resize(cellStart.back());
    found.assign(cellStart.begin(), cellStart.end() - 1);  // next free entry of each cell
    for (int i = 0; i < builtSize; i++)
        if (cellOf[i] >= 0) entries[found[cellOf[i]]++] = i;
}

int contactGrid::column(long long x) const {
    long long c = x < originX ? 0 : (x - originX) / (cellPixels * onePixel);
    return (int)std::min<long long>(c, columns > 0 ? columns - 1 : c);
}

int contactGrid::row(long long y) const {
    long long r = y < originY ? 0 : (y - originY) / (cellPixels * onePixel);
    return (int)std::min<long long>(r, rows > 0 ? rows - 1 : r);
}

// Cells whose units may lie within `range` of the point on either axis. The
// mapping from position to cell only ever rises, so a unit whose centre lies
// in the square, or beyond the grid's edge next to it, is in these cells.
contactGrid::cellRange contactGrid::cellsAround(long long x, long long y, long long range) const {
    return cellRange{column(x - range), column(x + range), row(y - range), row(y + range)};
}

const std::vector<unit*>& contactGrid::near(unit* u) {
    result.clear();
    if (!source) return result;
    // The list changed since the build: only the whole list is safe.
    if ((int)source->size() != builtSize) return *source;

    long long range = radiusOf(u) + smallReach + searchMargin;
    if (range >= wholeListRange) return *source;

    found.clear();
    if (columns > 0) {
        cellRange cells = cellsAround(u->getPosX(), u->getPosY(), range);
        for (int r = cells.y0; r <= cells.y1; r++)
            for (int c = cells.x0; c <= cells.x1; c++) {
                int cell = r * columns + c;
                found.insert(found.end(), entries.begin() + cellStart[cell], entries.begin() + cellStart[cell + 1]);
            }
    }
    found.insert(found.end(), large.begin(), large.end());
    std::sort(found.begin(), found.end());
    for (int i : found) result.push_back((*source)[i]);
    return result;
}
