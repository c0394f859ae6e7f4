// Kill trials: a child process plays and saves in a loop as the game does, and is killed with
// SIGKILL at a random moment; the parent opens the store again each time and checks that
// every value the child reported as flushed is there and that the store opened cleanly.
//
//     store_kill_trials [--trials N] [--max-delay-ms M] [--seed S]
//
// Prints the trials, the losses and the stores set aside; exits 1 if any was lost or set aside.
#include "GameSaves.h"

#include "engine/base/Log.h"
#include "engine/storage/SqliteSettingsStore.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    int trials = 1000;
    int maxDelayMs = 40;
    unsigned seed = std::random_device{}();
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--trials") {
            options.trials = static_cast<int>(value);
        } else if (name == "--max-delay-ms") {
            options.maxDelayMs = static_cast<int>(value);
        } else if (name == "--seed") {
            options.seed = static_cast<unsigned>(value);
        }
    }
    return options;
}

// Counts the store's warnings and errors: a clean reopen logs none.
class CountingSink : public engine::LogSink {
public:
    void write(engine::LogLevel level, std::string_view message) override {
        if (level >= engine::LogLevel::Warning) {
            ++count;
            std::cerr << "store: " << message << "\n";
        }
    }
    int count = 0;
};

// The child: plays step after step, writing each flushed step's number to `report`.
[[noreturn]] void playUntilKilled(const std::filesystem::path& file, int report) {
    auto store = engine::SettingsStore::open(file);
    for (long step = gameSaves::resumeStep(*store);; ++step) {
        if (!gameSaves::play(*store, step)) {
            continue;
        }
        const std::string line = std::to_string(step) + "\n";
        if (::write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            _exit(2);
        }
    }
}

// The last whole line the child wrote: the last step it reported flushed, or -1.
long lastReported(int report, long previous) {
    std::string all;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(report, buffer, sizeof buffer)) > 0) {
        all.append(buffer, static_cast<size_t>(n));
    }
    const size_t end = all.rfind('\n');
    if (end == std::string::npos) {
        return previous;
    }
    const size_t start = all.rfind('\n', end - 1);
    return std::strtol(all.c_str() + (start == std::string::npos || end == 0 ? 0 : start + 1),
                       nullptr, 10);
}

// Starts the child, kills it after `delay`, and gives the step it last reported.
long runChild(const std::filesystem::path& file, std::chrono::microseconds delay, long previous) {
    int report[2];
    if (pipe(report) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        playUntilKilled(file, report[1]);
    }
    close(report[1]);
    usleep(static_cast<useconds_t>(delay.count()));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const long reported = lastReported(report[0], previous);
    close(report[0]);
    if (!WIFSIGNALED(status)) {
        std::cerr << "the child ended by itself, status " << status << "\n";
        std::exit(2);
    }
    return reported;
}

int setAsideCount(const std::filesystem::path& dir) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        count += entry.path().filename().string().find(".corrupt-") != std::string::npos ? 1 : 0;
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "tableau-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path dir = pattern;
    const std::filesystem::path file = dir / "settings.db";
    CountingSink sink;
    engine::ScopedLogSink installed(&sink);
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<long> delayUs(0, options.maxDelayMs * 1000L);
    int losses = 0;
    long reported = -1;
    for (int trial = 0; trial < options.trials; ++trial) {
        reported = runChild(file, std::chrono::microseconds(delayUs(random)), reported);
        auto store = engine::SqliteSettingsStore::open(file);
        const std::string wrong =
            store->isPersistent() ? gameSaves::check(*store, reported) : "store not persistent";
        if (!wrong.empty()) {
            ++losses;
            std::cerr << "trial " << trial << ": " << wrong << "\n";
        }
    }
    const int setAside = setAsideCount(dir);
    std::cout << "kill trials: " << options.trials << " trials (seed " << options.seed
              << "), last step flushed " << reported << ", " << losses << " losses, " << setAside
              << " stores set aside, " << sink.count << " store warnings\n";
    std::filesystem::remove_all(dir);
    return losses == 0 && setAside == 0 && sink.count == 0 ? 0 : 1;
}
