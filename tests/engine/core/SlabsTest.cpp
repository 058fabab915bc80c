#include "engine/core/Slabs.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pyre {
namespace {

std::uintptr_t At(const void* memory) { return reinterpret_cast<std::uintptr_t>(memory); }

// A walk over a pool's objects reads only them when each size has its own run of memory, and a freed object's room
// goes to the next of its size.
TEST(SlabsTest, ObjectsOfASizeLieSideBySideAndTakeBackTheRoomOfThoseFreed) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "under the address sanitizer every object has memory of its own";
#endif
  Slabs slabs;
  void* first = slabs.Take(200);
  void* between = slabs.Take(40);
  void* second = slabs.Take(200);
  void* third = slabs.Take(193);
  EXPECT_EQ(At(second) - At(first), 208u);
  EXPECT_EQ(At(third) - At(second), 208u);
  EXPECT_EQ(At(first) % alignof(std::max_align_t), 0u);

  slabs.Give(second, 200);
  slabs.Give(between, 40);
  EXPECT_EQ(slabs.Take(199), second);
  EXPECT_EQ(slabs.Take(40), between);

  // Past the largest size they come from the general heap, and go back to it.
  void* large = slabs.Take(4096);
  EXPECT_NE(large, nullptr);
  slabs.Give(large, 4096);
  for (void* memory : {first, second, third}) slabs.Give(memory, 200);
  slabs.Give(between, 40);
}

// Cells of a line of the cache each start a line, so that a class can keep what a walk reads within one.
TEST(SlabsTest, CellsOfALineStartLinesAndFillWholeOnes) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "under the address sanitizer every object has memory of its own";
#endif
  Slabs slabs(Slabs::kCacheLine);
  void* first = slabs.Take(200);
  void* second = slabs.Take(200);
  void* small = slabs.Take(24);
  EXPECT_EQ(At(first) % Slabs::kCacheLine, 0u);
  EXPECT_EQ(At(second) - At(first), 256u);
  EXPECT_EQ(At(small) % Slabs::kCacheLine, 0u);
  for (void* memory : {first, second}) slabs.Give(memory, 200);
  slabs.Give(small, 24);
}

}  // namespace
}  // namespace pyre
