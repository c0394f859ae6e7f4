#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// A counted reference to a RefCounted object. Holding one keeps the object alive.
template <typename T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Explicit, so that a bare pointer never becomes an owner unseen.
    explicit RefPtr(T* object) : ptr_(object) { retain(); }
    RefPtr(const RefPtr& other) : ptr_(other.ptr_) { retain(); }
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : ptr_(other.get()) {
        retain();
    }
    ~RefPtr() { releaseHeld(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(ptr_, other.ptr_); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.ptr_ == b; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.ptr_ == nullptr; }

private:
    void retain() {
        if (ptr_) {
            ptr_->retain();
        }
    }
    void releaseHeld() {
        if (ptr_) {
            std::exchange(ptr_, nullptr)->release();
        }
    }

    T* ptr_ = nullptr;
};

// The one way to create a counted object: the returned RefPtr is its first owner.
template <typename T, typename... Args> RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

template <typename T, typename U> RefPtr<T> refCast(const RefPtr<U>& from) {
    return RefPtr<T>(dynamic_cast<T*>(from.get()));
}

} // namespace engine
