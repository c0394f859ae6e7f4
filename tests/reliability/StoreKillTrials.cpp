// Kill trials: a child process plays and saves in a loop as the game does, and is killed with
// SIGKILL at a random moment; the parent opens the store again each time and checks that
// every value the child reported as flushed is there and that the store opened cleanly.
//
//     store_kill_trials [--trials N] [--max-delay-ms M] [--seed S] [--damage 1]
//
// With --damage 1 the parent damages the store's header before each trial, so the child is
// killed while replacing a damaged file as often as while playing.
//
// Prints the trials, the losses and the stores set aside; exits 1 if any value was lost, or,
// without --damage, if any store was set aside or the store logged a warning.
#include "GameSaves.h"

#include "engine/base/Log.h"
#include "engine/storage/SqliteSettingsStore.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Options {
    int trials = 1000;
    int maxDelayMs = 40;
    unsigned seed = std::random_device{}();
    bool damage = false;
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
        } else if (name == "--damage") {
            options.damage = value != 0;
        }
    }
    return options;
}

// Counts the store's warnings and errors (a clean reopen logs none) and shows them unless
// they are expected.
class CountingSink : public engine::LogSink {
public:
    explicit CountingSink(bool echo) : echo_(echo) {}
    void write(engine::LogLevel level, std::string_view message) override {
        if (level >= engine::LogLevel::Warning) {
            ++count;
            if (echo_) {
                std::cerr << "store: " << message << "\n";
            }
        }
    }
    int count = 0;

private:
    bool echo_;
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

// A write version SQLite does not know makes the file read-only: damage, every row readable.
void damageHeader(const std::filesystem::path& file) {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    if (io && std::filesystem::file_size(file) >= 100) {
        io.seekp(18);
        io.put('\x03');
    }
}

// Counts the files set aside (the store's own, not their logs) and removes them, so the
// numbering never runs out.
int takeSetAside(const std::filesystem::path& dir) {
    int count = 0;
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos) {
            aside.push_back(entry.path());
            count += name.find('-', name.find(".corrupt-") + 9) == std::string::npos ? 1 : 0;
        }
    }
    for (const auto& path : aside) {
        std::filesystem::remove(path);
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
    CountingSink sink(!options.damage);
    engine::ScopedLogSink installed(&sink);
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<long> delayUs(0, options.maxDelayMs * 1000L);
    int losses = 0;
    int setAside = 0;
    long reported = -1;
    for (int trial = 0; trial < options.trials; ++trial) {
        if (options.damage) {
            damageHeader(file);
        }
        reported = runChild(file, std::chrono::microseconds(delayUs(random)), reported);
        auto store = engine::SqliteSettingsStore::open(file);
        const std::string wrong =
            store->isPersistent() ? gameSaves::check(*store, reported) : "store not persistent";
        if (!wrong.empty()) {
            ++losses;
            std::cerr << "trial " << trial << ": " << wrong << "\n";
        }
        store.reset();
        setAside += takeSetAside(dir);
    }
    std::cout << "kill trials" << (options.damage ? " on damaged stores: " : ": ") << options.trials
              << " trials (seed " << options.seed << "), last step flushed " << reported << ", "
              << losses << " losses, " << setAside << " stores set aside, " << sink.count
              << " store warnings\n";
    std::filesystem::remove_all(dir);
    const bool clean = options.damage || (setAside == 0 && sink.count == 0);
    return losses == 0 && clean ? 0 : 1;
}
