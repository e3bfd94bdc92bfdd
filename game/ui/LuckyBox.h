#pragma once
// The Lucky Box both games offer while the host has a rewarded video on board: the gift box's
// jump and wiggle, and the dialog that offers the video for hints.
#include "game/ui/CollectionDialog.h"

namespace engine {
class Node;
}

class LuckyBox {
public:
    /// Starts the gift's endless jump and wiggle about its anchor.
    static void animateGift(engine::Node* gift);
    /// The dialog: the offer line with the hints a video gives, "Get Free Hints" with the
    /// video icon and "No, thanks". The caller places and adds it.
    static engine::Node* createDialog(CollectionDialog::DialogCallback onAccept,
                                      CollectionDialog::DialogCallback onDecline);
};
