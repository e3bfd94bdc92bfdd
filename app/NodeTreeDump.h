#pragma once
// The running scene as JSON, one object per node, so tests and maintainers can see what is on
// screen: {"type", "tag", "z", "box": [x, y, w, h], "visible", "shown", "opacity",
// "color": [r, g, b], "text", "children": [...]}. `box` is the node's bounding box on screen in
// design units of the visible area (the script runner's coordinates).
#include <string>

namespace engine {
class Node;
}

/// JSON of `root` and everything under it.
std::string dumpNodeTree(const engine::Node* root);
/// Class name of a node without namespaces ("Sprite", "TangramTile").
std::string nodeTypeName(const engine::Node* node);
