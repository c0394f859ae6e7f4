#pragma once

namespace engine {

// The one shader program of the canvas: positions in world points scaled to clip space,
// a texture sampled and multiplied by a premultiplied vertex colour. Needs a current GL
// context for its whole life.
class GlProgram {
public:
    // GLSL ES 1.00 texts using the attributes a_position, a_texCoord and a_colour and the
    // uniforms u_scale and u_texture.
    struct Sources {
        const char* vertex;
        const char* fragment;
    };
    static Sources canvasSources();

    GlProgram();
    // A program that does not compile or link is not valid() and says why in the log.
    explicit GlProgram(const Sources& sources);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    // The context that held the program is gone: forget it without deleting.
    void abandon() { program_ = 0; }
    void use(float worldWidth, float worldHeight) const;

    static constexpr unsigned kPosition = 0;
    static constexpr unsigned kTexCoord = 1;
    static constexpr unsigned kColour = 2;

private:
    unsigned program_ = 0;
    int scaleUniform_ = -1;
    int samplerUniform_ = -1;
};

} // namespace engine
