// The rewind's time: 100 games spoilt by random play, one on each of deals 1 to 100, each
// searched from its lost table back to the latest position the solver wins from, as the play
// screen's rewind does (the solver as the win search, 2 s a position, 4.5 s in all).
// Reports the median and the slowest game, and the most positions one rewind asked.
#include "tests/game/play/RuinedGames.h"

#include "game/play/RewindSearch.h"
#include "tools/solver/GameWinSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// The play screen's layout text of a board: the dealt table gives each card its deal index.
class LayoutWriter {
public:
    explicit LayoutWriter(const solver::Board& dealt) {
        for (int column = 0; column < solver::Board::columnCount; ++column) {
            const auto& cards = dealt.column(column);
            for (int i = 0; i < cards.size; ++i) {
                index[cards.cards[i]] = i * solver::Board::columnCount + column;
            }
        }
    }
    std::string write(const solver::Board& board) const {
        std::vector<std::string> regions;
        for (int column = 0; column < solver::Board::columnCount; ++column) {
            std::string text;
            const auto& cards = board.column(column);
            for (int i = 0; i < cards.size; ++i) {
                if (i > 0) {
                    text += ',';
                }
                text += card(cards.cards[i]);
            }
            regions.push_back(text);
        }
        for (int cell = 0; cell < solver::Board::cellCount; ++cell) {
            regions.push_back(board.cell(cell) == solver::noCard ? "" : card(board.cell(cell)));
        }
        for (int suit = 0; suit < 4; ++suit) {
            std::string text;
            for (int value = 1; value <= board.home(suit); ++value) {
                if (value > 1) {
                    text += ',';
                }
                text += card(solver::makeCard(value, suit));
            }
            regions.push_back(text);
        }
        std::string layout;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (i > 0) {
                layout += ';';
            }
            layout += regions[i].empty() ? "@" : regions[i];
        }
        return layout;
    }

private:
    std::string card(solver::Card c) const {
        return std::to_string(solver::suitOf(c)) + "_" + std::to_string(solver::valueOf(c)) +
               "_1_" + std::to_string(index[c]);
    }
    std::array<int, 256> index{};
};

void BM_RewindOfRuinedGames(benchmark::State& state) {
    std::vector<std::vector<std::string>> games;
    for (int deal = 1; deal <= 100; ++deal) {
        for (unsigned seed = 1; games.size() < static_cast<std::size_t>(deal); ++seed) {
            ruined::RuinedGame game = ruined::ruinGame(deal, seed);
            if (game.positions.empty()) {
                continue;
            }
            LayoutWriter writer(game.positions.front());
            std::vector<std::string> layouts;
            for (const solver::Board& board : game.positions) {
                layouts.push_back(writer.write(board));
            }
            games.push_back(std::move(layouts));
        }
    }
    solver::GameWinSearch search;
    std::vector<double> seconds;
    int mostSearches = 0;
    std::size_t longest = 0;
    for (auto _ : state) {
        seconds.clear();
        for (const auto& positions : games) {
            std::atomic<bool> cancelled{false};
            auto start = std::chrono::steady_clock::now();
            RewindSearch::Result result =
                RewindSearch::latestWinnable(positions, search, {}, cancelled);
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            mostSearches = std::max(mostSearches, result.searches);
            longest = std::max(longest, positions.size());
            benchmark::DoNotOptimize(result);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["games"] = static_cast<double>(seconds.size());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["slowest_ms"] = seconds.back() * 1000;
    state.counters["most_positions_asked"] = mostSearches;
    state.counters["longest_game"] = static_cast<double>(longest);
}
BENCHMARK(BM_RewindOfRuinedGames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
