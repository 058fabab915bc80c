#include "dev/DrawCost.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using DrawCostTest = EngineTest;

TEST_F(DrawCostTest, CountsTheBlocksThatEachTriangleTouches) {
  // A view of 16 pixels square, a pixel a unit, and a square of plain colour in it, as two triangles.
  struct Case {
    const char* name;
    Rect square;
    Rect clip;
    int blocks;
  };
  const Rect whole{{0, 0}, {16, 16}};
  const Case cases[] = {
      {"within one block, both triangles shade it", {{0, 0}, {4, 4}}, whole, 2},
      {"on the blocks' lines, the seam's two blocks twice", {{0, 0}, {8, 8}}, whole, 6},
      {"four pixels across the corner of four blocks", {{3, 3}, {5, 5}}, whole, 6},
      {"clipped to its upper half", {{0, 0}, {8, 8}}, {{0, 4}, {16, 16}}, 3},
      {"clipped away", {{0, 0}, {8, 8}}, {{8, 8}, {16, 16}}, 0},
  };
  for (const Case& test : cases) {
    DrawList list;
    list.view = whole;
    list.pixelsPerUnit = 1;
    Painter painter(list);
    painter.PushClip(test.clip);
    painter.Fill(test.square, {}, {.light = {1, 1, 1, 0.5f}});
    painter.PopClip();
    EXPECT_DOUBLE_EQ(BlocksShaded(list, {16, 16}), test.blocks / 16.0) << test.name;
  }
}

}  // namespace
}  // namespace pyre
