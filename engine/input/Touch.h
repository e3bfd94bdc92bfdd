#pragma once
// One finger on the screen. Locations are world points in design units, y upward.
#include "engine/core/Math.h"

namespace engine {

class Touch {
public:
    Touch(int id, const Vec2& location) : id_(id), previous_(location), location_(location) {}
    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    Vec2 getDelta() const { return location_ - previous_; }
    /// Moves the finger; the old location becomes the previous one.
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
