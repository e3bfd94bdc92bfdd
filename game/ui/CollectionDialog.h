#pragma once
// The collection's dialog boxes (a stretched box with a title, optional content and up to two
// buttons) and its reward pop-up, shared by the title, both games and both level-end panels.
// They own no game logic: the buttons run the callbacks the caller passes.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

class CollectionDialog {
public:
    /// Receives the pressed button.
    using DialogCallback = std::function<void(engine::Node* sender)>;

    // Tags and z-orders of the modal layers.
    static constexpr int DIALOG_TAG = 60432;
    static constexpr int LEVEL_UP_DIALOG_TAG = 44336;
    static constexpr int DIALOG_Z = 9999;
    static constexpr int POPUP_TAG = 637392;
    static constexpr int POPUP_Z = 999999;
    // Children of a dialog box.
    static constexpr int DIALOG_CANCEL_TAG = 600;
    static constexpr int DIALOG_CONFIRM_TAG = 601;
    static constexpr int DIALOG_TITLE_TAG = 602;
    static constexpr int DIALOG_END_TAG = 603;
    static constexpr int DIALOG_MIDDLE_TAG = 604;
    static constexpr int DIALOG_MENU_TAG = 605;
    static constexpr int DIALOG_SLOT_TAG = 606;
    static constexpr int DIALOG_CONTENT_TAG = 77;

    /// Colour set of the buttons: 0 for all callers but one, 1 for the other set.
    static constexpr int MODE_DEFAULT = 0;
    static constexpr int MODE_ALTERNATE = 1;

    /// The common form: text buttons (an empty text means no such button), no content.
    static engine::Node* getDialogBox(const std::string& title, const std::string& confirmText,
                                      const std::string& cancelText, const engine::Size& size,
                                      const std::string& bgEnds, const std::string& bgMiddle,
                                      DialogCallback onConfirm, DialogCallback onCancel);
    /// The caller supplies the four button labels (null for none).
    static engine::Node* getDialogBox(const std::string& title, engine::Node* confirmLabel,
                                      engine::Node* cancelLabel, engine::Node* confirmLabelPressed,
                                      engine::Node* cancelLabelPressed, const engine::Size& size,
                                      const std::string& bgEnds, const std::string& bgMiddle,
                                      DialogCallback onConfirm, DialogCallback onCancel, int mode);
    /// Text buttons at the given font sizes with optional icons (empty name: none), and a
    /// content node placed under the title.
    static engine::Node* getDialogBox(const std::string& title, engine::Node* content,
                                      const std::string& confirmText, const std::string& cancelText,
                                      const std::string& confirmIcon, const std::string& cancelIcon,
                                      int confirmFontSize, int cancelFontSize,
                                      const engine::Size& size, const std::string& bgEnds,
                                      const std::string& bgMiddle, DialogCallback onConfirm,
                                      DialogCallback onCancel);
    /// The builder the others call; every node argument may be null.
    static engine::Node* getDialogBox(engine::Node* title, engine::Node* content,
                                      engine::Node* confirmLabel, engine::Node* cancelLabel,
                                      engine::Node* confirmIcon, engine::Node* cancelIcon,
                                      engine::Node* confirmLabelPressed,
                                      engine::Node* cancelLabelPressed,
                                      engine::Node* confirmIconPressed,
                                      engine::Node* cancelIconPressed, const engine::Size& size,
                                      const std::string& bgEnds, const std::string& bgMiddle,
                                      DialogCallback onConfirm, DialogCallback onCancel, int mode);

    /// A reward message over everything in the running scene; any tap closes it.
    static void showPopup(const std::string& title, const std::string& text);
};
