#pragma once
// The scene-graph node: transform, look (opacity, colour, visibility), children ordered by
// z-order (stable among equal z), lifecycle, actions and keyed timers. Drawing is done by
// subclasses in the render layer through draw(); the core knows the Renderer only by name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Renderer;
class Touch;

/// Flags passed down the tree while visiting.
enum VisitFlags : uint32_t { VISIT_TRANSFORM_DIRTY = 1u << 0 };

class Node : public Ref {
public:
    /// Prefer create(): it initialises and autoreleases.
    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree -------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// Removes this node from its parent, stopping its actions and timers.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    /// Children sorted by z-order, then by insertion order.
    void sortAllChildren();

    // --- geometry (parent space, design units) ---------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    /// Moves shorter than `pixels` screen pixels (counted from the position of the last move that
    /// asked for a redraw, in the parent's units taken as design units) change the position
    /// without asking for a redraw: a slow drift then redraws only when it shows. 0 (the default)
    /// asks for every move.
    void setRedrawStep(float pixels);
    /// Moves the node by a jump that is not part of its drift (a tile wrapping round to the other
    /// edge): the redraw step counts on as if it had not jumped, so the drift keeps redrawing in
    /// step with its neighbours. Asks for a redraw only when the jump `shows` on screen.
    void jumpPosition(const Vec2& position, bool shows);
    float getPositionY() const { return position_.y; }
    /// Anchor in fractions of the content size (0,0 bottom-left, 1,1 top-right).
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    /// When true the position names the bottom-left corner whatever the anchor (scenes, layers).
    void setIgnoreAnchorPointForPosition(bool ignore);
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    /// The x scale (callers use it where both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Rotation in degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    /// Bounding box of the content in the parent's space.
    Rect getBoundingBox() const;

    // --- identity and look -----------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    /// True when this node and all its ancestors are visible.
    bool isShown() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    /// When enabled, this node's displayed opacity multiplies into its children's.
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- transforms --------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    /// World point (design units) to this node's space, origin at its bottom-left corner.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Like convertToNodeSpace but relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- lifecycle -----------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops all actions and timers of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    /// Pauses this node's timers, actions and touch listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- actions -------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- timers --------------------------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    /// Every frame, under `key`.
    void schedule(TimerCallback callback, const std::string& key);
    /// Every `interval` seconds (0: every frame), under `key`.
    void schedule(TimerCallback callback, float interval, const std::string& key);
    /// `repeat` extra runs after the first (REPEAT_FOREVER for no end), first run after `delay`.
    void schedule(TimerCallback callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    /// Once, `delay` seconds from now.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    static constexpr unsigned int REPEAT_FOREVER = 0xfffffffeu;

    // --- drawing -------------------------------------------------------------------------------
    /// Visits the subtree: children with negative z, this node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                       uint32_t parentFlags);
    /// Draws this node alone with its world transform; nothing in the core.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {}

    // --- inspection ------------------------------------------------------------------------------
    /// Text this node shows, for the scene inspector and tests; false for nodes without text.
    virtual bool inspectText(std::string& text) const { return false; }

    // --- user data -------------------------------------------------------------------------------

    /// Makes this node cover the design area with its corner at the origin (scenes, layers).
    void fillDesignArea();

    /// True while some node's visit is running (tree changes are refused then).
    static bool isVisiting() { return visitDepth_ > 0; }

protected:
    /// Raises the Director's redraw-needed flag.
    static void markDirty();
    void insertChild(Node* child, int z);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    bool refuseTreeChangeWhileVisiting() const;

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 redrawnPosition_;
    float redrawStep_ = 0.0f;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool reorderDirty_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B color_;
    Color3B displayedColor_;

private:
    uint8_t parentDisplayedOpacity() const;
    Color3B parentDisplayedColor() const;
    static int visitDepth_;
};

/// Tag value of a node that has none.
constexpr int INVALID_TAG = -1;

}  // namespace engine
