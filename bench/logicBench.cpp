// The logic frame (the three unit passes and createUnits) at round 2's
// busiest moment and for crowds of 1,000 and 10,000 mixed units, each beside
// the same frames with the contact check walking every pair.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "allPairsFinder.h"
#include "benchFigures.h"
#include "benchKit.h"

namespace {

using namespace benchKit;

// Frames timed per iteration: one second of play.
const int framesPerIteration = 30;
// Round 2 is timed in a window of frames around its peak.
const int peakWindowBefore = framesPerIteration / 2;
const unsigned crowdSeed = 7;
// The 1,000-unit crowd lives in a 3000 x 3000 arena; larger crowds keep its density.
const int crowdBaseCount = 1000;
const int crowdBaseSide = 3000;

int crowdSide(int count) { return (int)std::lround(crowdBaseSide * std::sqrt((double)count / crowdBaseCount)); }

roundTwo& sharedRound() {
    static std::unique_ptr<roundTwo> round;
    if (!round) {
        startLibrary(32);
        round.reset(new roundTwo());
    }
    return *round;
}

// Seconds of logic per frame over the window around the peak.
double roundTwoWindow(roundTwo& round, contactFinder* finder) {
    round.units().setContactFinder(finder);
    int first = round.peakFrame() - peakWindowBefore;
    round.playTo(first < 0 ? 0 : first);
    double spent = 0;
    for (int f = 0; f < framesPerIteration; f++) spent += round.pass();
    round.units().setContactFinder(nullptr);
    return spent / framesPerIteration;
}

void roundTwoPeak(benchmark::State& state) {
    roundTwo& round = sharedRound();
    allPairsFinder everyPair;
    double gridTotal = 0, pairsTotal = 0;
    for (auto _ : state) {
        double grid = roundTwoWindow(round, nullptr);
        double pairs = roundTwoWindow(round, &everyPair);
        state.SetIterationTime(grid);
        gridTotal += grid;
        pairsTotal += pairs;
    }
    state.counters[figures::versusMs] = pairsTotal / state.iterations() * 1000.0;
    state.counters[figures::units] = round.peakUnits();
    state.SetLabel("frame " + std::to_string(round.peakFrame()) + ", " + std::to_string(round.peakUnits()) +
                   " units");
}

// Seconds per logic frame over the first second of a fresh crowd.
double crowdSecond(DATAFILE* pictures, int count, contactFinder* finder) {
    crowd c(pictures, count, crowdSide(count), crowdSeed);
    c.units().setContactFinder(finder);
    double spent = 0;
    for (int f = 0; f < framesPerIteration; f++) {
        auto start = std::chrono::steady_clock::now();
        c.frame();
        spent += secondsSince(start);
        c.tidy();
    }
    return spent / framesPerIteration;
}

void crowdFrame(benchmark::State& state) {
    startLibrary(32);
    static DATAFILE* pictures = loadPictures();
    const int count = (int)state.range(0);
    const bool compare = state.range(1) != 0;
    allPairsFinder everyPair;
    double pairsTotal = 0;
    for (auto _ : state) {
        state.SetIterationTime(crowdSecond(pictures, count, nullptr));
        if (compare) pairsTotal += crowdSecond(pictures, count, &everyPair);
    }
    if (compare) state.counters[figures::versusMs] = pairsTotal / state.iterations() * 1000.0;
    state.counters[figures::units] = count;
    int side = crowdSide(count);
    state.SetLabel(std::to_string(side) + "x" + std::to_string(side) + " arena");
}

}  // namespace

namespace figures {

void registerLogic() {
    benchmark::RegisterBenchmark("logic/round2peak", roundTwoPeak)
        ->UseManualTime()
        ->Iterations(3)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    for (int count : {1000, 10000}) {
        const bool compare = count <= crowdBaseCount;  // every pair for 10,000 would take minutes
        benchmark::RegisterBenchmark(("logic/crowd/" + std::to_string(count)).c_str(), crowdFrame)
            ->Args({count, compare ? 1 : 0})
            ->UseManualTime()
            ->Iterations(2)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace figures
