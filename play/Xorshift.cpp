// Seeding spreads the seed over four words; each draw is one xorshift128 step.
#include "play/Xorshift.h"

namespace ls {

Xorshift::Xorshift(uint32_t seed) {
  uint32_t s = seed;
  for (uint32_t i = 0; i < 4; ++i) {
    s = 1812433253u * (s ^ (s >> 30)) + i + 1;
    _vec[i] = s;
  }
}

float Xorshift::Random() {
  uint32_t x = _vec[0], y = _vec[1], z = _vec[2], w = _vec[3];
  uint32_t t = x ^ (x << 11);
  t = t ^ (t >> 8);
  uint32_t next = t ^ w ^ (w >> 19);
  _vec = {y, z, w, next};
  // Rounded to a float first, so values near 2^32 become exactly 1.
  return static_cast<float>(next) * (1.0f / 4294967296.0f);
}

}  // namespace ls
