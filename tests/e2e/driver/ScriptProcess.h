#pragma once

#include "ScriptChannel.h"

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

// `tableau script -` as a child process: lines written to its standard input, its dump lines
// read back from its standard output, one at a time. Standard error is left to the parent's.
class ScriptProcess : public ScriptChannel {
public:
    // Starts the program with these arguments; running() says whether that worked.
    explicit ScriptProcess(const std::vector<std::string>& argv);
    ~ScriptProcess() override;
    ScriptProcess(const ScriptProcess&) = delete;
    ScriptProcess& operator=(const ScriptProcess&) = delete;

    bool running() const { return pid_ > 0 && in_ && out_; }
    // False when the program no longer reads.
    bool send(const std::string& line) override;
    // The next line it printed, without its line break; false at the end of its output.
    bool readLine(std::string* line) override;
    // Closes its input and waits for it: its exit status, or -1 when it did not exit.
    int finish();

private:
    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};
