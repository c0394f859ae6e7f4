/*
 * Turns one JSON dump of the play screen into card positions, region contents and touch
 * rectangles, then answers where a finger should pick up or drop a card. The read step fills
 * everything in one pass, and the queries after it only look things up. Cards are named by their
 * index in the dump's card list, and a region's list runs from the bottom-most card to the
 * uncovered one. Points that depend on a region's own place or height come from a second view, the
 * table as dealt.
 */
#include "TableView.h"

#include <algorithm>
#include <sstream>

namespace {

// A trailing separator adds no piece and an empty text gives none, but an empty field between two
// separators is kept.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

// "suit_value_shown_index": the index.
int indexOfText(const std::string& text) {
    std::vector<std::string> fields = split(text, '_');
    return fields.size() == 4 ? std::stoi(fields[3]) : -1;
}

} // namespace

std::optional<TableView> TableView::read(const nlohmann::json& dump) {
    if (!dump.contains("cards") || !dump["cards"].is_array() || !dump["layout"].is_string()) {
        return std::nullopt;
    }
    TableView view;
    for (const auto& card : dump["cards"]) {
        std::vector<std::string> fields = split(card["card"].get<std::string>(), '_');
        view.cards.push_back({std::stoi(fields.at(0)),
                              std::stoi(fields.at(1)),
                              {card["x"].get<double>(), card["y"].get<double>()},
                              card["top"].get<double>()});
    }
    view.layout = dump["layout"].get<std::string>();
    for (const std::string& region : split(view.layout, ';')) {
        std::vector<int> indices;
        // "@" stands for an empty region. It still gets an empty list, so that later regions keep
        // their numbers.
        if (region != "@") {
            for (const std::string& text : split(region, ',')) {
                indices.push_back(indexOfText(text));
            }
        }
        view.regions.push_back(indices);
    }
    for (const auto& rect : dump["regions"]) {
        view.rectLow.push_back({rect["x"].get<double>(), rect["y"].get<double>()});
        view.rectSize.push_back({rect["w"].get<double>(), rect["h"].get<double>()});
    }
    // The lookups index regions by number without a check, so a view with other than 16 lists or
    // rectangles is refused here.
    if (view.regions.size() != regionCount || view.rectLow.size() != regionCount) {
        return std::nullopt;
    }
    return view;
}

int TableView::indexOf(int suit, int value) const {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].suit == suit && cards[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TableView::Point TableView::regionCentre(int region) const {
    const Point& low = rectLow.at(region);
    const Point& size = rectSize.at(region);
    return {low.x + size.x / 2, low.y + size.y / 2};
}

TableView::Point TableView::dropPoint(int region, const TableView& dealt) const {
    const std::vector<int>& held = regions.at(region);
    return held.empty() ? dealt.regionCentre(region) : cards.at(held.back()).centre;
}

TableView::Point TableView::grabPoint(int card, const TableView& dealt) const {
    const Point centre = cards.at(card).centre;
    const int region = regionOf(card);
    if (region < 0 || region >= columns) {
        return centre;
    }
    const std::vector<int>& held = regions[region];
    auto at = std::find(held.begin(), held.end(), card);
    // The last card of a column is uncovered, so its centre can be touched.
    if (at + 1 == held.end()) {
        return centre;
    }
    const Point below = cards.at(*(at + 1)).centre;
    const double height = dealt.rectSize.at(region).y;
    // With y growing upwards, centres at 300 and 280 and height 100 put the top edges at 350 and
    // 330; the result is 280 + 50 + 10 = 340, midway.
    return {centre.x, below.y + height / 2 + (centre.y - below.y) / 2};
}

int TableView::regionOf(int card) const {
    for (int region = 0; region < regionCount; ++region) {
        for (int held : regions[region]) {
            if (held == card) {
                return region;
            }
        }
    }
    return -1;
}

TableView::Point TableView::pickPoint(int card) const {
    // The card must lie in a region: a -1 from regionOf makes at() throw.
    const std::vector<int>& held = regions.at(regionOf(card));
    for (std::size_t i = 0; i + 1 < held.size(); ++i) {
        if (held[i] == card) {
            const Card& above = cards.at(held[i + 1]);
            return {cards[card].centre.x, (cards[card].top + above.top) / 2};
        }
    }
    return cards.at(card).centre;
}
