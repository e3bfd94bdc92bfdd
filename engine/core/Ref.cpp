#include "engine/core/Ref.h"

namespace engine {

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a dead object");
    if (referenceCount_ <= 0) return;
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    // Never destroyed: objects still waiting for the end of their frame at exit must not be
    // released after the singletons their destructors talk to are gone.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::drain() {
    // Releasing may autorelease new objects (destructors building nothing is the norm, but be
    // safe): swap first so additions during the drain wait for the next frame.
    draining_.swap(objects_);
    for (Ref* object : draining_) object->release();
    draining_.clear();
}

}  // namespace engine
