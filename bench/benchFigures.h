// The figures of the benchmark run: counter names shared by the benchmarks
// and the results table, and the registration of each group in run order.
#ifndef VORK_BENCH_BENCHFIGURES_H
#define VORK_BENCH_BENCHFIGURES_H

namespace figures {

// Milliseconds per iteration of the comparison measured beside a figure in
// the same iterations (every pair for the logic, a plain frame for drawing).
const char* const versusMs = "versus_ms";
// Units in the battle measured.
const char* const units = "units";
// A busy machine stalls a run now and then: every figure is measured this
// many times and reported by its median.
const int repetitions = 5;

void registerBaseline();
void registerLogic();
void registerDraw();

}  // namespace figures

#endif
