/*
 * Runs the battle's scenery and short-lived effects on a simulated clock and checks where things
 * are, whether they show and when they end. Scenery asks a set of hooks for the battle's pace and
 * state; the fixture installs a staged version whose fields a test sets before or during the run.
 * Several tests switch an object off and on again, because pooled objects must start afresh each
 * time they are shown.
 */
#include "battle/effects/FX.h"
#include "battle/effects/FXStomping.h"
#include "battle/scenery/CloudIngameController.h"
#include "battle/scenery/CloudStartGame.h"
#include "combat/SkornBackground.h"
#include "engine/render/TileRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Image.h"
#include "foundation/tables/GameData.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

// Answers the scenery's questions from plain fields, so a test can change the pace or begin play
// between two runs of the clock.
struct StagedBattle final : SceneryHooks {
  float RatioSpeedBonusLvl() override { return ratio; }
  bool IsHideCloundInGame() override { return hidesClouds; }
  bool IsInGame() override { return inGame; }

  float ratio = 1;
  bool hidesClouds = false;
  bool inGame = false;
};

class SceneryTest : public EngineTest {
 protected:
  // The unique_ptr takes ownership, so the fixture must not delete the battle. Its raw pointer is
  // set before this body runs, and stays behind for the tests to steer with.
  SceneryTest() { InstallHooks<SceneryHooks>(std::unique_ptr<SceneryHooks>(battle)); }

  static Node* Open(const std::string& path) { return Template::Load(path).Instantiate(); }

  StagedBattle* battle = new StagedBattle;
};

TEST_F(SceneryTest, BackgroundScrollsEachLayerAtTheLevelsPaceAndWraps) {
  battle->ratio = 1.5f;
  Ref<Node> zone = Open("11 BG/BGZone1");
  auto* ground = zone->GetInChildren<SkornBackground>();
  ground->m_speed = 0.4f;
  zone->Find("lowClouds")->Get<SkornBackground>()->m_speed = 0.1f;
  Timers::EveryFrame(ground, [ground] { ground->UpdateBg(); });
  RunSeconds(2);
  // 0.4 a second at 1.5 times the pace for 2 s makes 1.2, which wraps to 0.2. The low clouds reach
  // 0.1 * 1.5 * 2 = 0.3, although UpdateBg is called on the ground alone.
  EXPECT_NEAR(ground->Get<TileRenderer>()->textureOffset.y, 0.2f, 0.02f);
  EXPECT_NEAR(zone->Find("lowClouds")->Get<TileRenderer>()->textureOffset.y, 0.3f, 0.01f);

  ground->Destroy();
  // Destroying the ground takes the whole zone with it, which empties the Ref.
  EXPECT_FALSE(zone);
}

TEST_F(SceneryTest, CloudsSinkAlongAnEdgeAndComeRoundAgain) {
  battle->ratio = 2;
  battle->hidesClouds = true;
  Node* layer = Make("{CloudIngameController: {listClound: [cloud]}, children: {cloud: {}}}");
  auto* clouds = layer->Get<CloudIngameController>();
  Node* cloud = layer->Find("cloud");
  clouds->Init();
  EXPECT_FALSE(cloud->IsActive());

  Timers::EveryFrame(clouds, [clouds] { clouds->UpdateClound(); });
  RunSeconds(1);
  // A hidden cloud goes on sinking, so the check works although Init has left it inactive.
  EXPECT_NEAR(cloud->LocalPosition().y, -1.3f, 0.03f);

  cloud->SetPosition({0, -12.3f});
  RunFrames(1);
  EXPECT_NEAR(cloud->Position().y, 21.7f, 0.001f);
  // It may come back on either side, hence the absolute value.
  EXPECT_NEAR(std::abs(cloud->Position().x), 4.55f, 0.001f);
}

TEST_F(SceneryTest, OpeningCloudsHaveLeftTheFieldWhenTheyAreDestroyed) {
  Ref<Node> bank = Open("00 CloudStart/CloudStartZone0");
  bank->Get<CloudStartGame>()->Init();
  const auto isSeen = [&] { return std::ranges::any_of(bank->GetAllInChildren<Renderer>(), &Renderer::IsVisible); };
  EXPECT_TRUE(isSeen());
  RunSeconds(2.9f);
  // The bank must be out of sight before it goes, or the clouds would vanish in view; the two
  // checks bracket its end between 2.9 and 3.1 s.
  EXPECT_FALSE(isSeen());
  RunSeconds(0.2f);
  EXPECT_FALSE(bank);
}

TEST_F(SceneryTest, LightningStrikesOnlyDuringPlay) {
  Node* light = Make("{MapRain: {timeActive: 2}, children: {objLight: {active: false}}}")->Find("objLight");
  RunSeconds(2.5f);
  EXPECT_FALSE(light->IsActive());
  battle->inGame = true;
  RunSeconds(2.5f);
  EXPECT_TRUE(light->IsActive());
  RunSeconds(0.6f);
  EXPECT_FALSE(light->IsActive());
}

TEST_F(SceneryTest, PooledEffectsPlayOutBeforeTheyEndAndStartAfresh) {
  const auto paths = Template::List("00 Effects/");
  EXPECT_EQ(paths.size(), 19u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Node* effect = Open(path);
    const FX& fx = *effect->Get<FX>();
    // The template's file name must match its effect type, so a type's name is enough to find its
    // template.
    EXPECT_EQ(path, "00 Effects/" + NameOf(fx.effectType));
    const bool marksAnItem = path.ends_with("Magnet") || path.ends_with("Speedup");
    if (marksAnItem) {
      EXPECT_EQ(fx.timeDespawn, Tables().playerData.timeItemLive);
    }

    // Plays a little, then restarts. If the effect kept its old clock, it would end 0.2 s early
    // and fail the check just before timeDespawn.
    RunSeconds(0.2f);
    effect->SetActive(false);
    effect->SetActive(true);
    RunSeconds(fx.timeDespawn - 0.02f);
    ASSERT_TRUE(effect->IsActive());
    const auto shows = [](ParticleSystem* system) { return !system->Particles().empty(); };
    // Just before the end, an ordinary effect has run out of particles, so nothing is cut off.
    // Those that mark an item must still show, since they last as long as the item does.
    EXPECT_EQ(std::ranges::any_of(effect->GetAllInChildren<ParticleSystem>(), shows), marksAnItem);
    RunFrames(4);
    EXPECT_FALSE(effect->IsActive());
  }
}

TEST_F(SceneryTest, StompGoesBackToItsOwnerOrIsDestroyed) {
  Ref<Node> stray = Open("effects/stomp");
  Ref<Node> owned = Open("effects/stomp");
  // With an owner's callback set, the stomp is handed over when its time is up instead of being
  // destroyed; this one merely hides it.
  owned->Get<FXStomping>()->actionDestroy = [](FXStomping* stomp) {
    stomp->actionDestroy = nullptr;
    stomp->SetActive(false);
  };
  RunSeconds(2.1f);
  EXPECT_FALSE(stray);
  ASSERT_TRUE(owned);
  EXPECT_NEAR(owned->Position().y, -1.3f, 0.02f);
}

TEST_F(SceneryTest, BrokenImageFliesApartFadesAndIsWholeAgain) {
  Node* broken = Make(R"(
    scale: [-1, 1]
    BreakImageController: {timeOut: 1, timeTransperant: 0.25, speedColor: 1}
    children: {shard: {repeat: 2, image: effects/particles/shard, BreakBlock: {speed: [2, 0]}}})");
  auto* shard = broken->Child(1)->Get<Image>();
  RunSeconds(0.5f);
  // The parent's scale of -1 mirrors the flight: 2 a second for 0.5 s ends near -1, not 1.
  EXPECT_NEAR(shard->Position().x, -1, 0.25f);
  EXPECT_NEAR(shard->GetAlpha(), 0.5f, 0.07f);
  RunSeconds(0.6f);
  EXPECT_FALSE(broken->IsActive());

  broken->SetActive(true);
  EXPECT_EQ(shard->Position(), Vec2(0));
  EXPECT_EQ(shard->GetAlpha(), 1);
}

TEST_F(SceneryTest, SheetAnimationWithoutLoopStopsAfterOnePass) {
  auto* tile = Make("{tile: scenery/wind/ground, UVTextureAnimator_Tivon: {IsLoop: false}}")->Get<TileRenderer>();
  EXPECT_EQ(tile->textureOffset, Vec2(0, 0.75f));
  RunSeconds(1.5f);
  EXPECT_EQ(tile->textureOffset, Vec2(0.75f, 1));
  RunSeconds(0.1f);
  // A second look a little later shows that the animation rests on its last offset.
  EXPECT_EQ(tile->textureOffset, Vec2(0.75f, 1));
}

TEST_F(SceneryTest, SelfAnimatingObjectsTurnAndGrowAgainEachTimeTheyAreShown) {
  Node* node =
      Instantiate(Data::Parse("{AutoRotateObject: {rotateSpeed: 0.5}, AutoScaleObject: {timeScale: 2}}", "test"));
  RunFrames(60);
  EXPECT_NEAR(node->Angle(), 180, 4);
  EXPECT_NEAR(node->LocalScale().x, 0.5f, 0.02f);
  node->SetActive(false);
  node->SetActive(true);
  RunFrames(30);
  // Growth takes 2 s, so half a second gives 0.25. Without a fresh start it would be at 0.75 by
  // now.
  EXPECT_NEAR(node->LocalScale().x, 0.25f, 0.02f);
}

}  // namespace
}  // namespace pyre
