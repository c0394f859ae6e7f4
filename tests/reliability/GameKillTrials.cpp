// Kill trials of the whole game at every store write: `tableau script` plays a scenario (a deal
// won with saves on the way, a saved game given up for another deal, a lost table) under
// strace, which kills it with SIGKILL at its Nth pwrite64, for every N of the scenario's run
// (or every Kth with --every K). Each time the store is opened as the next start opens it, and
// the progress it holds must be no less than what any earlier kill point left, and no game may
// be counted twice. Then pairs of games started together on one data folder: every game that
// says it ended well has its win in the store, every other says why.
//   game_kill_trials TABLEAU RESOURCES SOURCE_DIR WORK_DIR [--every K] [--pairs P] [--jobs J]
#include "engine/storage/SettingsStore.h"
#include "hosts/common/HostPaths.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Setup {
    std::string tableau, resources, source;
    fs::path work;
    int every = 1, pairs = 10, jobs = 8;
};

struct Scenario {
    std::string name;
    std::string script;
    std::vector<int> deals; // in the order the scenario plays them
};

// What a start finds in the store; compared by (won, counted, deal, moves) in that order.
struct Progress {
    int won = 0;
    int ledger = 0; // games played, and a saved game not yet counted that will be
    int dealAt = 0; // which of the scenario's deals is current
    int moves = -1; // the saved game's move counter; -1 with none
    auto key() const { return std::tie(won, ledger, dealAt, moves); }
    std::string text() const {
        std::ostringstream out;
        out << "won " << won << ", counted " << ledger << ", deal #" << dealAt << ", saved moves "
            << moves;
        return out.str();
    }
};

std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            out.append(buffer, n);
        }
        pclose(pipe);
    }
    return out;
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string gameCommand(const Setup& setup, const fs::path& script, const fs::path& data) {
    return quoted(setup.tableau) + " script " + quoted(script) + " --resources " +
           quoted(setup.resources) + " --data-dir " + quoted(data);
}

// Leaving for the background and coming back saves the game, whatever the buttons show.
constexpr const char* kSave = "background\nforeground\nframes 2\n";

// The moves of deal N typed as the keyboard types them, each given time to land, with the game
// saved every `saveEvery` moves.
std::string typedMoves(const Setup& setup, int deal, std::size_t count, std::size_t saveEvery) {
    std::istringstream moves(run(quoted(setup.tableau) + " solve " + std::to_string(deal)));
    std::string script;
    std::string move;
    for (std::size_t i = 0; i < count && moves >> move; ++i) {
        for (char key : move) {
            script += std::string("key ") + key + "\n";
        }
        script += "frames 20\n";
        if ((i + 1) % saveEvery == 0) {
            script += kSave;
        }
    }
    return script;
}

std::string lostTableFixture(const Setup& setup) {
    std::ifstream in(fs::path(setup.source) / "tests/e2e/lose.script");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("setting string game_data ", 0) == 0) {
            return line + "\n";
        }
    }
    std::cerr << "game_kill_trials: no lost table in tests/e2e/lose.script\n";
    std::exit(2);
}

std::vector<Scenario> scenarios(const Setup& setup) {
    const std::string start = "setting bool is_show_help true\nsetting bool game_first_play false\n"
                              "wait 1.1\n";
    return {
        {"won", start + "play 5\nwait 3\n" + typedMoves(setup, 5, 1000, 15) + "wait 4\n", {5}},
        {"given up",
         start + "play 5\nwait 3\n" + typedMoves(setup, 5, 8, 8) + "play 7\nwait 3\n" + kSave,
         {5, 7}},
        {"lost",
         start + "setting int game_current_play_num 5\n" + lostTableFixture(setup) +
             "continue\nwait 2\n",
         {5}},
    };
}

int savedMoves(const std::string& text) {
    if (text == "0" || text == "NODATA") {
        return -1;
    }
    std::string last = text.substr(0, text.find_last_not_of('$') + 1);
    last = last.substr(last.find_last_of('$') + 1);
    std::vector<std::string> parts;
    std::istringstream split(last);
    for (std::string part; std::getline(split, part, ';');) {
        parts.push_back(part);
    }
    return parts.size() == 18 ? std::atoi(parts[16].c_str()) : -2;
}

Progress progressIn(const fs::path& data, const Scenario& scenario) {
    auto store = engine::SettingsStore::open(hosts::settingsFileIn(data));
    Progress progress;
    progress.won = store->getInt("game_scores_won", 0);
    progress.moves = savedMoves(store->getString("game_data", "0"));
    const bool pending = progress.moves >= 0 && !store->getBool("game_data_counted", false);
    progress.ledger = store->getInt("game_scores_play_count", 0) + (pending ? 1 : 0);
    const int deal = store->getInt("game_current_play_num", 0);
    const auto at = std::find(scenario.deals.begin(), scenario.deals.end(), deal);
    progress.dealAt =
        at == scenario.deals.end() ? 0 : static_cast<int>(at - scenario.deals.begin());
    return progress;
}

int writesOf(const Setup& setup, const fs::path& script, const fs::path& data) {
    const fs::path log = data.string() + ".writes";
    std::system(("strace -f -qq -e trace=pwrite64 -o " + quoted(log.string()) + " " +
                 gameCommand(setup, script, data) + " >/dev/null 2>&1")
                    .c_str());
    std::ifstream in(log);
    int writes = 0;
    for (std::string line; std::getline(in, line);) {
        writes += line.find("pwrite64(") != std::string::npos;
    }
    return writes;
}

// Every kill point of one scenario; the count of points that showed less progress than an
// earlier one or a game counted twice.
int trialsOf(const Setup& setup, const Scenario& scenario, int& points) {
    const fs::path dir = setup.work / scenario.name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "game.script";
    std::ofstream(script) << scenario.script;
    const int writes = writesOf(setup, script, dir / "whole");
    const Progress whole = progressIn(dir / "whole", scenario);
    std::vector<int> kills;
    for (int n = 1; n <= writes; n += setup.every) {
        kills.push_back(n);
    }
    std::vector<Progress> found(kills.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < setup.jobs; ++j) {
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < kills.size();) {
                const fs::path data = dir / std::to_string(kills[i]);
                std::system(("strace -f -qq -o /dev/null -e trace=pwrite64 -e inject=pwrite64:"
                             "signal=KILL:when=" +
                             std::to_string(kills[i]) + " " + gameCommand(setup, script, data) +
                             " >/dev/null 2>&1")
                                .c_str());
                found[i] = progressIn(data, scenario);
                fs::remove_all(data);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    int faults = 0;
    Progress best;
    for (std::size_t i = 0; i < kills.size(); ++i) {
        const Progress& p = found[i];
        if (p.key() < best.key()) {
            ++faults;
            std::cout << scenario.name << ": kill at write " << kills[i] << " left " << p.text()
                      << ", less than an earlier " << best.text() << "\n";
        }
        if (p.won > whole.won || p.ledger > whole.ledger) {
            ++faults;
            std::cout << scenario.name << ": kill at write " << kills[i] << " left " << p.text()
                      << ", a game counted twice (the whole run: " << whole.text() << ")\n";
        }
        best = std::max(best, p,
                        [](const Progress& a, const Progress& b) { return a.key() < b.key(); });
    }
    points += static_cast<int>(kills.size());
    std::cout << scenario.name << ": " << writes << " writes, " << kills.size() << " kill points, "
              << faults << " losses or double counts; the whole run: " << whole.text() << "\n";
    return faults;
}

// Two games of the won scenario started together on one folder.
int pairsOnOneFolder(const Setup& setup, const Scenario& won) {
    const fs::path dir = setup.work / "pairs";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "game.script";
    std::ofstream(script) << won.script;
    int faults = 0;
    int refused = 0;
    for (int pair = 0; pair < setup.pairs; ++pair) {
        const fs::path data = dir / std::to_string(pair);
        int status[2];
        std::thread games[2];
        for (int g = 0; g < 2; ++g) {
            games[g] = std::thread([&, g] {
                status[g] = std::system((gameCommand(setup, script, data) + " >/dev/null 2>" +
                                         quoted(data.string() + "." + std::to_string(g)))
                                            .c_str());
            });
        }
        int ended = 0;
        for (int g = 0; g < 2; ++g) {
            games[g].join();
            std::ifstream in(data.string() + "." + std::to_string(g));
            const std::string err{std::istreambuf_iterator<char>(in), {}};
            if (status[g] == 0) {
                ++ended;
            } else if (err.find("another tableau is using the data folder") != std::string::npos) {
                ++refused;
            } else {
                ++faults;
                std::cout << "pair " << pair << ": a game failed without saying why\n";
            }
        }
        const int wins =
            engine::SettingsStore::open(hosts::settingsFileIn(data))->getInt("game_scores_won", 0);
        if (wins != ended) {
            ++faults;
            std::cout << "pair " << pair << ": " << ended << " games ended well, " << wins
                      << " wins kept\n";
        }
    }
    std::cout << "two games on one folder: " << setup.pairs << " pairs, " << refused
              << " second games refused with a message, " << faults << " lost wins or silent "
              << "failures\n";
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: game_kill_trials TABLEAU RESOURCES SOURCE_DIR WORK_DIR [--every K] "
                     "[--pairs P] [--jobs J]\n";
        return 2;
    }
    Setup setup{argv[1], argv[2], argv[3], argv[4]};
    for (int i = 5; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::max(1, std::atoi(argv[i + 1]));
        (option == "--every"   ? setup.every
         : option == "--pairs" ? setup.pairs
                               : setup.jobs) = value;
    }
    if (std::system("strace -V >/dev/null 2>&1") != 0) {
        std::cout << "game_kill_trials: strace is not installed (scripts/install-deps); skipped\n";
        return 77;
    }
    const std::vector<Scenario> all = scenarios(setup);
    int faults = 0;
    int points = 0;
    for (const Scenario& scenario : all) {
        faults += trialsOf(setup, scenario, points);
    }
    faults += pairsOnOneFolder(setup, all.front());
    std::cout << "game kill trials: " << points << " kill points, " << faults << " faults\n";
    fs::remove_all(setup.work);
    return faults == 0 ? 0 : 1;
}
