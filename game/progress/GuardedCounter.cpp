#include "game/progress/GuardedCounter.h"

#include <utility>

#include "engine/platform/Settings.h"

namespace {
// Any odd factor is invertible modulo 2^32, and XOR with a constant is a bijection, so the
// check is injective: two values never share a check.
constexpr uint32_t CHECK_FACTOR = 0x9E3779B1u;
// A rejected pair reads as this, whatever the counter's default (5 hints must not come back).
constexpr int TAMPERED_VALUE = 0;
}  // namespace

GuardedCounter::GuardedCounter(std::string valueKey, std::string checkKey, int defaultValue,
                               uint32_t salt)
    : valueKey_(std::move(valueKey)),
      checkKey_(std::move(checkKey)),
      defaultValue_(defaultValue),
      salt_(salt) {}

int32_t GuardedCounter::checkFor(int32_t value) const {
    const uint32_t mixed = (static_cast<uint32_t>(value) ^ salt_) * CHECK_FACTOR;
    return static_cast<int32_t>(mixed);
}

int GuardedCounter::read() const {
    auto* settings = engine::Settings::getInstance();
    const int value = settings->getIntegerForKey(valueKey_, defaultValue_);
    const int check = settings->getIntegerForKey(checkKey_, checkFor(defaultValue_));
    return check == checkFor(value) ? value : TAMPERED_VALUE;
}

std::vector<std::pair<std::string, int>> GuardedCounter::rowsFor(int value) const {
    return {{valueKey_, value}, {checkKey_, checkFor(value)}};
}

void GuardedCounter::write(int value) const {
    engine::Settings::getInstance()->setValuesTogether(rowsFor(value));
}
