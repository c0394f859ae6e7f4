#pragma once

namespace engine {

// A picture of the window kept between frames (a framebuffer object with a colour texture):
// partial frames draw into it what changed, and it is copied to the window whole, whatever
// the window's own buffers kept. Needs a current GL context for its whole life.
class KeptPicture {
public:
    KeptPicture() = default;
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Binds the picture's framebuffer, made (again) when its size is not `width` x `height`
    // pixels. True when it was made now: what it holds is undefined, so the next frame must
    // be drawn whole. False also when no framebuffer can be had (said in the log): the
    // window's own framebuffer stays bound and takes whole frames (see valid).
    bool bind(int width, int height);
    bool valid() const { return framebuffer_ != 0; }
    unsigned texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The GL context that held it is gone: forget it without deleting.
    void abandon();

private:
    void destroy();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
