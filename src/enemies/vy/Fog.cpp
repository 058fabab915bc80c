// The fog leapers of the second series: a creature that drifts down and leaps into the dragon's column, the same
// leaper as a part of a bigger enemy, and the short-lived box with which both strike.

#include <algorithm>
#include <string>

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/EnemyBullet.h"
#include "combat/enemy/PartEnemy.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/vy/VyShooter.h"
#include "engine/motion/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// How far to either side of the middle a leap may land.
constexpr float kLeapReach = 1.6f;

float LeapX() { return std::clamp(Battle().shipController->Position().x, -kLeapReach, kLeapReach); }

/// Rides on its leaper and strikes the dragon it touches; a hit puts it away until the next leap.
class BoxAttackFog final : public EnemyBullet {
 public:
  void UpdateMove() override {}
  void RecycleToPool() override { SetActive(false); }

  /// At the dragon, a little above its middle.
  void ShowExploision(TypeEffectExploision type) override {
    if (Position() == Vec2(0)) return;
    SoundManager::Instance()->PlaySoundFxImpactBullet();
    Battle().poolController->SpawnFXExloision(Battle().shipController->Position() + Vec2(0, 0.5f), type);
  }
};

/// What both leapers share: their clips by name, their box and their leap.
template <class Base>
class FogLeaper : public Base {
 public:
  void Bind(Fields& fields) override {
    Base::Bind(fields);
    fields.Optional("ANI_IDLE", ANI_IDLE);
    fields.Optional("ANI_JUMP", ANI_JUMP);
    fields.Optional("boxAttack", boxAttack);
  }

  /// Stops the leap where it stands.
  void StopCoroutine() {
    IEJump.Stop();
    tweenJump.Kill();
  }

 protected:
  void Play(const std::string& clip, bool loop) const {
    if (EnemyAnimationManager* animation = this->componentData->animationManager) animation->SetAnimation(clip, loop);
  }

  void ArmBox() {
    if (!boxAttack) return;
    boxAttack->Init(this);
    boxAttack->SetActive(false);
  }

  /// The box strikes for `seconds`, after `delay`.
  Routine Strike(float delay, float seconds) {
    if (delay > 0) co_await Seconds(delay);
    Show(boxAttack ? boxAttack->GetNode() : nullptr, true);
    co_await Seconds(seconds);
    Show(boxAttack ? boxAttack->GetNode() : nullptr, false);
  }

  std::string ANI_IDLE = "idle";
  std::string ANI_JUMP = "jump";
  RoutineHandle IEJump;
  Tween tweenJump;
  Ref<EnemyBullet> boxAttack;
};

/// Drifts down and, after each rest of 1.3 s, leaps 1 or 2 units down into the dragon's column, striking as it goes.
class Enemy_VyGE1 final : public FogLeaper<EnemyMoveStraight> {
 public:
  enum class State { IDLE, JUMP_ATTACK, DEAD };

  void Bind(Fields& fields) override {
    FogLeaper::Bind(fields);
    fields.Optional("timeIdle", timeIdle);
    fields.Optional("ANI_DEAD", ANI_DEAD);
    fields.Optional("gHitGround", gHitGround);
    fields.Optional("gEffDie", gEffDie);
  }

  void InitInfor(const InfoWave* wave) override {
    FogLeaper::InitInfor(wave);
    currentState = State::IDLE;
    Play(ANI_IDLE, true);
    IEJump = StartRoutine(Leap(timeIdle));
    ArmBox();
    Show(gHitGround, false);
    Show(gEffDie, false);
  }

  void Move() override {
    if (currentState != State::JUMP_ATTACK) FogLeaper::Move();
  }

  void Die() override {
    if (!DieAsCountedWreck()) return;
    Play(ANI_DEAD, false);
    Show(gEffDie, true);
    StopCoroutine();
    currentState = State::DEAD;
  }

  void RemoveEnemyToPool() override {
    FogLeaper::RemoveEnemyToPool();
    StopCoroutine();
    currentState = State::DEAD;
  }

 private:
  Routine Leap(float wait) {
    co_await Seconds(wait);
    Play(ANI_JUMP, false);
    componentData->ActiveBoxCollider(true);
    const Vec2 target(LeapX(), Position().y - static_cast<float>(Random::Range(1, 3)));
    co_await Seconds(0.25f);
    currentState = State::JUMP_ATTACK;
    StartRoutine(Strike(0, kStrikeSeconds));
    tweenJump = tween::Move(GetNode(), target, kLeapSeconds).BindTo(ThisLife()).OnComplete([this] {
      Play(ANI_IDLE, true);
      currentState = State::IDLE;
      IEJump = StartRoutine(Leap(timeIdle));
    });
    co_await Seconds(0.45f);
    Restart(gHitGround);
  }

  static constexpr float kLeapSeconds = 0.75f;
  static constexpr float kStrikeSeconds = 0.2f;

  State currentState = State::IDLE;
  float timeIdle = 1.3f;
  std::string ANI_DEAD = "die";
  Ref<Node> gHitGround;
  Ref<Node> gEffDie;
};

/// The same leaper as a part of a bigger enemy: it leaps to 3 units above its body. Its first leap waits until it has
/// been set up, and so shown.
class FogVyGE1 final : public FogLeaper<PartEnemy> {
 public:
  void InitInfor(const InfoWave* wave) override {
    FogLeaper::InitInfor(wave);
    Play(ANI_IDLE, true);
    ArmBox();
  }

  void InitPartEnemy(EnemyController* owner) override {
    FogLeaper::InitPartEnemy(owner);
    IEJump = StartRoutine(Leap(kRest));
  }

  void Die() override {
    FogLeaper::Die();
    StopCoroutine();
  }

 private:
  static constexpr float kRest = 1.3f;

  Routine Leap(float wait) {
    co_await Seconds(wait);
    Play(ANI_JUMP, false);
    ActiveBoxCollider(true);
    const float above = enemyController ? enemyController->Position().y + 3 : Position().y;
    tweenJump = tween::Move(GetNode(), {LeapX(), above}, 0.75f).SetDelay(0.5f).BindTo(ThisLife()).OnComplete([this] {
      IEJump = StartRoutine(Leap(kRest));
      Play(ANI_IDLE, true);
    });
    StartRoutine(Strike(0.5f, 0.5f));
  }
};

PYRE_BEHAVIOUR(BoxAttackFog);
PYRE_BEHAVIOUR(Enemy_VyGE1);
PYRE_BEHAVIOUR(FogVyGE1);

}  // namespace
}  // namespace pyre
