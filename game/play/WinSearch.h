#pragma once

#include <memory>
#include <string>

// Whether a table can still be won. The search lives beside the game (the solver among the
// tools), so a host installs one; the play screen's rewind asks it from a thread of its own.
class WinSearch {
public:
    enum class Answer { Winnable, Lost, Unknown };

    virtual ~WinSearch() = default;
    // A table as the play screen writes its layout (sixteen region texts joined by ';'),
    // answered within about `seconds`: Unknown when the time or the search's memory ran out
    // first, or the text is no table. Called from any thread, several at once.
    virtual Answer search(const std::string& layout, double seconds) const = 0;

    // The search the rewinds use, nullptr for none. A rewind under way holds it too, so that
    // a host taking it away leaves the rewind's thread safe. Main thread only.
    static void install(std::shared_ptr<const WinSearch> search);
    static std::shared_ptr<const WinSearch> installed();
};
