#pragma once

#include "game/app/GameApp.h"
#include "game/play/WinSearch.h"

#include <memory>

namespace solver {

// The solver as the game's win search: a layout text read as a table and solved within the
// time given, under the default limits otherwise.
class GameWinSearch : public WinSearch {
public:
    Answer search(const std::string& layout, double seconds) const override;
};

} // namespace solver

// The game with the solver installed as its win search: what the hosts make.
std::unique_ptr<GameApp> makeGameWithWinSearch();
