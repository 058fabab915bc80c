#include "battle/flow/GameController.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/physics/Collider.h"
#include "foundation/managers/GameManager.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

const EnemyCase kBosses[] = {
    // Unfought, its seal keeps every gun shut.
    {"Boss4", "", EnemyCase::kStays | EnemyCase::kHarmless},
};
INSTANTIATE_TEST_SUITE_P(Boss4, EveryEnemyJourney, testing::ValuesIn(kBosses), EnemyCase::NameOf);

const std::vector<std::string> kFirstRound = {"gun-l", "gun-r", "siphon", "rockets-r", "launcher-l"};
const std::vector<std::string> kSecondRound = {"eye-l",     "eye-r",          "fin-gun-l",
                                               "fin-gun-r", "mantle-rockets", "mantle-nozzle"};
const std::vector<std::string> kLastRound = {"claw-l", "claw-r", "beak-lance"};

int RocketsOnTheField() {
  return static_cast<int>(std::ranges::count_if(Battle().listEnemy, [](const Ref<EnemyController>& enemy) {
    return enemy && enemy->typeEnemy == TypeEnemy::Enemy_R2 && enemy->IsActive();
  }));
}

class Boss4Journey : public GiantTest {
 protected:
  void Meet() {
    GiantTest::Meet("{enemy: Boss4}");
    WatchUntil([&] { return !PartTargets().empty(); });
  }

  /// What can be hit of its parts. Its mantle can be hit from the moment it has come in, and takes no harm until
  /// they are all gone.
  Names PartTargets() const {
    Names parts = Targets();
    std::erase(parts, giant->GetNode()->Name());
    return parts;
  }

  /// Kills a round and waits for the next to open, every part of which a straight shot can reach.
  void Open(const Names& round) {
    Kill(round);
    WatchUntil([&] { return !PartTargets().empty(); }, 6);
    for (const std::string& part : PartTargets()) EXPECT_TRUE(IsShotFromBelow(Part(part))) << part << " is shielded";
  }

  /// Every part dead.
  bool Bare() const {
    const auto dead = [&](const Names& round) {
      return std::ranges::all_of(round, [&](const std::string& part) { return Part(part).isDie; });
    };
    return Part("seal").isDie && dead(kFirstRound) && dead(kSecondRound) && dead(kLastRound);
  }

  bool CanBeHit(const std::string& part) const { return Part(part).componentData->colTakeDamage->IsEnabled(); }
  float Scale() const { return giant->GetNode()->LocalScale().x; }
};

TEST_F(Boss4Journey, IsOpenedStepByStepInEveryLifeOfOnePooledBody) {
  StartSandbox();
  Node* firstBody = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    EXPECT_TRUE(IsShotFromBelow(Part("seal")));
    if (life == 0) firstBody = giant->GetNode();
    EXPECT_EQ(giant->GetNode(), firstBody);
    EXPECT_FLOAT_EQ(giant->Position().x, 0);
    EXPECT_THAT(PartTargets(), ElementsAre("seal"));
    Open({"seal"});
    EXPECT_THAT(PartTargets(), UnorderedElementsAreArray(kFirstRound));
    // Four of five keep it in the first round; the fifth draws it in.
    Kill({"gun-l", "gun-r", "siphon", "rockets-r"});
    Watch(4);
    EXPECT_THAT(PartTargets(), ElementsAre("launcher-l"));
    EXPECT_FLOAT_EQ(Scale(), 1);
    Open({"launcher-l"});
    EXPECT_NEAR(Scale(), 0.8f, 0.01f);
    EXPECT_THAT(PartTargets(), UnorderedElementsAreArray(kSecondRound));
    Open(kSecondRound);
    EXPECT_NEAR(Scale(), 1, 0.01f);
    EXPECT_THAT(PartTargets(), UnorderedElementsAreArray(kLastRound));
    // Its mantle shrugs off every shot while a part lives.
    const float hp = giant->hp;
    giant->HP(giant->hpMax);
    EXPECT_EQ(giant->hp, hp);
    Kill(kLastRound);
    EXPECT_TRUE(giant->IsCanAttack());
    EXPECT_TRUE(IsShotFromBelow(*giant));
    giant->HP(giant->hpMax);
    EXPECT_TRUE(giant->isDie);
    WatchUntil([&] { return !giant->IsActive(); });
  }
}

TEST_F(Boss4Journey, ComesDownTheMiddleAtHalfAsMuchAgainAsItsPace) {
  StartSandbox();
  giant = Release("{enemy: Boss4, x: 2}").front();
  // Its first state puts it on the middle, whatever its wave says.
  Watch(1.0f / 60);
  const Vec2 start = giant->Position();
  EXPECT_FLOAT_EQ(start.x, 0);
  const float seconds = (start.y - (GameManager::tranSideTop.y - 2.5f)) / (1.5f * giant->moveSpeed());
  Watch(seconds - 0.1f);
  EXPECT_TRUE(PartTargets().empty());
  Watch(0.2f);
  EXPECT_THAT(PartTargets(), ElementsAre("seal"));
}

TEST_F(Boss4Journey, ALaterRoundCannotBeHitEarly) {
  StartSandbox();
  Meet();
  for (const auto& round : {kFirstRound, kSecondRound, kLastRound}) {
    for (const std::string& part : round) EXPECT_FALSE(CanBeHit(part)) << part;
  }
  Open({"seal"});
  for (const std::string& part : kSecondRound) EXPECT_FALSE(CanBeHit(part)) << part;
}

TEST_F(Boss4Journey, ALauncherLetsThreeRocketsFallThatAreNoPartOfTheLevel) {
  StartSandbox();
  Meet();
  Open({"seal"});
  const int total = Battle().data.numEnemy;
  // Its first volley comes 4 s after it is armed, and its rockets a second and a half later.
  Watch(4.2f);
  EXPECT_EQ(RocketsOnTheField(), 0);
  WatchUntil([] { return RocketsOnTheField() == 3; }, 2);
  EXPECT_EQ(Battle().data.numEnemy, total);
  for (const Ref<EnemyController>& enemy : Battle().listEnemy) {
    if (enemy->typeEnemy == TypeEnemy::Enemy_R2) {
      EXPECT_FALSE(enemy->isSpawnByEnemy);
    }
  }
}

TEST_F(Boss4Journey, AKilledLauncherLetsNoMoreRocketsGo) {
  StartSandbox();
  Meet();
  Open({"seal"});
  Watch(4.5f);
  Kill({"launcher-l"});
  Watch(3);
  EXPECT_EQ(RocketsOnTheField(), 0);
}

TEST_F(Boss4Journey, AnEyeHoldsItsStareWhileItsBeamBurns) {
  StartSandbox();
  Meet();
  Open({"seal"});
  Open(kFirstRound);
  Node& iris = *giant->GetNode()->Find("iris-l");
  auto& beam = *iris.GetInChildren<DirectionLaser>(true);
  PlaceDragon({-3, -5});
  WatchUntil([&] { return beam.IsAttacking(); }, 5);
  // It stared from half a second before the beam's warning, which lasts 0.7 s and a fifth to grow, and stares on 0.3 s
  // more.
  const float stare = iris.Angle();
  PlaceDragon({3, -5});
  Watch(0.25f);
  EXPECT_NEAR(iris.Angle(), stare, 0.01f);
  Watch(1.5f);
  EXPECT_GT(std::abs(DeltaAngle(iris.Angle(), stare)), 5);
}

TEST_F(Boss4Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: Boss4}]", 100, difficulty);
    const auto boss = [] {
      auto found = std::ranges::find_if(Battle().listEnemy, [](const Ref<EnemyController>& enemy) {
        return enemy && enemy->typeEnemy == TypeEnemy::Boss4;
      });
      return found == Battle().listEnemy.end() ? Ref<EnemyController>() : *found;
    };
    WatchUntil([&] { return bool(boss()); }, 10);
    giant = boss();
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds && !giant->isDie; ++round) {
      WatchUntil([&] { return !PartTargets().empty() || Bare(); });
      Kill(PartTargets());
      if (Bare()) giant->HP(giant->hpMax);
    }
    ASSERT_TRUE(giant->isDie);
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
