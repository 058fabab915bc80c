#include "battle/flow/GameController.h"
#include "bosses/vyboss4/VyBoss4Guns.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "foundation/managers/GameManager.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

const EnemyCase kBosses[] = {
    // Unfought, the crust over its left geode keeps every gun shut.
    {"VyBoss4", "", EnemyCase::kStays | EnemyCase::kHarmless},
};
INSTANTIATE_TEST_SUITE_P(VyBoss4, EveryEnemyJourney, testing::ValuesIn(kBosses), EnemyCase::NameOf);

const std::vector<std::string> kLeftFlank = {"geode-l", "neck-l", "spitter-l", "plate-l", "turret-l"};
const std::vector<std::string> kRightFlank = {"geode-r", "spire-r", "spitter-r", "turret-r", "horn"};

int CountOf(TypeEnemy kind) {
  return static_cast<int>(std::ranges::count_if(Battle().listEnemy, [&](const Ref<EnemyController>& enemy) {
    return enemy && enemy->typeEnemy == kind && !enemy->isDie && enemy->IsActive();
  }));
}

class VyBoss4Journey : public GiantTest {
 protected:
  void Meet() {
    GiantTest::Meet("{enemy: VyBoss4}");
    WatchUntil([&] { return !PartTargets().empty(); }, 12);
  }

  Names PartTargets() const {
    Names parts = Targets();
    std::erase(parts, giant->GetNode()->Name());
    return parts;
  }

  /// Kills what is open and waits for the next rest, whose parts must all lie in the field where a shot can reach.
  void Open(const Names& parts, float patience = 12) {
    Kill(parts);
    WatchUntil([&] { return !PartTargets().empty(); }, patience);
    ExpectInReach(PartTargets());
  }

  void ExpectInReach(const Names& parts) const {
    constexpr float kInside = 0.2f;
    for (const std::string& name : parts) {
      const Collider& collider = *Part(name).componentData->colTakeDamage;
      const Vec2 centre = collider.GetNode()->World().Point(collider.Offset());
      EXPECT_LT(std::abs(centre.x), GameManager::tranSideRight.x - kInside) << name << " is off the field";
      EXPECT_LT(centre.y, GameManager::tranSideTop.y - kInside) << name << " is off the field";
      EXPECT_TRUE(IsShotFromBelow(Part(name))) << name << " is shielded";
    }
  }
};

TEST_F(VyBoss4Journey, RestsOnEachFlankAndThenAtTheTopInEveryLifeOfOnePooledBody) {
  StartSandbox();
  Node* firstBody = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    if (life == 0) firstBody = giant->GetNode();
    EXPECT_EQ(giant->GetNode(), firstBody);
    EXPECT_GT(giant->Position().x, 2);
    EXPECT_THAT(PartTargets(), ElementsAre("crust-l"));
    ExpectInReach({"crust-l"});
    Open({"crust-l"}, 1);
    EXPECT_THAT(PartTargets(), UnorderedElementsAreArray(kLeftFlank));
    // Four of five keep it on its left flank; the fifth sends it across.
    Kill({"geode-l", "spitter-l", "plate-l", "turret-l"});
    Watch(2);
    EXPECT_THAT(PartTargets(), ElementsAre("neck-l"));
    Open({"neck-l"}, 12);
    EXPECT_LT(giant->Position().x, -2);
    EXPECT_THAT(PartTargets(), ElementsAre("crust-r"));
    Open({"crust-r"}, 1);
    EXPECT_THAT(PartTargets(), UnorderedElementsAreArray(kRightFlank));
    Open(kRightFlank, 9);
    EXPECT_NEAR(giant->Position().x, 0, 0.01f);
    EXPECT_NEAR(giant->Position().y, 6, 0.01f);
    EXPECT_THAT(PartTargets(), ElementsAre("neck-r"));
    const float hp = giant->hp;
    giant->HP(giant->hpMax);
    EXPECT_EQ(giant->hp, hp) << "its shell cannot be hurt";
    // It has no health of its own, and falls with its last part.
    Kill({"neck-r"});
    EXPECT_TRUE(giant->isDie);
    // It sinks away, and stays listed as dead until it is gone.
    const float height = giant->Position().y;
    Watch(1);
    EXPECT_LT(giant->Position().y, height - 1);
    EXPECT_TRUE(std::ranges::count(Battle().listEnemy, giant));
    WatchUntil([&] { return !giant->IsActive(); }, 15);
  }
}

TEST_F(VyBoss4Journey, ItsGeodesRocketsAreTheFieldsOwnAndItsGrubsDieWithIt) {
  StartSandbox();
  Meet();
  Open({"crust-l"}, 1);
  const int total = Battle().data.numEnemy;
  // The geode's first volley comes a second after it is armed, the left head's grubs from 2.5 s.
  WatchUntil([] { return CountOf(TypeEnemy::Enemy_R2) == 3 && CountOf(TypeEnemy::Enemy_VyG1) >= 4; }, 4);
  EXPECT_EQ(Battle().data.numEnemy, total) << "its grubs, whose deaths are no progress, are no part of the total";
  for (const Ref<EnemyController>& enemy : Battle().listEnemy) {
    if (enemy->typeEnemy == TypeEnemy::Enemy_R2) {
      EXPECT_FALSE(enemy->isSpawnByEnemy);
    }
  }
  Open(kLeftFlank, 12);
  Open({"crust-r"}, 1);
  Open(kRightFlank, 9);
  // The right head calls its grubs 2.1 s after it is armed.
  WatchUntil([] { return CountOf(TypeEnemy::Enemy_VyG1) >= 2; }, 3);
  Kill({"neck-r"});
  ASSERT_TRUE(giant->isDie);
  EXPECT_EQ(CountOf(TypeEnemy::Enemy_VyG1), 0);
}

TEST_F(VyBoss4Journey, ItsLastHeadCallsFourQuickGrubsOnAClockOfItsOwn) {
  StartSandbox();
  Meet();
  Open({"crust-l"}, 1);
  Open(kLeftFlank, 12);
  Open({"crust-r"}, 1);
  Open(kRightFlank, 9);
  // Armed as it reaches the top: its first call 2 s on, one grub from each jaw in turn, 0.3 s apart.
  Watch(1.9f);
  const int before = CountOf(TypeEnemy::Enemy_VyG1);
  Watch(1.3f);
  std::vector<float> speeds;
  for (const Ref<EnemyController>& enemy : Battle().listEnemy) {
    if (enemy->typeEnemy == TypeEnemy::Enemy_VyG1 && !enemy->isDie) speeds.push_back(enemy->speed);
  }
  EXPECT_EQ(CountOf(TypeEnemy::Enemy_VyG1) - before, 4);
  EXPECT_THAT(speeds, testing::Contains(5.0f).Times(4));
}

TEST_F(VyBoss4Journey, ANeckTurnsOnlyOnceArmedAndHoldsStillAsItStares) {
  StartSandbox();
  GiantTest::Meet("{enemy: VyBoss4}");
  Node& neck = *Part("neck-l").GetNode();
  const float rest = neck.Angle();
  PlaceDragon({-3, -5});
  Watch(4);
  PlaceDragon({3, -5});
  Watch(4);
  EXPECT_FLOAT_EQ(neck.Angle(), rest);
  WatchUntil([&] { return !PartTargets().empty(); }, 6);
  Open({"crust-l"}, 1);
  // Its first stare comes 2 s after it is armed and holds for 1.7 s.
  Watch(2.2f);
  const float stare = neck.Angle();
  PlaceDragon({-3, -5});
  Watch(1);
  EXPECT_NEAR(neck.Angle(), stare, 0.01f);
  Watch(1.5f);
  EXPECT_GT(std::abs(DeltaAngle(neck.Angle(), stare)), 3);
}

TEST_F(VyBoss4Journey, RoarsTheFirstTimeItIsOnTheScreen) {
  StartSandbox();
  GiantTest::Meet("{enemy: VyBoss4}");
  EXPECT_EQ(Service<Audio>().TimesPlayed("enemies/hydra_roar"), 0);
  WatchUntil([&] { return giant->IsEnemyInScreen(); }, 6);
  Watch(0.1f);
  EXPECT_EQ(Service<Audio>().TimesPlayed("enemies/hydra_roar"), 1);
  Watch(8);
  EXPECT_EQ(Service<Audio>().TimesPlayed("enemies/hydra_roar"), 1);
}

TEST(VyBoss4HeadTest, SweepsThirtyDegreesRoundAndBackThePastTwoSeventy) {
  const std::pair<float, float> kSweeps[] = {{300, 270}, {200, 230}, {270, 300}, {0, 30}, {359, 329}};
  for (const auto& [neck, end] : kSweeps) EXPECT_FLOAT_EQ(GunHeadVyBoss4::SweepEnd(neck), end) << neck;
}

TEST_F(VyBoss4Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: VyBoss4}]", 90, difficulty);
    const auto boss = [] {
      auto found = std::ranges::find_if(Battle().listEnemy, [](const Ref<EnemyController>& enemy) {
        return enemy && enemy->typeEnemy == TypeEnemy::VyBoss4;
      });
      return found == Battle().listEnemy.end() ? Ref<EnemyController>() : *found;
    };
    WatchUntil([&] { return bool(boss()); }, 10);
    giant = boss();
    constexpr int kRests = 6;
    for (int rest = 0; rest < kRests && !giant->isDie; ++rest) {
      // Its shell is a target only once every part is gone.
      WatchUntil([&] { return !Targets().empty(); }, 20);
      Kill(PartTargets());
      if (!Targets().empty() && PartTargets().empty()) giant->HP(giant->hpMax);
    }
    ASSERT_TRUE(giant->isDie);
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
