#pragma once

#include <string>

// Where a driver sends script lines and reads the dump lines back: the program as a child
// process, or a script session in the driver's own process.
class ScriptChannel {
public:
    virtual ~ScriptChannel() = default;
    // False when the program no longer reads.
    virtual bool send(const std::string& line) = 0;
    // The next line it printed, without its line break; false at the end of its output.
    virtual bool readLine(std::string* line) = 0;
};
