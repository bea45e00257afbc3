// Splits interface triangles into stretches drawn alike: plain fills (sampling only the font atlas's
// white pixel) need no texture, and fills with no transparency need no blending. Plain data only, so
// headless tests can check it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ls {

class UiFillRuns {
 public:
  enum class Kind : uint8_t { Textured, Fill, OpaqueFill };
  struct Run {
    Kind kind;
    unsigned first, count;  // a stretch of the index list
  };
  // Where a vertex's texture coordinates (two floats) and packed colour (alpha in the top byte) are.
  struct Vertices {
    const uint8_t* base;
    size_t stride, uvOffset, colorOffset;
    size_t count;
  };
  // Splits the `count` indices from `first` (whole triangles) into runs of one kind, in order, and
  // appends them to `out`. Triangles can only be fills when drawn with the atlas (`atlas`), whose
  // white pixel is at (`whiteU`, `whiteV`); a triangle with an index past the vertices stays textured.
  static void Split(const Vertices& vertices, const uint16_t* indices, unsigned first, unsigned count,
                    bool atlas, float whiteU, float whiteV, std::vector<Run>& out);
};

}  // namespace ls
