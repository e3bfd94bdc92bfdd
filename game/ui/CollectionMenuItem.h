#pragma once
// A pressable button of a press-item scroll menu (the map grid): its face sinks while pressed
// and its shadow hides, so the button looks pushed into the page. The face is the hit area.
#include "engine/core/Node.h"

class CollectionMenuItem : public engine::Node {
public:
    /// How far the face sinks while pressed, in design units.
    static constexpr float PRESS_DEPTH = 12.0f;

    /// A new item from `shadow` (not added here) and `face` (added as child); null on failure.
    static CollectionMenuItem* create(engine::Node* shadow, engine::Node* face);
    /// Stores both nodes, takes the face's size, adds the face as child and enables the item.
    bool initItem(engine::Node* shadow, engine::Node* face);

    /// True when enabled and the world point falls inside the face: [0, w) x [0, h).
    bool doesTouch(const engine::Vec2& worldPoint) const;
    /// Face down by PRESS_DEPTH, shadow hidden.
    void pressOn();
    /// Face back at the origin, shadow shown.
    void pressOff();

    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    bool isPressed() const { return pressed; }
    engine::Node* getFaceNode() const { return faceNode; }
    engine::Node* getShadowNode() const { return shadowNode; }

protected:
    CollectionMenuItem() = default;

private:
    engine::Node* shadowNode = nullptr;  // not owned; the caller places it
    engine::Node* faceNode = nullptr;    // child
    bool enabled = false;
    bool pressed = false;
};
