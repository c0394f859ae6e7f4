#pragma once

#include "engine/host/Host.h"

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace hosts {

// A host that does nothing but remember. It answers, as a Java host would, only for its own
// class and the known methods, and says on `log` what it does not find; it remembers, in
// order, the methods it found and called, and the class path of every call it was asked for,
// found or not, so a game that calls another class is seen.
class RecordingHost : public engine::Host {
public:
    explicit RecordingHost(std::string classPath) : classPath_(std::move(classPath)) {}

    bool callStaticVoid(const std::string& classPath, const std::string& method) override;

    // A game left running calls its host for ever (the banner every half second): only the
    // newest calls are kept, and the others counted.
    static constexpr std::size_t kKeptCalls = 1000;

    // The methods called since the last take, oldest first, at most the newest kKeptCalls
    // (the log says how many more there were); the record starts empty again.
    std::vector<std::string> takeCalls();
    // How many calls since the last take were too old to keep; the count starts again at 0.
    std::size_t takeDroppedCalls();
    // The class paths asked for since the last take, each once, in the order first asked.
    std::vector<std::string> takeClassPaths();

private:
    std::string classPath_;
    std::deque<std::string> calls_;
    std::size_t dropped_ = 0;
    std::vector<std::string> classPaths_;
};

} // namespace hosts
