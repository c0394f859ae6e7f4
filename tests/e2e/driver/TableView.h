#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// The play screen as one dump line shows it: where each card lies, what each region holds and
// where its touch rectangle is, in window points.
struct TableView {
    struct Point {
        double x = 0;
        double y = 0;
    };
    struct Card {
        int suit = 0;
        int value = 0;
        Point centre;
        // The top edge of its touch box.
        double top = 0;
    };
    static constexpr int columns = 8;
    static constexpr int firstCell = 8;
    static constexpr int firstFoundation = 12;
    static constexpr int regionCount = 16;

    // Nothing when the dump shows no play screen.
    static std::optional<TableView> read(const nlohmann::json& dump);

    // The card of that suit and value, by its index in the deal; -1 when there is none.
    int indexOf(int suit, int value) const;
    Point regionCentre(int region) const;
    // Where a finger drops a card on the region: on its last card; on an empty region, the
    // centre of its rectangle in `dealt` (the table as dealt). Touch rectangles grow over the
    // places of the cards they have held and never shrink, so only the first ones are the
    // regions' own places.
    Point dropPoint(int region, const TableView& dealt) const;
    // Where a finger picks the card up, so that the run below it comes along: its centre, or
    // for a column card that the next one covers, the middle of the strip left in sight. Cards
    // are as tall as the columns' rectangles in `dealt`.
    Point grabPoint(int card, const TableView& dealt) const;
    // The region that holds the card, -1 when none does.
    int regionOf(int card) const;
    // Where a finger picks up the card: its centre when it lies uncovered, else the middle of
    // the strip of it that the card above leaves in sight.
    Point pickPoint(int card) const;

    std::vector<Card> cards;
    // Per region in layout order, the deal indices of its cards from the bottom-most.
    std::vector<std::vector<int>> regions;
    std::vector<Point> rectLow;
    std::vector<Point> rectSize;
    std::string layout;
};
