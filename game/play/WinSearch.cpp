/*
 * Holds the installed search in a function-local static, made on first use, and hands out shared
 * ownership of it.
 */
#include "game/play/WinSearch.h"

namespace {

std::shared_ptr<const WinSearch>& current() {
    static std::shared_ptr<const WinSearch> search;
    return search;
}

} // namespace

void WinSearch::install(std::shared_ptr<const WinSearch> search) {
    current() = std::move(search);
}

std::shared_ptr<const WinSearch> WinSearch::installed() {
    return current();
}
