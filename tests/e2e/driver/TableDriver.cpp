/*
 * Plays solver moves on the game's table through script lines. State comes in as dumps, and
 * atRest() repeats them until the cards stand still; playMove() turns a move into a drag, applies
 * it to the solver's board and looks where the card landed. The view from startDeal() is needed
 * for every later move, as drop points are worked out from it. Failures go through fail(), which
 * keeps the first reason. tableDiffers() compares a whole view with the board.
 */
#include "TableDriver.h"

#include <cmath>
#include <set>
#include <sstream>

namespace {

constexpr int dragSteps = 6;
// Enough frames between two gestures that the second never counts as a double tap.
constexpr int settleFrames = 12;
// The most dumps atRest() takes; at five frames between them it gives up after 300 frames.
constexpr int restChecks = 60;
constexpr const char* undoPicture = "play_btn_operatecancel_normal";
// The button that brings the button bar back ("play_btn_up1_normal" and its other faces).
constexpr const char* showBarPicture = "play_btn_up";
constexpr int buttonTries = 10;
// Long enough for the bar to finish sliding.
constexpr int barFrames = 30;

std::string point(TableView::Point p) {
    std::ostringstream text;
    text << p.x << ' ' << p.y;
    return text.str();
}

// Both views must hold the same number of cards, since b is indexed by a's size. Equal centres are
// not enough: the layout text has to match too.
bool samePlaces(const TableView& a, const TableView& b) {
    for (std::size_t i = 0; i < a.cards.size(); ++i) {
        if (std::abs(a.cards[i].centre.x - b.cards[i].centre.x) > 0.01 ||
            std::abs(a.cards[i].centre.y - b.cards[i].centre.y) > 0.01) {
            return false;
        }
    }
    return a.layout == b.layout;
}

// The region of the table the solver's place stands for, given the card that moves.
int targetRegion(const TableView& view, const solver::Place& to, solver::Card card) {
    switch (to.kind) {
    case solver::Place::Column:
        return to.index;
    case solver::Place::Cell:
        // The solver's cell index is not used: the card goes to the first free cell, so cells on
        // the table may be filled in another order than on the board.
        for (int cell = 0; cell < solver::Board::cellCount; ++cell) {
            if (view.regions[TableView::firstCell + cell].empty()) {
                return TableView::firstCell + cell;
            }
        }
        return -1;
    case solver::Place::Foundation:
        break;
    }
    // A pile that already shows the card's suit wins over an empty one, wherever it stands. With
    // the piles empty, suit 2, empty, empty, a card of suit 2 goes to the second and a card of
    // suit 0 to the first. The result stays -1 when neither kind is found.
    int empty = -1;
    for (int i = TableView::firstFoundation; i < TableView::regionCount; ++i) {
        if (view.regions[i].empty()) {
            empty = empty < 0 ? i : empty;
        } else if (view.cards[view.regions[i].back()].suit == solver::suitOf(card)) {
            return i;
        }
    }
    return empty;
}

// The card the move carries, or the lowest card of the run it carries.
solver::Card movedCard(const solver::Board& board, const solver::Move& move) {
    if (move.count <= 1 || move.from.kind != solver::Place::Column) {
        return board.cardAt(move.from);
    }
    const solver::Board::Column& column = board.column(move.from.index);
    // In a column of 7 a move of 3 cards gives index 4, the card under the other two; dragging it
    // takes the run along.
    return column.cards[column.size - move.count];
}

} // namespace

bool TableDriver::send(const std::string& line) {
    if (!channel_.send(line)) {
        return fail("the program stopped reading at: " + line);
    }
    return true;
}

std::optional<TableDriver::Json> TableDriver::dump() {
    std::string line;
    if (!send("dump") || !channel_.readLine(&line)) {
        // When send() has failed, its more exact reason is already recorded and this one is
        // dropped.
        fail("no dump");
        return std::nullopt;
    }
    // With exceptions turned off, a bad line comes back as a discarded value.
    Json parsed = Json::parse(line, nullptr, false);
    if (parsed.is_discarded()) {
        fail("a dump that is not JSON: " + line);
        return std::nullopt;
    }
    return parsed;
}

// At rest means that two dumps in a row, five frames apart, show the same places, so at least two
// are taken. A dump that TableView cannot read ends the wait without recording a reason: the
// callers add their own, and playMove() may take it for a won game.
std::optional<TableView> TableDriver::atRest() {
    std::optional<TableView> before;
    for (int i = 0; i < restChecks; ++i) {
        std::optional<Json> current = dump();
        if (!current) {
            return std::nullopt;
        }
        std::optional<TableView> view = TableView::read(*current);
        if (!view) {
            return std::nullopt;
        }
        if (before && samePlaces(*view, *before)) {
            return view;
        }
        before = view;
        send("frames 5");
    }
    fail("the cards never came to rest");
    return std::nullopt;
}

bool TableDriver::screenshot(const std::string& name) {
    return pictures_.empty() || send("screenshot " + pictures_ + "/" + name);
}

// The play screen's button bar slides away a while after it was shown, its buttons disabled
// while it moves: a finger then waits, or first brings the bar back with its show button.
bool TableDriver::pressButton(const std::string& picture) {
    for (int attempt = 0; attempt < buttonTries; ++attempt) {
        std::optional<Json> state = dump();
        if (!state) {
            return false;
        }
        const Json* wanted = nullptr;
        const Json* showBar = nullptr;
        // The wanted button must match by its full name, the show button by the start of its name,
        // as it has several faces.
        for (const auto& button : (*state)["buttons"]) {
            std::string name = button["picture"].get<std::string>();
            wanted = name == picture ? &button : wanted;
            showBar = name.rfind(showBarPicture, 0) == 0 ? &button : showBar;
        }
        if (!wanted) {
            return fail("no button " + picture);
        }
        // A button at x 0 or less counts as out of reach, and the show button is tapped in its
        // place. If that one is missing or disabled, the loop just waits and takes a fresh dump.
        const Json* target = (*wanted)["x"].get<double>() > 0 ? wanted : showBar;
        if (target && (*target)["enabled"].get<bool>()) {
            bool tapped = send("tap " + point({(*target)["x"].get<double>(),
                                               (*target)["y"].get<double>()})) &&
                          send("frames " + std::to_string(settleFrames));
            // Only a tap on the wanted button ends the search; after the show button the bar still
            // has to slide in.
            if (!tapped || target == wanted) {
                return tapped;
            }
        }
        send("frames " + std::to_string(barFrames));
    }
    return fail("the button " + picture + " never came within reach");
}

std::optional<TableView> TableDriver::startDeal(int deal) {
    // A returning player: no demonstration over the first table.
    if (!send("setting bool is_show_help true") || !send("setting bool game_first_play false") ||
        !send("play " + std::to_string(deal)) || !send("wait 1.5")) {
        return std::nullopt;
    }
    std::optional<TableView> dealt = atRest();
    if (!dealt) {
        fail("no play screen on deal " + std::to_string(deal));
    }
    return dealt;
}

bool TableDriver::drag(TableView::Point from, TableView::Point to, const std::string& inFlight) {
    bool sent = send("down " + point(from));
    for (int step = 1; step <= dragSteps && sent; ++step) {
        // Without the cast the division would give 0 until the last step. A drag from x 0 to x 60
        // passes 10, 20 and so on up to 60, with a frame after each.
        double t = static_cast<double>(step) / dragSteps;
        TableView::Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        sent = send("move " + point(at)) && send("frames 1");
        // The picture is taken at step 3 of 6, with the card held half way.
        if (sent && step == dragSteps / 2 && !inFlight.empty()) {
            sent = screenshot(inFlight);
        }
    }
    return sent && send("up " + point(to)) && send("frames " + std::to_string(settleFrames));
}

std::optional<TableView> TableDriver::playMove(const TableView& dealt, const TableView& before,
                                               solver::Board& board, const solver::Move& move,
                                               int number, const std::string& inFlight) {
    const std::string name = "move " + std::to_string(number) + " (" + solver::notation(move) + ")";
    // Card and target are looked up before the board changes, so the board must match the view
    // passed as `before`.
    solver::Card card = movedCard(board, move);
    int index = before.indexOf(solver::suitOf(card), solver::valueOf(card));
    int target = targetRegion(before, move.to, card);
    if (index < 0 || target < 0) {
        fail(name + ": no such card or no free target");
        return std::nullopt;
    }
    if (!drag(before.pickPoint(index), before.dropPoint(target, dealt), inFlight)) {
        return std::nullopt;
    }
    // Applied before the table is read, because won() below must already count this move. When the
    // card then fails to land, the board still holds the move.
    board.apply(move);
    std::optional<TableView> after = atRest();
    if (!after) {
        // The last card up ends the game: the win screen follows, checked by the caller.
        if (!board.won()) {
            fail("no play screen after " + name);
        }
        return std::nullopt;
    }
    // The index found in the earlier view is used for the same card here. Only the moved card is
    // checked, not the rest of the table.
    if (after->regionOf(index) != target) {
        fail(name + ", " + solver::cardName(card) + " did not land; the table: " + after->layout);
        return std::nullopt;
    }
    return after;
}

// Takes back the move in the game alone; the caller has to bring its solver board back itself.
std::optional<TableView> TableDriver::undo() {
    if (!pressButton(undoPicture)) {
        return std::nullopt;
    }
    std::optional<TableView> view = atRest();
    if (!view) {
        fail("no play screen after an undo");
    }
    return view;
}

// Later failures often follow from the first, so only the first reason is kept. The result is
// false for callers to return directly.
bool TableDriver::fail(const std::string& why) {
    if (error_.empty()) {
        error_ = why;
    }
    return false;
}

namespace {

// Writes cards in the same form as boardColumn(), each name followed by a space, so that the two
// texts can be compared as they are.
std::string cardsOf(const TableView& view, const std::vector<int>& held) {
    std::string text;
    for (int index : held) {
        text += solver::cardName(solver::makeCard(view.cards[index].value, view.cards[index].suit));
        text += ' ';
    }
    return text;
}

std::string boardColumn(const solver::Board::Column& column) {
    std::string text;
    for (int i = 0; i < column.size; ++i) {
        text += solver::cardName(column.cards[i]) + ' ';
    }
    return text;
}

} // namespace

// Returns the first difference found, or an empty string when table and board agree. The check
// that each card lies in exactly one region comes first, since the later steps use the indices in
// the regions without testing them again.
std::string tableDiffers(const TableView& view, const solver::Board& board) {
    std::vector<int> seen(view.cards.size(), 0);
    for (const std::vector<int>& region : view.regions) {
        for (int index : region) {
            // The range tests must stand before the count, which uses the index.
            if (index < 0 || index >= static_cast<int>(seen.size()) || seen[index]++ > 0) {
                return "a card twice or unknown: " + view.layout;
            }
        }
    }
    for (int count : seen) {
        if (count != 1) {
            return "a card in no region: " + view.layout;
        }
    }
    for (int column = 0; column < solver::Board::columnCount; ++column) {
        std::string table = cardsOf(view, view.regions[column]);
        std::string expected = boardColumn(board.column(column));
        if (table != expected) {
            return "column " + std::to_string(column + 1) + " holds " + table + "instead of " +
                   expected;
        }
    }
    // Compared without regard to order, because targetRegion() picks cells by itself: cards A and
    // B in cells 1 and 2 match B and A on the board.
    std::multiset<int> tableCells, boardCells;
    for (int cell = 0; cell < solver::Board::cellCount; ++cell) {
        for (int index : view.regions[TableView::firstCell + cell]) {
            tableCells.insert(solver::makeCard(view.cards[index].value, view.cards[index].suit));
        }
        if (board.cell(cell) != solver::noCard) {
            boardCells.insert(board.cell(cell));
        }
    }
    if (tableCells != boardCells) {
        return "the cells differ";
    }
    // The height reached by each suit, whichever pile holds it. Values must rise by one from 1:
    // after 1 and 2 a 4 is refused, as 3 was due.
    int heights[4] = {0, 0, 0, 0};
    for (int i = TableView::firstFoundation; i < TableView::regionCount; ++i) {
        for (int index : view.regions[i]) {
            const TableView::Card& card = view.cards[index];
            if (card.suit < 0 || card.suit > 3 || card.value != heights[card.suit] + 1) {
                return "a foundation out of order: " + view.layout;
            }
            heights[card.suit] = card.value;
        }
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (heights[suit] != board.home(suit)) {
            return "the foundation of suit " + std::to_string(suit) + " differs";
        }
    }
    return {};
}

// The name must equal an entry of the scene list exactly, at whatever position; an empty list
// gives false.
bool sceneHolds(const nlohmann::json& dump, const std::string& name) {
    for (const auto& layer : dump["scene"]) {
        if (layer == name) {
            return true;
        }
    }
    return false;
}
