// Runs of interface triangles by how they are drawn.
#include "platform/ui/UiFillRuns.h"

#include <cstring>

namespace ls {

void UiFillRuns::Split(const Vertices& v, const uint16_t* indices, unsigned first, unsigned count, bool atlas,
                       float whiteU, float whiteV, std::vector<Run>& out) {
  auto kindOf = [&](unsigned at) {
    if (!atlas) return Kind::Textured;
    bool opaque = true;
    for (unsigned k = 0; k < 3; ++k) {
      uint16_t i = indices[at + k];
      if (i >= v.count) return Kind::Textured;
      const uint8_t* p = v.base + i * v.stride;
      float uv[2];
      uint32_t color;
      std::memcpy(uv, p + v.uvOffset, sizeof uv);
      std::memcpy(&color, p + v.colorOffset, sizeof color);
      // Exactly the white pixel: anywhere else the texel may be part of a glyph.
      if (uv[0] != whiteU || uv[1] != whiteV) return Kind::Textured;
      opaque = opaque && (color >> 24) == 0xff;
    }
    return opaque ? Kind::OpaqueFill : Kind::Fill;
  };
  unsigned end = first + count / 3 * 3;
  for (unsigned at = first; at < end; at += 3) {
    Kind k = kindOf(at);
    if (!out.empty() && out.back().kind == k && out.back().first + out.back().count == at)
      out.back().count += 3;
    else
      out.push_back({k, at, 3});
  }
}

}  // namespace ls
