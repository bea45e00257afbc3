// A small seeded random-number generator for decorative effects.
#pragma once

#include <array>
#include <cstdint>

namespace ls {

class Xorshift {
 public:
  explicit Xorshift(uint32_t seed);
  // A float in [0, 1]; both ends can come out.
  float Random();

  // x, y, z, w.
  std::array<uint32_t, 4> _vec{};
};

}  // namespace ls
