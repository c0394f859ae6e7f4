/*
 * Builds shader programs in a small offscreen GL context and checks both the outcome and what is
 * logged about it. The built-in sources must build in silence, while a fault in either shader or
 * in linking must give an invalid program and one error line.
 */
#include "engine/render/GlProgram.h"

#include "engine/base/LogRecorder.h"
#include "hosts/offscreen/OffscreenContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// The varying has the same name and type as in the fragment shader below, as linking requires.
const char* const kVertex = R"(
attribute vec2 a_position;
varying vec4 v_colour;
void main() { gl_Position = vec4(a_position, 0.0, 1.0); v_colour = vec4(1.0); }
)";
const char* const kFragment = R"(
precision mediump float;
varying vec4 v_colour;
void main() { gl_FragColor = v_colour; }
)";

class GlProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = hosts::OffscreenContext::create(8, 8, &error);
        if (!context_) {
            // Skipping in the set-up also keeps the test body from running, so no GL call is made
            // without a context.
            GTEST_SKIP() << "no offscreen GL ES 2 context on this machine: " << error;
        }
    }
    // Held by the fixture, so it outlives the programs, which are locals of the test bodies.
    std::unique_ptr<hosts::OffscreenContext> context_;
};

TEST_F(GlProgramTest, TheCanvasProgramBuildsWithoutAWord) {
    LogRecorder log;
    GlProgram program;
    EXPECT_TRUE(program.valid());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GlProgramTest, AProgramThatDoesNotBuildSaysWhyAndIsNotValid) {
    struct Case {
        const char* name;
        GlProgram::Sources sources;
        const char* expected;
    };
    // Each case breaks one stage only: an undeclared name, a missing semicolon, and two shaders
    // that compile but disagree, as the fragment shader reads a varying the vertex shader never
    // declares.
    const Case cases[] = {
        {"vertex",
         {"void main() { gl_Position = undeclared; }", kFragment},
         "vertex shader did not compile"},
        {"fragment",
         {kVertex, "void main() { gl_FragColor = vec4(1.0) }"},
         "fragment shader did not compile"},
        {"varying",
         {kVertex, "precision mediump float; varying vec4 v_other;"
                   " void main() { gl_FragColor = v_other; }"},
         "shader program did not link"},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        GlProgram program(c.sources);
        EXPECT_FALSE(program.valid()) << c.name;
        // Exactly one line: a failed stage must not set off further messages from later ones.
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error) << c.name;
        const std::string& message = log.lines()[0].message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        // The driver's own words follow, so the line is more than our sentence.
        EXPECT_GT(message.size(), std::string(c.expected).size() + 30) << message;
    }
}

} // namespace
} // namespace engine
