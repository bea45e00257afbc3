// Adding to a stored 32-bit balance: the sum stops at the int limits instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace ls {

class Saturate {
 public:
  static int32_t Add(int32_t balance, int64_t amount) {
    int64_t sum = static_cast<int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
  }
};

}  // namespace ls
