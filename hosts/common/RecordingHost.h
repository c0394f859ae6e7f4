#pragma once

#include "engine/host/Host.h"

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

    // The methods called since the last take, oldest first; the record starts empty again.
    std::vector<std::string> takeCalls();
    // The class paths asked for since the last take, each once, in the order first asked.
    std::vector<std::string> takeClassPaths();

private:
    std::string classPath_;
    std::vector<std::string> calls_;
    std::vector<std::string> classPaths_;
};

} // namespace hosts
