#pragma once
// A persisted integer kept together with a check value under a second key, so that a value
// edited by hand in the settings store is caught and does not hand out free hints or levels.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GuardedCounter {
public:
    /// `salt` makes the checks of different counters differ for the same value.
    GuardedCounter(std::string valueKey, std::string checkKey, int defaultValue, uint32_t salt);

    /// Check value belonging to `value`; distinct values always give distinct checks.
    int32_t checkFor(int32_t value) const;
    /// The stored value when its check matches (an empty store gives the default), else 0.
    int read() const;
    /// The two rows that store `value`: the value key and the check key with their values.
    std::vector<std::pair<std::string, int>> rowsFor(int value) const;
    /// Stores the value and its check in one transaction, so a crash never leaves half a pair.
    void write(int value) const;

    const std::string& valueKey() const { return valueKey_; }
    const std::string& checkKey() const { return checkKey_; }
    int defaultValue() const { return defaultValue_; }

private:
    std::string valueKey_;
    std::string checkKey_;
    int defaultValue_;
    uint32_t salt_;
};
