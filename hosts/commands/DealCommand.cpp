// `tableau deal N`: the table of deal N, one line per column, cards from the top to the foot.
#include "hosts/commands/Commands.h"
#include "hosts/commands/DealNumber.h"

#include "game/play/DealGenerator.h"
#include "tools/solver/Card.h"

#include <iostream>
#include <optional>
#include <string>

int runDeal(const std::vector<std::string>& args) {
    const std::optional<int> number = args.size() == 1 ? parseDealNumber(args[0]) : std::nullopt;
    if (!number) {
        std::cerr << "usage: tableau deal N (N a whole number from -2147483648 to 2147483647)\n";
        return 2;
    }
    const auto order = DealGenerator().dealOrder(*number);
    for (int column = 0; column < DealGenerator::columnCount; ++column) {
        std::string line = std::to_string(column + 1) + ":";
        for (int i = column; i < DealGenerator::deckSize; i += DealGenerator::columnCount) {
            line += ' ';
            line += solver::cardName(static_cast<solver::Card>(order[i]));
        }
        std::cout << line << "\n";
    }
    return 0;
}
