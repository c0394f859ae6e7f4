#pragma once

#include "ScriptChannel.h"
#include "TableView.h"

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Plays the play screen through a script channel as a finger would: every gesture is placed
// from the dump before it, so it works at any window size. This is the one mapping from a
// solver's move to touches: a drag from the card (a run's lowest card, on its visible strip) to
// the target region's last card, or the centre of an empty region as dealt.
class TableDriver {
public:
    using Json = nlohmann::json;

    // Pictures (screenshot) go to `pictures`, when a folder is given.
    explicit TableDriver(ScriptChannel& channel, std::string pictures = {})
        : channel_(channel), pictures_(std::move(pictures)) {}

    bool send(const std::string& line);
    std::optional<Json> dump();
    // Waits until no card moves between two dumps; the table as it then is. Nothing once the
    // play screen is gone (the win screen came), which is no failure by itself.
    std::optional<TableView> atRest();
    bool screenshot(const std::string& name);
    // A tap on the button that shows the picture.
    bool pressButton(const std::string& picture);

    // What the deal selection's Start does: deal N, once its cards have landed.
    std::optional<TableView> startDeal(int deal);
    // Plays the move by one drag; `before` is the table at rest, `dealt` the table as dealt.
    // The board follows the move. The table after it, or nothing when the play screen went
    // (`won` then tells the board's view). A picture half-way when `inFlight` names one.
    std::optional<TableView> playMove(const TableView& dealt, const TableView& before,
                                      solver::Board& board, const solver::Move& move, int number,
                                      const std::string& inFlight = {});
    // The undo button, and the table once it has come to rest.
    std::optional<TableView> undo();

    bool fail(const std::string& why);
    const std::string& error() const { return error_; }

private:
    bool drag(TableView::Point from, TableView::Point to, const std::string& inFlight);

    ScriptChannel& channel_;
    std::string pictures_;
    std::string error_;
};

// Empty when every card of the deal lies in exactly one region and the table holds the board's
// position (columns card for card, the cells' cards, each suit's height on the foundations);
// else what differs.
std::string tableDiffers(const TableView& view, const solver::Board& board);

bool sceneHolds(const nlohmann::json& dump, const std::string& name);
