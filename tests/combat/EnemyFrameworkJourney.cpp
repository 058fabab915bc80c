#include "battle/hud/BossHealthBar.h"
#include "battle/items/ItemController.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/HealthBarManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

/// Leaves a wreck.
class Carrier final : public EnemyMultiPartAI {
  void Die() override { DieAsWreck(); }
};
PYRE_BEHAVIOUR(Carrier);

class Gun final : public PartEnemy {
 public:
  int volleys = 0;

 private:
  // Rearm sets up the following volley, so the count keeps rising for as long as the part stays
  // armed.
  void PartDoShoot() override {
    ++volleys;
    Rearm();
  }
};
PYRE_BEHAVIOUR(Gun);

class EnemyFrameworkJourney : public BattleTest {
 protected:
  EnemyFrameworkJourney() { StartSandbox(1); }

  // The default height is on the screen; a height of 1 is above it, where hits do not count. The
  // doubled braces are how fmt writes a single one.
  EnemyController& Scout(float y = -3) { return *Release(fmt::format("{{enemy: A1, x: 3.5, y: {}}}", y)).front(); }
  static int Pickups() { return static_cast<int>(Battle().itemController->ListItems().size()); }

  // The fields are pasted into the Carrier map, so they must be YAML pairs. The body gets three
  // guns, and is initialised and listed here because it does not pass through Release.
  static Carrier& AddCarrier(const std::string& fields) {
    const std::string yaml =
        "{at: [3, 4], layer: EnemySky, collider: 0.3, EnemyComponentData: {totalBarHP: 2}, Carrier: {typeEnemy: "
        "Enemy_A1, " +
        fields + "}, children: {bar: {use: bases/enemy/hpBar}, gun: {repeat: 3, use: bases/enemy/part, Gun: }}}";
    Carrier& carrier = *Instantiate(Data::Parse(yaml, "test"))->Get<Carrier>();
    carrier.InitInfor(nullptr);
    Battle().listEnemy.emplace_back(&carrier);
    return carrier;
  }
};

TEST_F(EnemyFrameworkJourney, HpGrowsByTheLevelsCurve) {
  // Two bars at 1.5 on easy make a factor of 3, so the scout has 75 * 3 = 225 health.
  constexpr float kBarsOnEasy = 2 * 1.5f;
  EXPECT_FLOAT_EQ(Scout().hpMax, 75 * kBarsOnEasy);
  EXPECT_FLOAT_EQ(Helper::GetHpPath(50, 2), 0.6f);
  EXPECT_FLOAT_EQ(Helper::GetHpPath(120, 1), 5);
  // The campaign's own bend, then the same rule bent at the hundredth level as a remote setting may ask.
  for (const auto& [level, percent] : {std::pair{10, 0.12f}, {18, 0.04f}, {60, 0.04f}, {61, 0.006f}, {140, 0.006f}}) {
    EXPECT_FLOAT_EQ(Helper::GetPercent(level), percent) << level;
  }
  // The bend now lies at level 100, so 61 keeps 0.04 instead of falling to 0.006, and 100 takes
  // the given 1 percent.
  Battle().data.InfoMinPercentHpBonus2 = {{100, 1}};
  for (const auto& [level, percent] : {std::pair{61, 0.04f}, {99, 0.04f}, {100, 0.01f}}) {
    EXPECT_FLOAT_EQ(Helper::GetPercent(level), percent) << level;
  }
  Battle().data.InfoMinPercentHpBonus2 = {{100, 6}};
  EXPECT_FLOAT_EQ(Helper::GetPercent(120), 0.06f);
  EXPECT_LT(Distance(Helper::GetDirectionFromAngle(kUp, 90), kRight), 1e-5f);
  EXPECT_LT(Distance(Helper::GetDirectionFromAngle(kUp, 360), kUp), 1e-5f);
}

TEST_F(EnemyFrameworkJourney, OnlyTheLivingOnScreenTakeHitsAndADeathPaysOnce) {
  EnemyController& above = Scout(1);
  above.HP(1000);
  EXPECT_EQ(above.hp, above.hpMax);

  EnemyController& scout = Scout();
  // With a total of zero the share completed must stay 0 rather than come from a division by zero.
  Battle().data.TotalEnemy = 0;
  scout.ForceDie();
  scout.HP(1);
  scout.ForceDie();
  scout.RemoveEnemyToPool();
  EXPECT_EQ(Pickups(), 1);
  EXPECT_EQ(Battle().data.numEnemyDie, 1);
  EXPECT_EQ(Battle().data.percentCompleted, 0);
  // A body stored twice by the repeated deaths above would be handed out twice, and these two
  // scouts would be the same one.
  EXPECT_NE(&Scout(), &Scout());
}

TEST_F(EnemyFrameworkJourney, CarriedItemsDropAtTheirThresholdsInPlaceOfCoins) {
  EnemyController& scout = *Release("{enemy: A1, x: 3.5, y: -3, drops: {0: [{Shield: 50}, Magnet]}}").front();
  // Leaves 60 percent, above the shield's threshold of 50. The next hit leaves 40 and drops it,
  // and the last one drops the magnet at death.
  scout.HP(scout.hpMax * 0.4f);
  EXPECT_EQ(Pickups(), 0);
  scout.HP(scout.hpMax * 0.2f);
  EXPECT_EQ(Pickups(), 1);
  scout.HP(scout.hpMax);
  EXPECT_EQ(Pickups(), 2);
}

TEST_F(EnemyFrameworkJourney, NothingOfOneLifeReachesTheNext) {
  EnemyController& first = Scout();
  bool fired = false;
  // Leaves a timer, a half-run tween and a hidden head behind, all of which must be gone when the
  // body is used again.
  Timers::After(first.ThisLife(), 0.2f, [&] { fired = true; });
  tween::Scale(first.GetNode(), 0.1f, 0.3f);
  first.GetNode()->Find("head")->SetActive(false);
  game->RunFrames(5);
  first.RemoveEnemyToPool();

  EnemyController& second = Scout();
  // Unless the pool hands back the same body, the checks below prove nothing.
  ASSERT_EQ(&second, &first);
  game->Wait(0.5f);
  EXPECT_FALSE(fired);
  EXPECT_EQ(second.GetNode()->LocalScale(), Vec2(1));
  EXPECT_TRUE(second.GetNode()->Find("head")->IsActive());
}

TEST_F(EnemyFrameworkJourney, ABodyIsSafeUntilItsLastPartDiesAndItsBarEmptiesBySegments) {
  Carrier& carrier = AddCarrier("isHasSelfHp: true");
  carrier.isDropItem = true;
  carrier.listItemDrop = {{TypeItem::Coin, 70}, {TypeItem::Coin, 40}, {TypeItem::Coin, 10}};
  int dropped = 0;
  for (PartEnemy* part : carrier.listParts) {
    // Tried before each part dies, so the body is shown to be shielded down to its last part.
    carrier.HP(10);
    EXPECT_EQ(carrier.hp, carrier.hpMax);
    part->HP(1e6f);
    EXPECT_EQ(Pickups(), ++dropped);
  }

  std::vector<int> finished;
  carrier.componentData->healthManager->OnFinishHealthBarCallback = [&](int segment) { finished.push_back(segment); };
  // Health goes 0.7, 0.4, 0.1 and then nothing. The second hit passes the half where the first of
  // two segments ends, and the fourth kills.
  for (int hit = 0; hit < 4; ++hit) carrier.HP(carrier.hpMax * 0.3f);
  EXPECT_THAT(finished, testing::ElementsAre(0, HealthBarManager::kEnemyDied));
  // Three parts died as well, but only the body counts as a death.
  EXPECT_EQ(Battle().data.numEnemyDie, 1);
}

TEST_F(EnemyFrameworkJourney, ABossShowsItsNamedBarAcrossTheTopAndSaysSoWhenItFillsAgain) {
  // Of two segments, under the name of the crimson queen.
  const std::string yaml =
      "{at: [0, 3], layer: EnemySky, collider: 0.3, EnemyComponentData: {totalBarHP: 2}, Carrier: {typeEnemy: "
      "Enemy_C1_PathLoop, isHasSelfHp: true}, children: {bar: {use: bases/enemy/hpBar}}}";
  Carrier& queen = *Instantiate(Data::Parse(yaml, "test"))->Get<Carrier>();
  queen.InitInfor(nullptr);
  Battle().listEnemy.emplace_back(&queen);
  // The search includes inactive nodes, because the bar is hidden until the boss is first hurt.
  Node& hud = *SceneRoot().GetInChildren<BossHealthBar>(true)->GetNode();
  const auto text = [&](std::string_view name) { return hud.Find(name)->Get<Text>()->GetText(); };
  EXPECT_FALSE(hud.IsActive());

  queen.HP(queen.hpMax * 0.2f);
  game->Wait(0.1f);
  ASSERT_TRUE(hud.IsActive());
  EXPECT_EQ(text("txtName"), "CRIMSON QUEEN");
  EXPECT_EQ(text("txtSegments"), "×2");
  EXPECT_FALSE(queen.componentData->healthManager->GetNode()->Find("background")->IsActive());
  EXPECT_FALSE(hud.Find("gPhase")->IsActive());

  // This leaves 0.4 of the health, below the half, so the second phase begins and the segment
  // count disappears with one segment left.
  queen.HP(queen.hpMax * 0.4f);
  game->Wait(0.1f);
  EXPECT_TRUE(hud.Find("gPhase")->IsActive());
  EXPECT_EQ(text("txtPhase"), "Phase 2!");
  EXPECT_FALSE(hud.Find("txtSegments")->IsActive());

  queen.HP(queen.hpMax);
  game->Wait(0.1f);
  EXPECT_FALSE(hud.IsActive());
}

TEST_F(EnemyFrameworkJourney, ABodyThatDiesDisarmsItsPartsThoughItsWreckStays) {
  Carrier& carrier = AddCarrier("isHasSelfHp: true");
  auto& gun = dynamic_cast<Gun&>(*carrier.listParts[0]);
  gun.StartPartActionByPhase(0.2f, 100);
  game->Wait(0.5f);
  // At 0.2 s apart, volleys fall at 0.2 and 0.4 s. The full second after the death would hold
  // several more if the gun were still armed.
  EXPECT_EQ(gun.volleys, 2);
  carrier.ForceDie();
  game->Wait(1);
  EXPECT_EQ(gun.volleys, 2);
}

TEST_F(EnemyFrameworkJourney, APartBelowTheFieldIsSwitchedOffAndNeverPooled) {
  Carrier& carrier = AddCarrier("isHasSelfHp: false");
  const int pooled = PoolController::Instance().GetPoolSize(TypeEnemy::Enemy_A1);
  carrier.listParts[0]->SetPosition({3, -12});
  game->RunFrames(2);
  EXPECT_FALSE(carrier.listParts[0]->IsActive());
  EXPECT_EQ(PoolController::Instance().GetPoolSize(TypeEnemy::Enemy_A1), pooled);
}

TEST_F(EnemyFrameworkJourney, APathIsFlownInFileAtItsShareASecond) {
  const auto file = Release("{enemy: A1_Path, count: 2, path: [[3.5, 8], [3.5, -2]], offset: 1, shootPercent: 0}");
  const float speed = file[0]->moveSpeed();
  game->Wait(2);
  // The path is 10 units long and moveSpeed is the share flown each second. After 2 s the leader
  // has flown 10 * speed * 2, and the second, one second behind, half of that.
  EXPECT_NEAR(file[0]->Position().y, 8 - 10 * speed * 2, 0.1f);
  EXPECT_NEAR(file[1]->Position().y, 8 - 10 * speed, 0.1f);
  // The second flyer ends at 1 + 1 / speed seconds, so both are gone by now.
  game->Wait(1 / speed);
  EXPECT_TRUE(Battle().listEnemy.empty());
}

}  // namespace
}  // namespace pyre
