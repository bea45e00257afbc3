// Interface triangles split into runs drawn alike: only triangles wholly on the atlas's white pixel
// skip the texture, only fully opaque ones skip blending, and the order of drawing never changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ui/UiFillRuns.h"

using namespace ls;

namespace {

// The same layout as the interface library's vertices: position, texture coordinates, packed colour.
struct Vert {
  float x, y, u, v;
  uint32_t color;
};

constexpr float kWu = 0.25f, kWv = 0.75f;  // the white pixel
constexpr uint32_t kOpaque = 0xff336699u, kSeeThrough = 0x80336699u;

Vert Fill(uint32_t color = kOpaque) { return {0, 0, kWu, kWv, color}; }
Vert Glyph(uint32_t color = kOpaque) { return {0, 0, 0.5f, 0.5f, color}; }

std::vector<UiFillRuns::Run> Split(const std::vector<Vert>& verts, const std::vector<uint16_t>& idx,
                                   bool atlas = true, unsigned first = 0, unsigned count = ~0u) {
  UiFillRuns::Vertices v{reinterpret_cast<const uint8_t*>(verts.data()), sizeof(Vert), offsetof(Vert, u),
                         offsetof(Vert, color), verts.size()};
  std::vector<UiFillRuns::Run> out;
  UiFillRuns::Split(v, idx.data(), first, count == ~0u ? static_cast<unsigned>(idx.size()) : count, atlas,
                    kWu, kWv, out);
  return out;
}

using K = UiFillRuns::Kind;

void ExpectRuns(const std::vector<UiFillRuns::Run>& got, const std::vector<UiFillRuns::Run>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].first, want[i].first);
    EXPECT_EQ(got[i].count, want[i].count);
  }
}

TEST(UiFillRuns, SplitsByWhatEachTriangleNeedsAndKeepsTheOrder) {
  // 0-2 an opaque fill, 3-5 a see-through fill, 6-8 a glyph, 9-11 a fill with one corner off the white
  // pixel (the edge of a glyph next to it), 12-14 a fill whose edge fades out (one corner transparent).
  std::vector<Vert> v = {Fill(),
                         Fill(),
                         Fill(),
                         Fill(kSeeThrough),
                         Fill(kSeeThrough),
                         Fill(kSeeThrough),
                         Glyph(),
                         Glyph(),
                         Glyph(),
                         Fill(),
                         Fill(),
                         Glyph(),
                         Fill(),
                         Fill(),
                         Fill(0x00336699u)};
  struct Case {
    const char* name;
    std::vector<uint16_t> idx;
    std::vector<UiFillRuns::Run> want;
  };
  const Case cases[] = {
      {"one of each",
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       {{K::OpaqueFill, 0, 3}, {K::Fill, 3, 3}, {K::Textured, 6, 3}}},
      {"alike neighbours join",
       {0, 1, 2, 2, 1, 0, 6, 7, 8, 8, 7, 6},
       {{K::OpaqueFill, 0, 6}, {K::Textured, 6, 6}}},
      {"a fill between glyphs stays between them",
       {6, 7, 8, 0, 1, 2, 8, 7, 6},
       {{K::Textured, 0, 3}, {K::OpaqueFill, 3, 3}, {K::Textured, 6, 3}}},
      {"one corner off the white pixel samples the texture", {9, 10, 11}, {{K::Textured, 0, 3}}},
      {"a fading edge blends", {12, 13, 14}, {{K::Fill, 0, 3}}},
      {"an index past the vertices is left to the texture path", {0, 1, 99}, {{K::Textured, 0, 3}}},
      {"a trailing part of a triangle is not drawn", {0, 1, 2, 3, 4}, {{K::OpaqueFill, 0, 3}}},
      {"nothing to draw", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRuns(Split(v, c.idx), c.want);
  }
}

TEST(UiFillRuns, OnlyTheAtlasHasAWhitePixel) {
  // A sprite's own texture may hold anything at those coordinates.
  std::vector<Vert> v = {Fill(), Fill(), Fill()};
  ExpectRuns(Split(v, {0, 1, 2}, false), {{K::Textured, 0, 3}});
}

TEST(UiFillRuns, RunsCountFromTheCommandsOwnStart) {
  std::vector<Vert> v = {Glyph(), Glyph(), Glyph(), Fill(), Fill(), Fill()};
  std::vector<uint16_t> idx = {0, 1, 2, 3, 4, 5, 3, 4, 5, 0, 1, 2};
  ExpectRuns(Split(v, idx, true, 3, 6), {{K::OpaqueFill, 3, 6}});
  ExpectRuns(Split(v, idx, true, 6, 6), {{K::OpaqueFill, 6, 3}, {K::Textured, 9, 3}});
}

}  // namespace
