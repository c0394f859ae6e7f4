#pragma once

#include <cassert>

namespace engine {

// The intrusive count that RefPtr<T> keeps. An object starts with no owner; it is destroyed
// when the last RefPtr that holds it lets go. Copying an object never copies its count.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

    void retain() const { ++refs_; }
    void release() const {
        assert(refs_ > 0);
        if (--refs_ == 0) {
            delete this;
        }
    }
    int referenceCount() const { return refs_; }

private:
    mutable int refs_ = 0;
};

} // namespace engine
