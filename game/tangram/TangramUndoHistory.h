#pragma once
// The order in which the player placed pieces, as indexes into the map's pieces, so that undo
// takes back the latest first. A piece picked up and dropped again moves to the end.
#include <vector>

class TangramUndoHistory {
public:
    /// Appends piece `index`.
    void push(int index) { indexes.push_back(index); }
    /// Forgets every occurrence of piece `index`.
    void removeAll(int index);
    /// The latest index with every occurrence of it removed; -1 when empty.
    int popLast();
    bool empty() const { return indexes.empty(); }
    void clear() { indexes.clear(); }
    const std::vector<int>& items() const { return indexes; }

private:
    std::vector<int> indexes;
};
