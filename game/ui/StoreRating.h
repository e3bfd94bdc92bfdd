#pragma once
// When the game asks the store for a rating: at every tenth counted level end, at most once a
// day (the count and the time of the last request are kept in the settings store).
#include <functional>

class StoreRating {
public:
    /// Runs the rating rule at a level end, then always calls `onDone`.
    static void showRatingBox(const std::function<void()>& onDone);
    /// The rule's answer for the next level end, without its side effects.
    static bool couldShowRatingBox();
};
