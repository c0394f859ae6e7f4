#pragma once

#include <array>
#include <string>
#include <vector>

// Plays moves written as "3a", "a8", "5h" on a dealt table by the game's rules, on its own code
// so that the solver's mistakes cannot hide behind shared ones. "36x3" moves a run of three
// cards at once, which the game allows up to 1 + empty cells + empty columns, the target
// column counted. A card is its deal number:
// suit card % 4 (0 heart, 1 spade, 2 club, 3 diamond), value card / 4 + 1.
class ReplayChecker {
public:
    explicit ReplayChecker(int playNumber);

    // Plays one move; false (and error() says why) when the game would refuse it.
    bool play(const std::string& move);
    // Plays them all, stopping at the first refused one.
    bool playAll(const std::vector<std::string>& moves);

    bool won() const;
    int mostCellsUsed() const { return mostCellsUsed_; }
    const std::string& error() const { return error_; }

private:
    bool playRun(const std::string& move);
    bool take(char place, int& card);
    bool put(char place, int card);

    std::array<std::vector<int>, 8> columns_;
    std::array<int, 4> cells_{-1, -1, -1, -1};
    std::array<std::vector<int>, 4> foundations_;
    int mostCellsUsed_ = 0;
    std::string error_;
};
