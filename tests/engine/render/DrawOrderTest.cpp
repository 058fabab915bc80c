#include <string>

#include "engine/render/DrawingTest.h"
#include "engine/render/SpriteRenderer.h"

namespace pyre {
namespace {

using testing::ElementsAre;

class DrawOrderTest : public DrawingTest {
 protected:
  /// The pages of the batches in the order that they are drawn, as letters.
  static std::string DrawOrder() {
    std::string order;
    for (const DrawList::Batch& batch : Drawn().Batches()) order += static_cast<char>('a' + batch.texture);
    return order;
  }
};

TEST_F(DrawOrderTest, SortsByLayerOrderAndGroup) {
  Make(R"(
children:
  bullet: { sprite: { art: f, layer: EnemyBullets, order: -9 } }
  first:
    sortingGroup: Enemies
    children:
      head: { sprite: { art: d, order: 50 } }
      tail: { sprite: { art: c, order: -1 } }
      shadow: { sprite: { art: a, layer: Shadows } }
  second: { sortingGroup: Enemies, sprite: { art: e, order: -50 } }
  loose: { sprite: b }
  hidden: { active: false, sprite: a }
  away: { at: [9, 0], sprite: a }
)");
  EXPECT_EQ(DrawOrder(), "abcdef");
}

TEST_F(DrawOrderTest, AGroupOrATintListedAfterARendererOfItsNodeHoldsItToo) {
  Make(R"(
children:
  loose: { sprite: a }
  grouped: { sprite: b, sortingGroup: Background }
  faded: { at: [3, 0], sprite: { art: c, layer: Background }, tint: { color: [1, 1, 1, 0.5] } }
)");
  EXPECT_EQ(DrawOrder(), "bca");
  const DrawList& list = Drawn();
  EXPECT_THAT(list.Vertices()[list.Batches()[1].indices[0]].light, ElementsAre(128, 128, 128, 128));
}

TEST_F(DrawOrderTest, ALayerFarOutOfTheTreesOrderSortsAsOneThatIsNearlyInIt) {
  // Forty overlapping pictures whose orders fall through the tree, each with a shadow in the tree's order but one, and
  // a picture in groups nested deeper than a place in the order has levels.
  constexpr int kPictures = 40;
  std::string yaml = "children:\n";
  for (int index = 0; index < kPictures; ++index) {
    yaml += fmt::format(
        "  p{0}: {{ sprite: {{ art: {1}, order: {2} }}, children: {{ s: {{ sprite: {{ art: {3}, "
        "layer: Shadows, order: {4} }} }} }} }}\n",
        index, static_cast<char>('a' + index % 6), -index, static_cast<char>('a' + index % 2), index == 7 ? -1 : 0);
  }
  yaml += R"(  deep:
    sortingGroup: Effects
    children: { g1: { sortingGroup: { order: 2 }, children: { g2: { sortingGroup: { order: -1 }, children: {
      g3: { sortingGroup: {}, children: { late: { sprite: { art: f, order: 1 } }, early: { sprite: e } } } } } } } }
)";
  Make(yaml);
  std::string expected = "b";
  for (int index = 0; index < kPictures; ++index) expected += index == 7 ? "" : index % 2 == 0 ? "a" : "b";
  for (int index = kPictures - 1; index >= 0; --index) expected += static_cast<char>('a' + index % 6);
  expected += "ef";
  // All overlap, so only pictures of one page drawn one after another share a call.
  expected.erase(std::ranges::unique(expected).begin(), expected.end());
  EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(DrawOrderTest, ALayerOfAFewOrdersThroughTheTreeKeepsTheTreesOrderAmongEqualOnes) {
  // Fifteen pictures whose three orders take turns through the tree, those of the middle one of two pages by turns,
  // and among them a group whose twelve parts take two orders by turns.
  std::string yaml = "children:\n";
  for (int index = 0; index < 15; ++index) {
    const int order = index % 3 - 1;
    const char art = order < 0 ? 'a' : order > 0 ? 'c' : index / 3 % 2 == 0 ? 'b' : 'f';
    yaml += fmt::format("  p{}: {{ sprite: {{ art: {}, order: {} }} }}\n", index, art, order);
    if (index != 7) continue;
    yaml += "  group:\n    sortingGroup: {}\n    children:\n";
    for (int part = 0; part < 12; ++part) {
      yaml +=
          fmt::format("      q{}: {{ sprite: {{ art: {}, order: {} }} }}\n", part, part % 2 == 0 ? 'd' : 'e', part % 2);
    }
  }
  Make(yaml);
  EXPECT_EQ(DrawOrder(), "abfbdefbc");
}

TEST_F(DrawOrderTest, AFrameDrawsInTheLastFramesOrderOnlyWhileThatHolds) {
  Node* root = Make(R"(
children:
  one: { sprite: { art: a, order: 3 } }
  two: { sprite: { art: b, order: 1 } }
  three: { sprite: { art: c, order: 2 } }
)");
  const auto orderOf = [&](const char* name) -> int& { return root->Find(name)->Get<SpriteRenderer>()->sortingOrder; };
  EXPECT_EQ(DrawOrder(), "bca");
  EXPECT_EQ(DrawOrder(), "bca");
  orderOf("two") = 4;
  EXPECT_EQ(DrawOrder(), "cab");
  // As many pictures in the layer as before, but not the same ones.
  root->Find("one")->SetActive(false);
  Make("sprite: { art: d, order: 9 }", root);
  EXPECT_EQ(DrawOrder(), "cbd");
  orderOf("three") = 5;
  EXPECT_EQ(DrawOrder(), "bcd");
}

TEST_F(DrawOrderTest, BatchesAcrossWhatItDoesNotOverlap) {
  Node* root = Make("children: {one: {sprite: a}, two: {at: [3, 0], sprite: b}, three: {sprite: a}}");
  EXPECT_EQ(DrawOrder(), "ab");
  root->Find("two")->SetPosition({0.5f, 0});
  EXPECT_EQ(DrawOrder(), "aba");
}

TEST_F(DrawOrderTest, PicturesOfOnePageInTurnJoinTheEarliestBatchAboveAllTheyOverlap) {
  // Unit squares drawn in turn, each its page and where it lies across.
  const std::vector<std::pair<std::vector<std::pair<char, int>>, std::string>> cases{
      // The last "a" lies over the "b" drawn after the batch that took the "a" before it.
      {{{'a', -3}, {'b', 0}, {'a', 3}, {'a', 0}}, "aba"},
      // The second "a" had to start a batch of its own, and the third may join the first batch, under the last "b".
      {{{'a', -3}, {'b', 0}, {'a', 0}, {'a', -3}, {'b', -3}}, "aba"},
  };
  for (const auto& [pictures, order] : cases) {
    std::string scene = "children: {";
    for (std::size_t index = 0; index < pictures.size(); ++index) {
      scene += fmt::format("p{}: {{at: [{}, 0], sprite: {}}}, ", index, pictures[index].second, pictures[index].first);
    }
    Node* root = Make(scene + "}");
    EXPECT_EQ(DrawOrder(), order) << scene;
    root->Destroy();
  }
}

TEST_F(DrawOrderTest, LightsBatchAcrossEachOtherButNotAcrossWhatCovers) {
  Node* root = Make(R"(
children:
  one: { sprite: { art: a, additive: true } }
  two: { sprite: { art: b, additive: true } }
  three: { sprite: { art: a, additive: true } }
)");
  EXPECT_EQ(DrawOrder(), "ab");
  root->Find("two")->Get<SpriteRenderer>()->additive = false;
  EXPECT_EQ(DrawOrder(), "aba");
}

TEST_F(DrawOrderTest, WhatAnOpaqueScreenHidesIsNotDrawn) {
  Service<ArtCatalog>().Add(Sprite{"wall", 5, {{0, 1}, {1, 0}}, kField, kField, {}, false, true});
  Node* root = Make("children: {under: {sprite: a}, wall: {scale: 90, sprite: wall}, over: {sprite: b}}");
  EXPECT_EQ(DrawOrder(), "fb");
  root->Find("wall")->SetPosition({1, 0});
  EXPECT_EQ(DrawOrder(), "afb");
  root->Find("wall")->SetPosition({0, 0});
  root->Find("wall")->Get<SpriteRenderer>()->color.a = 0.9f;
  EXPECT_EQ(DrawOrder(), "afb");
}

}  // namespace
}  // namespace pyre
