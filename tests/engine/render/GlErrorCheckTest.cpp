// A debug build says a GL error in the log at the next check after an upload or a draw call,
// which clears it; a release build checks nothing and leaves the error to whoever asks GL.
#include "GlTestContext.h"

#include "engine/base/LogRecorder.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// No capability has this number: glEnable raises GL_INVALID_ENUM.
constexpr GLenum kNoCapability = 0x1234;

struct ErrorCase {
    const char* name;
    bool textured; // a texture drawn for the first time is uploaded before the draw call
    const char* where;
};

const ErrorCase kErrorCases[] = {
    {"BeforeADrawCall", false, "after a draw call"},
    {"BeforeAnUpload", true, "after a texture upload"},
};

class GlErrorCheck : public GlFixture, public ::testing::WithParamInterface<ErrorCase> {
protected:
    void SetUp() override { open(8, 8); }
};

TEST_P(GlErrorCheck, IsSaidAtTheNextCheckInADebugBuild) {
    RefPtr<Texture> texture = makeRef<Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
    LogRecorder log;
    begin();
    glEnable(kNoCapability);
    canvas_->drawQuad(GetParam().textured ? texture.get() : nullptr, Rect(0, 0, 1, 1),
                      Rect(0, 0, 8, 8), Affine{}, {255, 255, 255, 255});
    end();
#ifdef NDEBUG
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM));
#else
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, std::string("GL_INVALID_ENUM (0x500) ") + GetParam().where))
        << log.lines()[0].message;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
#endif
}

INSTANTIATE_TEST_SUITE_P(Errors, GlErrorCheck, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
