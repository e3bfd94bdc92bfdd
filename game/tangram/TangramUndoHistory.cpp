/*
 * Takes back the newest piece along with its earlier entries: 3, 5, 3 gives 3 and leaves 5.
 */
#include "game/tangram/TangramUndoHistory.h"

#include <algorithm>

void TangramUndoHistory::removeAll(int index) {
    indexes.erase(std::remove(indexes.begin(), indexes.end(), index), indexes.end());
}

int TangramUndoHistory::popLast() {
    if (indexes.empty()) {
        return -1;
    }
    const int last = indexes.back();
    removeAll(last);
    return last;
}
