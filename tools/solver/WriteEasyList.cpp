// Writes the list of easy deals the game draws from: `write_easy_list FILE`.
#include "tools/solver/EasyDeals.h"

#include "game/config/DealNumbers.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_easy_list FILE\n";
        return 2;
    }
    const std::vector<int> deals = solver::chooseEasyDeals(dealNumbers::easyListLength);
    // Checked before the file is opened, because opening truncates it: a short list leaves an
    // earlier file untouched.
    if (static_cast<int>(deals.size()) < dealNumbers::easyListLength) {
        std::cerr << "write_easy_list: only " << deals.size() << " easy deals found\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << solver::easyListText(deals);
    // Closing flushes the buffer, so the test below also catches a write that fails only at the
    // end, as on a full disk.
    out.close();
    if (!out) {
        std::cerr << "write_easy_list: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
