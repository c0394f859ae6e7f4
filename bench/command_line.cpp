// The command line's cost as a user meets it: whole processes of `tableau solve 1`,
// `tableau deal 1` and `tableau --version`, each started and waited for, start-up and loading
// included. Reports the milliseconds a run (wall and CPU) and the largest resident set of a run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double cpuSeconds = 0;
    long peakKilobytes = 0;
};

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Output goes to /dev/null so that only the program's own work is timed.
Run spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    Run run;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        run.ok = ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
                 WEXITSTATUS(status) == 0;
        run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        run.peakKilobytes = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

Run runTableau(std::vector<std::string> args) {
    args.insert(args.begin(), TABLEAU_BINARY_DIR "/tableau");
    return spawn(std::move(args));
}

// A spawned child carries the largest resident set of this large program from before its exec,
// so GNU time, small, starts tableau and reports its peak; -1 when it cannot.
long peakKilobytes(std::vector<std::string> args) {
    const std::string report = "/tmp/tableau-bench-peak-" + std::to_string(::getpid());
    args.insert(args.begin(),
                {"/usr/bin/time", "-f", "%M", "-o", report, TABLEAU_BINARY_DIR "/tableau"});
    long peak = spawn(std::move(args)).ok ? 0 : -1;
    std::ifstream in(report);
    if (!(in >> peak)) {
        peak = -1;
    }
    std::remove(report.c_str());
    return peak;
}

void measure(benchmark::State& state, const std::vector<std::string>& args) {
    double cpu = 0;
    for (auto _ : state) {
        const Run run = runTableau(args);
        if (!run.ok) {
            state.SkipWithError("tableau did not run to a clean exit");
            return;
        }
        cpu += run.cpuSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = 1000 * cpu / runs;
    const long peak = peakKilobytes(args);
    if (peak < 0) {
        state.SkipWithError("no peak memory: /usr/bin/time did not run (scripts/install-deps)");
        return;
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
}

void CommandSolveOneDeal(benchmark::State& state) {
    measure(state, {"solve", "1"});
}

void CommandDeal(benchmark::State& state) {
    measure(state, {"deal", "1"});
}

void CommandVersion(benchmark::State& state) {
    measure(state, {"--version"});
}

BENCHMARK(CommandSolveOneDeal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CommandDeal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CommandVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
