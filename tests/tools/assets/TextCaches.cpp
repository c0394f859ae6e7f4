// Building the manifest opens fonts; the caches Pango, cairo and fontconfig keep for the
// process are freed after the last test, so the leak checker reports only real leaks.

#include "tools/assetgen/Draw.h"

#include <gtest/gtest.h>

namespace {

class TextCaches : public ::testing::Environment {
public:
    void TearDown() override { assetgen::releaseTextCaches(); }
};

[[maybe_unused]] ::testing::Environment* const textCaches =
    ::testing::AddGlobalTestEnvironment(new TextCaches);

} // namespace
