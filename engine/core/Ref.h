#pragma once
// Intrusive reference counting. Objects made by a static create() are autoreleased: they live
// until the end of the current frame unless something (a parent node, a RefPtr) retains them.
#include <cassert>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount_; }
    /// Drops one reference; deletes the object when none is left.
    void release();
    /// Hands one reference to the current autorelease pool, dropped at the end of the frame.
    Ref* autorelease();
    int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    int referenceCount_ = 1;
};

/// The pool that autoreleased objects go to; the Director drains it after every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    /// Releases every object added since the last drain.
    void drain();
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

/// Owning smart pointer over the intrusive count.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            if (p_) p_->release();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }  // NOLINT(google-explicit-constructor)

private:
    T* p_ = nullptr;
};

/// Hands a newly built `object` to the autorelease pool and returns it; when its initialisation
/// failed (`initialised` false) deletes it and returns null instead.
template <typename T>
T* autoreleased(T* object, bool initialised = true) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <typename T, typename... Args>
T* createAndInit(Args&&... args);

/// Lets createAndInit reach a constructor its class keeps private, so that only the class's own
/// create() builds one: such a class declares `friend class engine::CreateAccess;`.
class CreateAccess {
    template <typename T, typename... Args>
    friend T* createAndInit(Args&&... args);

    template <typename T>
    static T* construct() {
        return new T();
    }
};

/// Builds, initialises and autoreleases a T; null (and deleted) when init fails.
template <typename T, typename... Args>
T* createAndInit(Args&&... args) {
    T* object = CreateAccess::construct<T>();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
