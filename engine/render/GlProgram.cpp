/*
 * Builds a shader program from two GLSL texts and makes it current with its uniforms set. The
 * constructor compiles both, fixes the attribute locations and links; program_ is set only if all
 * of that succeeds, and otherwise stays 0 with the reason logged. use() has to run before the draw
 * calls of a frame, as it sets the scale from world points to clip space.
 */
#include "engine/render/GlProgram.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <string>

namespace engine {

namespace {

// u_scale is 2 / world size: in a world 800 wide, x 600 becomes 600 * 2 / 800 - 1 = 0.5. World (0,
// 0) is the bottom-left corner.
const char* const kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
uniform vec2 u_scale;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_colour = a_colour;
}
)";

// Texel and colour are both premultiplied, so their product is too, as the canvas's blending
// needs.
const char* const kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;
}
)";

// The driver's message about a shader or program; its length counts the closing zero.
std::string infoLog(GLuint object, void (*getIv)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    GLint length = 0;
    getIv(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) {
        return "(no message from the driver)";
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    GLsizei written = 0;
    getLog(object, length, &written, text.data());
    // Cuts off the closing zero, which `written` does not count.
    text.resize(static_cast<std::size_t>(written));
    return text;
}

// Returns 0 on failure, which the constructor checks before it links.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::error(type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   " shader did not compile, nothing will be drawn: ",
                   infoLog(shader, glGetShaderiv, glGetShaderInfoLog));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::Sources GlProgram::canvasSources() {
    return {kVertexSource, kFragmentSource};
}

GlProgram::GlProgram() : GlProgram(canvasSources()) {}

GlProgram::GlProgram(const Sources& sources) {
    GLuint vertex = compile(GL_VERTEX_SHADER, sources.vertex);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, sources.fragment);
    if (vertex != 0 && fragment != 0) {
        GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Locations bound by name take effect only at the next link, so this must come before
        // glLinkProgram.
        glBindAttribLocation(program, kPosition, "a_position");
        glBindAttribLocation(program, kTexCoord, "a_texCoord");
        glBindAttribLocation(program, kColour, "a_colour");
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            program_ = program;
            scaleUniform_ = glGetUniformLocation(program, "u_scale");
            samplerUniform_ = glGetUniformLocation(program, "u_texture");
        } else {
            Log::error("shader program did not link, nothing will be drawn: ",
                       infoLog(program, glGetProgramiv, glGetProgramInfoLog));
            glDeleteProgram(program);
        }
    }
    // GL ignores the name 0 here, and a shader still attached to a program lives on until that
    // program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

void GlProgram::use(float worldWidth, float worldHeight) const {
    // Comes first because glUniform calls act on the current program.
    glUseProgram(program_);
    // An empty world gives scale 0 instead of a division by zero.
    glUniform2f(scaleUniform_, worldWidth > 0 ? 2 / worldWidth : 0,
                worldHeight > 0 ? 2 / worldHeight : 0);
    // Unit 0 is the one the canvas makes active before it binds textures.
    glUniform1i(samplerUniform_, 0);
}

} // namespace engine
