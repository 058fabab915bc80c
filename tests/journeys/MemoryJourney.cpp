#include <malloc.h>

#include <chrono>

#include "battle/flow/GameController.h"
#include "dev/Autopilot.h"
#include "dev/BattleSetup.h"
#include "engine/platform/Display.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "foundation/screens/LoadingScene.h"
#include "lobby/LobbyTest.h"

namespace pyre {
namespace {

class MemoryJourney : public LobbyTest {
 protected:
  /// Wins a level, and goes to the lobby by way of the loading screen.
  void FightAndReturn(int level) {
    EnterLevel(*game, level, TypeModeLevel::Easy);
    Autopilot pilot(*game);
    pilot.immortal = true;
    ASSERT_EQ(pilot.Play().result, "victory");
    game->UntilScreen("UiVictory");
    LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
    game->UntilScene(LoadingScene::kLobby);
    game->Wait(1);
  }

  static std::int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
  }

  static std::size_t NodeCount(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children()) count += NodeCount(*child);
    return count;
  }

  /// Those that outlive a scene, where leaked nodes would pile up. The lobby is built afresh on each visit, and what
  /// it shows changes with the clock.
  static std::size_t KeptNodeCount() {
    std::size_t count = 0;
    for (const auto& child : SceneRoot().Children()) count += child->Name() == "lobby" ? 0 : NodeCount(*child);
    return count;
  }

  static std::size_t TextureBytes() {
    Service<Display>().DrawOffscreen();
    return Service<Display>().TextureBytes();
  }

  /// As a window does, so that the art read ahead arrives.
  void RunDrawnFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      game->RunFrames(1);
      Service<Display>().DrawOffscreen();
    }
  }

  /// Whether every page of the atlas of that folder is on the GPU.
  static bool IsLoaded(std::string_view group) {
    const std::vector<ArtPage>& pages = Service<ArtCatalog>().Pages();
    bool any = false;
    for (int page = 0; page < std::ssize(pages); ++page) {
      if (pages[page].group != group) continue;
      if (!Service<Display>().IsPageLoaded(page)) return false;
      any = true;
    }
    return any;
  }

  /// Reading runs on other threads, so this waits in real time, drawing all the while.
  void DrawUntilLoaded(std::string_view group) {
    const auto start = std::chrono::steady_clock::now();
    while (!IsLoaded(group) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) RunDrawnFrames(1);
  }
};

// Nothing is drawn, so the atlas pages, which keep to their budget, are left out of the heap. Every template is built
// first, as those that chance brings in late would otherwise fill their caches in the middle.
TEST_F(MemoryJourney, FiftyBattlesLeaveNothingBehind) {
  constexpr int kBattles = 50;
  // Waves, two mini-bosses, a boss and a giant, so that leaks of any of them show. Both counts of battles are whole
  // rounds of them.
  constexpr std::array kLevels{1, 4, 7, 10, 20};
  constexpr int kToFillCaches = 2 * kLevels.size();
  constexpr std::int64_t kSlackBytes = 32 << 10;
  static_assert(kBattles % kLevels.size() == 0);
  Loadout{.dragon = 2, .pet = 1, .stone = 1, .stars = 3}.Equip();
  for (const std::string& path : Template::List("")) Template::Load(path).Prototype();
  for (int battle = 0; battle < kToFillCaches; ++battle) FightAndReturn(kLevels[battle % kLevels.size()]);
  const std::int64_t heap = HeapInUse();
  const std::size_t nodes = KeptNodeCount();

  for (int battle = kToFillCaches; battle < kBattles; ++battle) FightAndReturn(kLevels[battle % kLevels.size()]);
  EXPECT_EQ(KeptNodeCount(), nodes);
  EXPECT_LT(HeapInUse() - heap, kSlackBytes);
}

TEST_F(MemoryJourney, ArtKeepsToItsBudgetAndLeavesWithItsScene) {
  game->LoadScene(LoadingScene::kLoading);
  game->RunFrames(2);
  // The second picture has what the scene drew, and starts reading what it expects, as the last one below does.
  TextureBytes();
  const std::size_t alone = TextureBytes();

  EnterLobby();
  ArtCatalog& catalog = Service<ArtCatalog>();
  std::map<int, const Sprite*> oneOfEachPage;
  for (const Sprite* sprite : catalog.SpritesLike("*")) oneOfEachPage[sprite->page] = sprite;
  for (const auto& [page, sprite] : oneOfEachPage) {
    DrawList list;
    Painter(list).DrawSprite(*sprite, {{kUnitsPerPixel, 0}, {0, kUnitsPerPixel}}, {});
    Service<Display>().Capture(list, 8, 8, {});
    ASSERT_LE(Service<Display>().TextureBytes(), Textures::kBudgetBytes);
  }

  game->LoadScene(LoadingScene::kLoading);
  game->RunFrames(2);
  EXPECT_LE(TextureBytes(), 2 * alone);
}

TEST_F(MemoryJourney, ASceneBehindItsLoadingBarHasItsArtReadBeforeItIsPlaced) {
  EnterLobby();
  RunDrawnFrames(2);
  ASSERT_TRUE(IsLoaded("lobby"));
  const auto intro = Service<Scenes>().LoadAsync(LoadingScene::kIntro);
  intro->allowActivation = false;
  DrawUntilLoaded("intro/1");
  EXPECT_EQ(Service<Scenes>().Current(), LoadingScene::kLobby);
  EXPECT_TRUE(IsLoaded("intro/1"));

  intro->allowActivation = true;
  game->UntilScene(LoadingScene::kIntro);
  RunDrawnFrames(1);
  EXPECT_TRUE(IsLoaded("intro/1"));
  EXPECT_FALSE(IsLoaded("lobby"));
}

// Copies take a third of a page, so only a page that is drawn small gets them; until then, and after, a sprite drawn
// at full size looks the same.
TEST_F(MemoryJourney, APageGetsItsSmallerCopiesOnlyWhenDrawnSmall) {
  EnterLobby();
  RunDrawnFrames(2);
  Display& display = Service<Display>();
  const Sprite* sprite = nullptr;
  for (const Sprite* candidate : Service<ArtCatalog>().SpritesLike("*")) {
    const bool fits = !candidate->repeats && candidate->pageSize.y >= 256 && candidate->bounds.Size().x >= 32;
    if (fits && !display.IsPageLoaded(candidate->page)) sprite = candidate;
  }
  ASSERT_NE(sprite, nullptr);
  const auto draw = [&](float scale) {
    DrawList list;
    list.copies = display.Copies();
    list.view = {sprite->bounds.min * kUnitsPerPixel, sprite->bounds.max * kUnitsPerPixel};
    Painter(list).DrawSprite(*sprite, {{kUnitsPerPixel * scale, 0}, {0, kUnitsPerPixel * scale}}, {});
    return display.Capture(list, 32, 32, {});
  };

  const Picture fullSize = draw(1);
  for (int frame = 0; frame < 5; ++frame) ASSERT_EQ(draw(1).bytes, fullSize.bytes);
  EXPECT_TRUE(display.IsPageLoaded(sprite->page));
  EXPECT_FALSE(display.PageHasCopies(sprite->page));

  const auto start = std::chrono::steady_clock::now();
  while (!display.PageHasCopies(sprite->page) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    draw(0.1f);
  }
  EXPECT_TRUE(display.PageHasCopies(sprite->page));
  EXPECT_EQ(draw(1).bytes, fullSize.bytes);
}

}  // namespace
}  // namespace pyre
