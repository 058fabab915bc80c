/*
 * Builds nodes from short content text, then checks what reaches the draw list, when visibility
 * hooks run, and how a wrong art name is reported.
 */
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

class SpriteRendererTest : public DrawingTest {};

TEST_F(SpriteRendererTest, AFlashSparesTheShadowAndAShakeMovesOnlyThePicture) {
  Node* root = Make(R"(
tint: { color: [1, 1, 1, 0.5], darkColor: white }
sprite: b
children: { shadow: { sprite: { art: a, layer: Shadows } } }
)");
  Service<Camera>().shakeOffset = {1, 0};
  const auto vertices = Drawn().Vertices();
  // The shadow's corners come first. Its light still takes the tint's half alpha, 0.5 of 255
  // giving 128, but its dark colour stays zero.
  EXPECT_THAT(vertices[0].light, ElementsAre(128, 128, 128, 128));
  EXPECT_THAT(vertices[0].dark, ElementsAre(0, 0, 0, 0));
  // Vertex 4 belongs to the node's own picture, where the white dark colour is halved by the same
  // alpha.
  EXPECT_THAT(vertices[4].dark, ElementsAre(128, 128, 128, 0));
  EXPECT_NEAR(vertices[4].position.x, 0.5f, 1e-4f);
  EXPECT_EQ(root->Position().x, 0);
}

TEST_F(SpriteRendererTest, VisibleHooksNeedNoDrawing) {
  struct Watcher : Behaviour {
    void OnVisible() override { seen += '+'; }
    void OnInvisible() override { seen += '-'; }
    std::string seen;
  };
  Node* node = Make("{at: [0, 7.8], sprite: a}");
  const Watcher* watcher = node->Add<Watcher>();
  // Starting out of view at 7.8 calls nothing; 7.6 adds the first plus, 0 repeats nothing, -7.8
  // adds a minus and the return a plus.
  for (const float y : {7.8f, 7.6f, 0.0f, -7.8f, 0.0f}) {
    node->SetPosition({0, y});
    RunFrames(1);
  }
  // Deactivating a node in view also counts as leaving it, hence the last minus.
  node->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(watcher->seen, "+-+-");
}

TEST_F(SpriteRendererTest, UnknownArtIsAFaultWithItsLine) {
  EXPECT_THAT([] { Make("at: [0, 0]\nsprite: nowhere/nothing"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("test:2")));
}

}  // namespace
}  // namespace pyre
