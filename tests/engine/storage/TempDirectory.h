#pragma once

#include "engine/files/TemporaryDirectory.h"

// The storage tests' name for the one temporary folder helper.
using TempDirectory = engine::TemporaryDirectory;
