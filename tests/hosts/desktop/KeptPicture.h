#pragma once

namespace hosts {

// A framebuffer object with a colour texture, standing for one of a window's buffers: partial
// frames draw into it what changed, and what it holds stays between frames. Needs a current GL
// context for its whole life.
class KeptPicture {
public:
    KeptPicture() = default;
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Binds the picture's framebuffer, made (again) when its size is not `width` x `height`
    // pixels. True when it was made now: what it holds is undefined. A framebuffer that cannot
    // be had is said in the log and leaves the picture not valid.
    bool bind(int width, int height);
    bool valid() const { return framebuffer_ != 0; }

private:
    void destroy();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace hosts
