// The benchmark run: a machine baseline first and last, the logic frame and
// the drawn frame (benchmarks registered on their own, such as Survival's,
// run first). Besides the usual console output it writes a Markdown
// table (--results=FILE) giving every figure in time, as a share of the
// 33.3 ms a logic frame may take, as a multiple of the baseline measured in
// the same run, and beside its same-run comparison and goal.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "benchFigures.h"
#include "benchKit.h"
#include "units/vorkMath.h"

namespace {

// What each figure is, what it is compared with and what it should reach.
struct figureRow {
    const char* prefix;  // the benchmark's name, or the start of a family's ending in '/' 
    const char* what;
    const char* versus;  // the comparison measured beside it, if any
    double goalMs;       // 0: none
    double goalVersus;   // largest multiple of the comparison, 0: none
};
const figureRow figureTable[] = {
    {"baseline", "Baseline: 200,000 distances (fixhypot), the machine's speed now", "", 0, 0},
    {"logic/round2peak", "Logic frame, round 2 at its peak", "every pair", 0.030, 0},
    {"logic/crowd/1000", "Logic frame, 1,000 mixed units", "every pair", 2.0, 0},
    {"logic/crowd/10000", "Logic frame, 10,000 mixed units", "", 33.0, 0},
    {"draw/", "Drawn frame at round 2's peak", "plain Allegro frame", 0, 1.3},
    {"bmSurvivalLogicFrame", "Logic frame, Survival at wave 20 (Rizidi kept whole, nothing killed)", "", 0, 0},
    {"bmSurvivalDrawFrame", "Drawn frame, Survival at wave 20, 640x480x32", "", 0, 0},
};

// The row named exactly, or the first whose name ends in '/' and begins the benchmark's.
const figureRow* rowFor(const std::string& name) {
    for (const figureRow& row : figureTable) {
        size_t length = std::strlen(row.prefix);
        bool family = length > 0 && row.prefix[length - 1] == '/';
        if (family ? name.compare(0, length, row.prefix) == 0 : name == row.prefix) return &row;
    }
    return nullptr;
}

std::string timeText(double ms) {
    char text[32];
    if (ms < 1.0)
        std::snprintf(text, sizeof text, "%.1f µs", ms * 1000.0);
    else
        std::snprintf(text, sizeof text, "%.2f ms", ms);
    return text;
}

// Baseline work: distances between points of a fixed cloud.
const int baselineCalls = 200000;
void baseline(benchmark::State& state) {
    benchKit::startLibrary(32);
    int sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < baselineCalls; i++) {
            int x = (int)((i * 7919u) & 0xffffffu), y = (int)((i * 104729u) & 0xffffffu);
            sum += calcDist(x, y, y, x);
        }
        benchmark::DoNotOptimize(sum);
    }
}

class tableReporter : public benchmark::ConsoleReporter {
public:
    explicit tableReporter(std::string file) : path(std::move(file)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repeated figures report their median over the repetitions.
            bool single = run.run_type == Run::RT_Iteration;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(single || median) || run.iterations == 0) continue;
            measured m;
            m.name = run.run_name.function_name;
            m.label = run.report_label;
            m.ms = run.real_accumulated_time / (double)run.iterations * 1000.0;
            auto v = run.counters.find(figures::versusMs);
            m.versusMs = v == run.counters.end() ? 0 : (double)v->second;
            results.push_back(m);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (path.empty()) return;
        double base = 0;
        int baseRuns = 0;
        for (const measured& m : results)
            if (m.name.compare(0, 8, "baseline") == 0) base += m.ms, baseRuns++;
        if (baseRuns) base /= baseRuns;

        FILE* out = std::fopen(path.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "vorkBench: cannot write %s\n", path.c_str());
            return;
        }
        std::fprintf(out, "| Figure | Time | Share of 33.3 ms | x baseline | Measured beside it | Goal | Met |\n");
        std::fprintf(out, "|---|---|---|---|---|---|---|\n");
        for (const measured& m : results) {
            const figureRow* row = rowFor(m.name);
            std::string what = row ? row->what : m.name;
            if (row && std::strcmp(row->prefix, "draw/") == 0) what += ", " + m.name.substr(5, m.name.find('/', 5) - 5);
            if (!m.label.empty()) what += " (" + m.label + ")";
            std::string beside = "", goal = "", met = "";
            double ratio = m.versusMs > 0 ? m.ms / m.versusMs : 0;
            if (row && m.versusMs > 0) {
                char text[96];
                std::snprintf(text, sizeof text, "%s: %s (%.2fx)", row->versus, timeText(m.versusMs).c_str(), ratio);
                beside = text;
            }
            if (row && row->goalMs > 0) {
                goal = "< " + timeText(row->goalMs);
                met = m.ms < row->goalMs ? "yes" : "no";
            } else if (row && row->goalVersus > 0) {
                char text[48];
                std::snprintf(text, sizeof text, "<= %.1fx %s", row->goalVersus, row->versus);
                goal = text;
                met = m.versusMs > 0 && ratio <= row->goalVersus ? "yes" : "no";
            }
            std::fprintf(out, "| %s | %s | %.1f %% | %.3f | %s | %s | %s |\n", what.c_str(), timeText(m.ms).c_str(),
                         100.0 * m.ms / benchKit::frameBudgetMs, base > 0 ? m.ms / base : 0.0, beside.c_str(),
                         goal.c_str(), met.c_str());
        }
        std::fprintf(out, "\nBaseline in this run: %.3f ms (mean of the first and the last measurement).\n", base);
        std::fclose(out);
    }

private:
    struct measured {
        std::string name, label;
        double ms = 0, versusMs = 0;
    };
    std::string path;
    std::vector<measured> results;
};

}  // namespace

namespace figures {
void registerBaseline() {
    benchmark::RegisterBenchmark("baseline", baseline)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(figures::repetitions)
        ->ReportAggregatesOnly(true);
}
}  // namespace figures

int main(int argc, char** argv) {
    // Our one flag; the rest belong to the benchmark library.
    std::string results;
    std::vector<char*> args;
    for (int i = 0; i < argc; i++) {
        if (std::strncmp(argv[i], "--results=", 10) == 0)
            results = argv[i] + 10;
        else
            args.push_back(argv[i]);
    }
    int count = (int)args.size();
    benchmark::Initialize(&count, args.data());

    figures::registerBaseline();
    figures::registerLogic();
    figures::registerDraw();
    figures::registerBaseline();  // again at the end: the machine may have changed meanwhile

    tableReporter reporter(results);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
