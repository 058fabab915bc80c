/*
 * Checks overlaps and sweeps against distances worked out by hand. A shape here is a core box,
 * which may be turned or have no width, grown by a radius that rounds its corners. Overlaps must
 * come out alike in either order, and a sweep along a unit direction gives the distance to the
 * first touch, or no value on a miss.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

namespace pyre {
namespace {

const Vec2 kDiagonal = glm::normalize(Vec2(1, 1));
const Shape kBox{.halfCore = {1, 1}};
const Shape kUprightCapsule{.halfCore = {0, 1}, .radius = 0.5f};

TEST(Shape, OverlapsFollowTheOutlineAndNotItsBounds) {
  const struct {
    const char* name;
    Shape first;
    Shape second;
    bool overlaps;
  } cases[] = {
      {"touching circles", Shape::Circle({0, 0}, 1), Shape::Circle({2, 0}, 1), true},
      {"circles apart", Shape::Circle({0, 0}, 1), Shape::Circle({1.5f, 1.5f}, 1), false},
      {"circle off a corner", kBox, Shape::Circle({1.4f, 1.4f}, 0.5f), false},
      {"circle on a corner", kBox, Shape::Circle({1.3f, 1.3f}, 0.5f), true},
      {"diamond off a corner", kBox, {{1.8f, 1.8f}, kDiagonal, {1, 1}}, false},
      {"diamond's tip in a side", kBox, {{2.3f, 0}, kDiagonal, {1, 1}}, true},
      {"crossed capsules", {.halfCore = {0, 3}, .radius = 0.1f}, {.halfCore = {3, 0}, .radius = 0.1f}, true},
      {"capsule's cap off a corner", kUprightCapsule, {.center = {1.4f, 2.4f}, .halfCore = {1, 1}}, false},
      {"capsule's side on a box", kUprightCapsule, {.center = {0.6f, 0}, .halfCore = {0.2f, 0.2f}}, true},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(test.first.Overlaps(test.second), test.overlaps) << test.name;
    EXPECT_EQ(test.second.Overlaps(test.first), test.overlaps) << test.name;
  }
}

TEST(Shape, SweepsStopAtTheFirstTouch) {
  EXPECT_EQ(kBox.Sweep({0, -5}, 0, {0, 1}), 4);
  EXPECT_EQ(kUprightCapsule.Sweep({0, -5}, 0.5f, {0, 1}), 3);
  // Passing 0.3 beside the corner, a radius of 0.5 touches it from 0.4 below: 5 - 1.4 = 3.6.
  EXPECT_NEAR(kBox.Sweep({1.3f, -5}, 0.5f, {0, 1}).value(), 3.6f, 1e-5f);
  EXPECT_EQ(kBox.Sweep({0.5f, 0}, 0, {0, 1}), 0);
  EXPECT_FALSE(kBox.Sweep({1.6f, -5}, 0.5f, {0, 1}));
  EXPECT_FALSE(kBox.Sweep({0, -5}, 0.5f, {0, -1}));
  EXPECT_FALSE(kBox.Sweep({1.4f, 1.4f}, 0.5f, {0, 0}));
}

}  // namespace
}  // namespace pyre
