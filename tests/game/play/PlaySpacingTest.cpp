/*
 * Measures how far the cards of a column overlap, on six window sizes from 480x320 to 3200x1440.
 * Gaps are taken as a share of the card's height and not in pixels, so the same bounds hold for
 * every window. One test looks at a column as dealt, the other at a column of 19 cards that has to
 * be squeezed.
 */
#include "tests/game/play/PlayTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A column shows as much of each face-up card on every window as on the 800 x 480 one the
// pictures are drawn for, and a long column is squeezed to stay on the table at every size.
class PlaySpacing : public PlayTable, public testing::WithParamInterface<engine::Size> {
protected:
    PlaySpacing() : PlayTable(GetParam()) {}

    static float height(const PokerCard& card) { return card.top() - card.bottom(); }
    // The share of a card that the next one in the column leaves showing.
    static float shownShare(const CardList& column, std::size_t upper) {
        const PokerCard& below = *column.at(upper - 1);
        const PokerCard& above = *column.at(upper);
        return (below.gettargetPosition().y - above.gettargetPosition().y) / height(below);
    }
};

TEST_P(PlaySpacing, AFaceUpCardShowsNearlyHalfOfItselfAtEverySize) {
    PWKPlayLayer& play = dealt();
    const CardList& column = *play.getbuildRegionList()[0]->getcardList();
    ASSERT_EQ(column.count(), 7u);
    for (std::size_t i = 1; i < column.count(); ++i) {
        EXPECT_NEAR(shownShare(column, i), 0.95f * 32 / 64, 0.005f) << "gap " << i;
    }
}

TEST_P(PlaySpacing, ANineteenCardColumnIsSqueezedOntoTheTable) {
    dealt();
    std::vector<std::string> names;
    for (char rank : std::string("KQJT98765432A")) {
        for (char suit : std::string("SHCD")) {
            names.push_back(std::string{rank, suit});
        }
    }
    std::vector<std::string> regions(8);
    // The first 19 names, from the kings down to three of the nines, go to column 1; the other 33
    // are spread over columns 2 to 7. All 52 are named, so arrange has none left to put into the
    // first column.
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t column = i < 19 ? 1 : 2 + (i - 19) % 6;
        regions[column] += names[i] + " ";
    }
    arrange(regions);

    const CardList& column = *current().getbuildRegionList()[1]->getcardList();
    ASSERT_EQ(column.count(), 19u);
    const PokerCard& last = *column.last();
    // A card's position is its centre, hence the half height.
    float bottom = last.gettargetPosition().y - height(last) / 2;
    EXPECT_GE(bottom, 0) << "the last card is whole on the table";
    EXPECT_LT(bottom, 0.1f * GetParam().height) << "the column uses the table's height";
    for (std::size_t i = 1; i < column.count(); ++i) {
        EXPECT_GT(shownShare(column, i), 0.2f) << "every rank can still be read, gap " << i;
        EXPECT_LT(shownShare(column, i), 0.95f * 32 / 64) << "squeezed, gap " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PlaySpacing,
                         testing::Values(engine::Size{480, 320}, engine::Size{800, 480},
                                         engine::Size{1024, 768}, engine::Size{1280, 720},
                                         engine::Size{2400, 1080}, engine::Size{3200, 1440}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             // Cast to int because std::to_string writes a float as "800.000000",
                             // and a dot is not allowed in a test's name.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
