#pragma once

// The texts that `tableau --help`, `tableau --version` and `tableau script --help` print.
const char* programUsage();
const char* programVersion();
const char* scriptReference();
