#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace talvoren {

/// Destroyed at its last release. The count starts at one, the reference that makeObject hands out, and never
/// reaches zero twice: a constructor or destructor may take a Ref of `this`, as long as the Ref does not outlive it.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void addRef() noexcept { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() noexcept {
        if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) dispose();
    }
    /// For tables that do not own their entries: false once destruction has begun.
    bool tryAddRef() noexcept;
    bool isShared() const noexcept { return references_.load(std::memory_order_acquire) > 1; }

protected:
    RefCounted() = default;

    /// Runs once, at the last release, while the object is still whole. A reference kept from here keeps it alive.
    virtual void finalRelease() noexcept {}

private:
    void dispose() noexcept;
    void destroy() noexcept;

    std::atomic<std::uint32_t> references_{1};
    bool finalised_ = false;
};

/// A counted reference, or null. T may be incomplete wherever a Ref is only held, copied or dropped.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref{object, object} {}
    Ref(const Ref& other) : Ref{other.object_, other.counter_} {}
    Ref(Ref&& other) noexcept
        : object_{std::exchange(other.object_, nullptr)}, counter_{std::exchange(other.counter_, nullptr)} {}
    template <typename U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref{other.get()} {}
    ~Ref() {
        if (counter_) counter_->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counter_, other.counter_);
        return *this;
    }

    /// Takes over a reference that is already counted.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        ref.counter_ = object;
        return ref;
    }

    /// The reverse: gives the reference away.
    [[nodiscard]] T* detach() {
        counter_ = nullptr;
        return std::exchange(object_, nullptr);
    }

    T* get() const { return object_; }
    /// Through a null Ref these raise "Object required".
    T* operator->() const { return &**this; }
    T& operator*() const;
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { *this = nullptr; }

    /// Null unless the object is a U.
    template <typename U>
    Ref<U> as() const {
        return dynamic_cast<U*>(object_);
    }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.get();
    }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    Ref(T* object, RefCounted* counter) : object_{object}, counter_{counter} {
        if (counter_) counter_->addRef();
    }

    T* object_ = nullptr;
    RefCounted* counter_ = nullptr;
};

[[noreturn]] void raiseObjectRequired();

template <typename T>
T& Ref<T>::operator*() const {
    if (!object_) raiseObjectRequired();
    return *object_;
}

template <typename T, typename... Args>
Ref<T> makeObject(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace talvoren
