// Reading 64 KB of the longest drags a script may hold ("drag ... 10000"), the script that
// once took 7 GB before its first step ran. Reported: the steps and their bytes for each byte
// of script (target: a few steps a line, so memory grows with the script's length alone).
#include "hosts/script/ScriptParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ParseLongestDrags64KB(benchmark::State& state) {
    const std::string line = "drag 0 0 479 319 10000\n";
    std::string text;
    while (text.size() < 64 * 1024) {
        text += line;
    }
    std::size_t steps = 0;
    for (auto _ : state) {
        hosts::ParsedScript script = hosts::parseScript(text);
        steps = script.steps.size();
        benchmark::DoNotOptimize(script);
    }
    double bytes = static_cast<double>(text.size());
    state.counters["steps_per_line"] =
        static_cast<double>(steps) / static_cast<double>(text.size() / line.size());
    state.counters["step_bytes_per_script_byte"] =
        static_cast<double>(steps * sizeof(hosts::ScriptStep)) / bytes;
}

} // namespace

BENCHMARK(BM_ParseLongestDrags64KB)->Unit(benchmark::kMillisecond);
