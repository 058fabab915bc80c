// The rime kraken, a great squid of the floe sea that is opened up in four steps: the seal on its brow; five guns;
// then, drawn in to four fifths of its size, six more; then, grown back, the last three, after which its mantle can
// be hurt.
// Its phases are the states of its animator; the guns are in Boss4Guns.cpp.

#include "bosses/boss4/Boss4Guns.h"
#include "combat/enemy/BossWeapons.h"
#include "combat/enemy/GunParts.h"
#include "combat/enemy/PartGroups.h"
#include "combat/enemy/PartPhases.h"
#include "combat/enemy/StateAction.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

PYRE_ENUM(StatusBoss4, APPEAR, ATTACK1, ATTACK2, ATTACK3);

class Boss4Controller final : public ArmouredBody<GunPlatform> {
 public:
  static constexpr int kParts = 15;

  void Bind(Fields& fields) override {
    GunPlatform::Bind(fields);
    animatorBoss4 = componentData->animator;
    fields.Optional("animatorBoss4", animatorBoss4);
  }

  void Check(Fields& fields) override;

  void InitInfor(const InfoWave* wave) override {
    GunPlatform::InitInfor(wave);
    // A kraken taken from the pool again fights from its first step.
    statusBoss4.Restart();
  }

  void UpdateListPart(PartEnemy* part) override {
    GunPlatform::UpdateListPart(part);
    if (!isDie) statusBoss4.Advance(listParts, *animatorBoss4);
  }

  /// Straight down the middle to its station, at half as much again as its pace; then its seal opens.
  void Appear() {
    constexpr float kBelowTop = 2.5f;
    constexpr float kEntryPace = 1.5f;
    SetPosition({0, Position().y});
    initPos = Position();
    const Vec2 station{0, GameManager::tranSideTop.y - kBelowTop};
    FlyTo(station, kEntryPace * moveSpeed(), Ease::Linear).OnComplete([this] {
      if (isDie) return;
      ActiveGunBox();
      ActiveCollider(true);
    });
  }

  void ActivePhase1() { OpenAndArm(listParts, {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 4}}); }

  /// Draws itself in, and then opens its second ring.
  void Shrink() {
    Resize(kDrawnIn, [this] { ActivePhase2(); });
  }
  void ActivePhase2() { OpenAndArm(listParts, {{6, 7, 3}, {7, 7, 4}, {8, 1}, {9, 1.5f}, {10, 2.5f}, {11, 2}}); }

  void Grow() {
    Resize(1, [this] { ActivePhase3(); });
  }
  void ActivePhase3() { OpenAndArm(listParts, {{12, 1}, {13, 1}, {14, 3.5f}}); }

  PhaseLadder<StatusBoss4> statusBoss4{{
      {.parts = {0}, .trigger = "Attack1_Trigger"},
      {.parts = {1, 2, 3, 4, 5}, .trigger = "Attack2_Trigger"},
      {.parts = {6, 7, 8, 9, 10, 11}, .trigger = "Attack3_Trigger"},
      {.parts = {12, 13, 14}, .trigger = ""},
  }};

 private:
  static constexpr float kDrawnIn = 0.8f;
  static constexpr float kResizeSeconds = 3;

  void ActiveGunBox() { listParts[0]->ActiveBoxCollider(true); }

  void Resize(float scale, Action then) {
    tween::Scale(GetNode(), scale, kResizeSeconds).OnComplete([this, then = std::move(then)] {
      if (!isDie) then();
    });
  }

  Ref<Animator> animatorBoss4;
};

/// The seal on the kraken's brow, which opens the fight and fires nothing.
class BoxStartBoss4 final : public PartEnemy {
 public:
  void InitPartEnemy(EnemyController* owner) override {
    PartEnemy::InitPartEnemy(owner);
    boss = dynamic_cast<Boss4Controller*>(owner);
  }
  void Shoot() override {}

 private:
  Ref<Boss4Controller> boss;
};

void Boss4Controller::Check(Fields& fields) {
  GunPlatform::Check(fields);
  ExpectParts(fields, kParts);
  fields.Expect(animatorBoss4, "its phases are states of its animator");
  if (std::ssize(listParts) != kParts) return;
  fields.Expect(listParts[0].As<BoxStartBoss4>(), "part 0 of the list is its seal, a BoxStartBoss4");
  for (int index = 1; index < kParts; ++index)
    fields.Expect(listParts[index].As<Boss4Gun>(), fmt::format("part {} of the list is one of its guns", index));
}

class AppearActionBoss4 final : public StateAction<Boss4Controller> {
  void Enter(Animator&) override { bossController->Appear(); }
};

class Attack1ActionBoss4 final : public StateAction<Boss4Controller> {
  void Enter(Animator&) override { bossController->ActivePhase1(); }
};

class Attack2ActionBoss4 final : public StateAction<Boss4Controller> {
  void Enter(Animator&) override { bossController->Shrink(); }
};

class Attack3ActionBoss4 final : public StateAction<Boss4Controller> {
  void Enter(Animator&) override { bossController->Grow(); }
};

PYRE_BEHAVIOUR(Boss4Controller);
PYRE_BEHAVIOUR(BoxStartBoss4);
PYRE_STATE_SCRIPT(AppearActionBoss4);
PYRE_STATE_SCRIPT(Attack1ActionBoss4);
PYRE_STATE_SCRIPT(Attack2ActionBoss4);
PYRE_STATE_SCRIPT(Attack3ActionBoss4);

}  // namespace
}  // namespace pyre
