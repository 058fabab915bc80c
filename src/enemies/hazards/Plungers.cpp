// What lines up over the dragon and then falls through the field.

#include "battle/pools/PoolController.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/core/Time.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

constexpr float kTopEdge = GameManager::tranSideTop.y;

/// Gives warning for a while, perhaps sliding after the dragon, before it falls. Only a forced kill stops it.
class Plunger : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Optional("isFollowPlayer", isFollowPlayer);
    fields.Required("timeWarning", timeWarning);
    fields.Optional("speedFollow", speedFollow);
  }

  void HP(float) override {}

 protected:
  void Slide(float side) const { GetNode()->Translate({side * speedFollow * Time::Delta(), 0}); }

  bool isFollowPlayer = false;
  bool isFollowing = false;
  float timeWarning = 0;

 private:
  float speedFollow = 1;
};

/// The fire skull: hovers under the top edge, rears back and dives.
class EnemyR1Controller final : public Plunger {
 public:
  void Bind(Fields& fields) override {
    Plunger::Bind(fields);
    fields.Required("soundFly", soundFly);
    fields.Required("effAttack", effAttack);
  }

  void InitInfor(const InfoWave* wave) override {
    Plunger::InitInfor(wave);
    isFollowing = false;
    speedScale = checkDirectionCounter = directionFollow = 0;
    PlayAnimation(EAnimState::ANI_FLY, true);
    SetPosition({Position().x, kStartY});
    StartRoutine(IEAttack());
  }

  /// It looks for the dragon only now and then, and so overshoots one that stops.
  void Move() override {
    if (!isFollowing) return;
    checkDirectionCounter += Time::Delta();
    if (checkDirectionCounter >= kLookSeconds) {
      checkDirectionCounter = 0;
      directionFollow = Sign(DragonPosition().x - Position().x);
    }
    Slide(directionFollow);
  }

  void FixUpdateEnemy() override { GetNode()->Translate(kDown * (moveSpeed() * speedScale * Time::PhysicsDelta())); }

 private:
  static constexpr float kStartY = kTopEdge + 2;
  static constexpr float kHoverY = kTopEdge - 1;
  static constexpr float kEntrySeconds = 0.5f;
  static constexpr float kLookSeconds = 0.3f;
  static constexpr float kRearSeconds = 0.2f;
  static constexpr float kRearPace = -2;
  static constexpr float kDivePace = 15;

  Routine IEAttack() {
    co_await tween::MoveY(GetNode(), kHoverY, kEntrySeconds);
    isFollowing = isFollowPlayer;
    co_await Seconds(timeWarning);
    isFollowing = false;
    soundFly->SetActive(true);
    effAttack->SetActive(true);
    PlayAnimation(EAnimState::ANI_ATTACK, true);
    speedScale = kRearPace;
    co_await Seconds(kRearSeconds);
    speedScale = kDivePace;
  }

  Ref<Node> soundFly;
  Ref<Node> effAttack;
  /// Its speed down the field, as a multiple of `moveSpeed`.
  float speedScale = 0;
  float directionFollow = 0;
  float checkDirectionCounter = 0;
};

/// The homing rocket: waits out of sight above a marker. Its `moveSpeed` is in plunges a second.
class EnemyRocketController final : public Plunger {
 public:
  void Bind(Fields& fields) override {
    Plunger::Bind(fields);
    fields.Required("soundFly", soundFly);
  }

  void InitInfor(const InfoWave* wave) override {
    Plunger::InitInfor(wave);
    isFollowing = isFollowPlayer;
    SetPosition({Position().x, kStartY});
    StartRoutine(IEAttack());
  }

  void Move() override {
    if (!isFollowing) return;
    Slide(DragonPosition().x > Position().x ? 1 : -1);
    if (goWarning) goWarning->SetPosition(MarkerPlace());
  }

  void Die() override { RemoveEnemyToPool(); }

  void OnPooled() override {
    ReturnMarker();
    Plunger::OnPooled();
  }

 private:
  static constexpr float kStartY = kTopEdge + 4;
  static constexpr float kMarkerY = kTopEdge - 0.3f;
  static constexpr float kEndY = -10;

  Vec2 MarkerPlace() const { return {Position().x, kMarkerY}; }

  Routine IEAttack() {
    goWarning = PoolController::Instance().Spawn(Template::Load("01 Others/WarningRocket"), MarkerPlace());
    co_await Seconds(timeWarning);
    isFollowing = false;
    ReturnMarker();
    soundFly->SetActive(true);
    co_await tween::MoveY(GetNode(), kEndY, 1 / moveSpeed());
    Escape();
  }

  void ReturnMarker() {
    if (Node* marker = std::exchange(goWarning, nullptr)) PoolController::Instance().Restore(marker);
  }

  Ref<Node> soundFly;
  Ref<Node> goWarning;
};

PYRE_BEHAVIOUR(EnemyR1Controller);
PYRE_BEHAVIOUR(EnemyRocketController);

}  // namespace
}  // namespace pyre
