// The saved game on a dealt table: any text loaded into the play screen's history, then the
// last point restored, as a continued game does on its first tick. Invariant after every
// input: each of the 52 cards lies in exactly one region, and the table is either a whole
// deal that one of the text's snapshots names card for card (with its move counter), or the
// table as it was. The table is then put back as dealt for the next input.
#include "FuzzCheck.h"

#include "DealtTable.h"

#include "game/resources/DecimalText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRegions = 16;
constexpr std::size_t kSnapshotParts = 18;

// Whether the table holds, region by region, exactly the cards the snapshot names.
bool tableIs(PWKPlayLayer& play, const std::vector<std::string>& parts) {
    std::vector<DrawableRegion*> regions = play.allRegions();
    for (std::size_t i = 0; i < kRegions; ++i) {
        std::vector<std::string> named;
        if (parts[i] != "@") {
            named = PokerCard::componentByChar(parts[i].c_str(), ',');
        }
        CardList& cards = *regions[i]->getcardList();
        if (cards.count() != named.size()) {
            return false;
        }
        for (std::size_t j = 0; j < named.size(); ++j) {
            if (!cards.at(j)->equels(named[j])) {
                return false;
            }
        }
    }
    return true;
}

// Whether some snapshot of the saved text is the table now, with its move counter.
bool restoredFrom(PWKPlayLayer& play, const std::string& text) {
    for (const std::string& piece : PokerCard::componentByChar(text.c_str(), '$')) {
        std::vector<std::string> fields = PokerCard::componentByChar(piece.c_str(), '#');
        if (fields.size() != 3) {
            continue;
        }
        std::vector<std::string> parts = PokerCard::componentByChar(fields[2].c_str(), ';');
        if (parts.size() == kSnapshotParts && tableIs(play, parts) &&
            readDecimalPrefix(parts[16]) == GameApp::shared()->getplayStep()) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DealtTable table;
    const std::string text(reinterpret_cast<const char*>(data), size);
    PWKPlayLayer& play = table.play();
    play.getoperationController()->load(&text);
    const bool restored = play.restoreLastPoint();
    FUZZ_CHECK(table.everyCardOnce());
    if (!restored) {
        FUZZ_CHECK(play.getRestoreStringLayout() == table.dealtLayout());
        return 0;
    }
    FUZZ_CHECK(restoredFrom(play, text));
    table.settle();
    table.redeal();
    table.settle();
    return 0;
}
