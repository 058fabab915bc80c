// Two drifting bodies of the second series whose only part is a small creature: a pool whose fish leaps out to fire,
// and a nest whose spider wanders about it and is rebuilt when it is killed.

#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/PartEnemy.h"
#include "enemies/vy/VyShooter.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

/// One frame of a body's drift straight down.
void SinkStraight(EnemyController& body) { body.GetNode()->Translate(kDown * (body.moveSpeed() * Time::Delta())); }

/// A pool that drifts down, out of reach while its fish lives, and splashes when the fish leaves and enters it.
class EnemyVyFL1 final : public EnemyMultiPartAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMultiPartAI::Bind(fields);
    fields.Optional("gFxWaterDown", gFxWaterDown);
    fields.Optional("gFxWaterUp", gFxWaterUp);
  }

  void Move() override { SinkStraight(*this); }
  void FXExploision() override {}

  /// The fish leaps out.
  void ActiveWaterUp() const { SplashAtFish(gFxWaterDown); }
  /// The fish falls back.
  void ActiveWaterDown() const { SplashAtFish(gFxWaterUp); }

 private:
  void SplashAtFish(Node* splash) const {
    if (!splash || listParts.empty()) return;
    Restart(splash);
    splash->SetLocalPosition(listParts.front()->GetNode()->LocalPosition());
  }

  Ref<Node> gFxWaterDown;
  Ref<Node> gFxWaterUp;
};

/// Leaps about its pool: it swells to three times its size at the top of each leap, fires there, and can be hit only
/// while it is out of the water. Its leaps begin once it has been set up and shown, so that a reused fish leaps too.
class FishVyFL1 final : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Optional("offsetX", offsetX);
    fields.Optional("offsetY", offsetY);
    fields.Optional("timeJump", timeJump);
    fields.Optional("transAnimation", transAnimation);
    fields.Optional("ANI_IDLE", ANI_IDLE);
    fields.Optional("ANI_JUMP", ANI_JUMP);
    if (!transAnimation) transAnimation = GetNode();
    lookScale = transAnimation->LocalScale();
  }

  void InitInfor(const InfoWave* wave) override {
    PartEnemy::InitInfor(wave);
    GetNode()->SetLocalScale(1);
  }

  void InitPartEnemy(EnemyController* owner) override {
    PartEnemy::InitPartEnemy(owner);
    _controller = dynamic_cast<EnemyVyFL1*>(owner);
    Leap(0);
  }

  void RemoveEnemyToPool() override {
    IeWaitDisBoxCollider.Dispose();
    PartEnemy::RemoveEnemyToPool();
    tweenMove.Kill();
    tweenScale.Kill();
  }

 private:
  static constexpr float kSwell = 3;
  static constexpr float kBetweenLeaps = 1.667f;

  void Leap(float delay) {
    if (isDie || !IsActive()) return;
    v3CurrentPos = GetNode()->LocalPosition();
    const Vec2 landing(Random::Range(-offsetX, offsetX), Random::Range(-offsetY, offsetY));
    transAnimation->SetLocalScale(Vec2(lookScale.x, landing.y > v3CurrentPos.y ? -lookScale.y : lookScale.y));
    StartRoutine(TakeOff(delay));
    tweenScale = tween::NewSequence(GetNode())
                     .AppendInterval(delay)
                     .Append(tween::Scale(GetNode(), kSwell, timeJump * 0.5f))
                     .AppendCallback([this] { AtTheTop(); })
                     .Append(tween::Scale(GetNode(), 1, timeJump * 0.5f));
    tweenMove = tween::LocalMove(GetNode(), landing, timeJump).SetDelay(delay).BindTo(ThisLife()).OnComplete([this] {
      Leap(kBetweenLeaps);
      Play(ANI_IDLE);
      if (_controller) _controller->ActiveWaterDown();
    });
  }

  Routine TakeOff(float delay) {
    co_await Seconds(delay);
    Play(ANI_JUMP);
    if (_controller) _controller->ActiveWaterUp();
    co_await Seconds(0.3f);
    ActiveBoxCollider(true);
  }

  void AtTheTop() {
    if (IsEnemyInScreen() && !isDie) Emitter().Shoot();
    IeWaitDisBoxCollider = Timers::After(ThisLife(), 0.5f, [this] { ActiveBoxCollider(false); });
  }

  void Play(const std::string& clip) const {
    if (EnemyAnimationManager* animation = componentData->animationManager) animation->SetAnimation(clip, true);
  }

  float offsetX = 0.6f;
  float offsetY = 0.3f;
  float timeJump = 1;
  Tween tweenMove;
  Tween tweenScale;
  Vec2 v3CurrentPos{};
  Ref<Node> transAnimation;
  Vec2 lookScale{1, 1};
  TimerHandle IeWaitDisBoxCollider;
  EnemyVyFL1* _controller = nullptr;
  std::string ANI_IDLE = "idle";
  std::string ANI_JUMP = "jump";
};

/// A nest that drifts down, out of reach while its spider lives. A killed spider is built again 3 s later, where it
/// died, for as long as the nest lives. Its wreck stays until it is below the field.
class EnemyVySP1 final : public EnemyMultiPartAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMultiPartAI::Bind(fields);
    fields.Optional("timeRespawnSpider", timeRespawnSpider);
  }

  void Check(Fields& fields) override {
    EnemyMultiPartAI::Check(fields);
    ExpectParts(fields, 1);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMultiPartAI::InitInfor(wave);
    tmp = 0;
    _infoWave = wave;
  }

  void Move() override { SinkStraight(*this); }

  void UpdateEnemy() override {
    EnemyMultiPartAI::UpdateEnemy();
    if (countGuns() != 0) return;
    tmp += Time::Delta();
    if (tmp <= timeRespawnSpider || isDie) return;
    tmp = 0;
    RebuildPart(*listParts.front(), _infoWave);
  }

  void Die() override {
    if (!DieAsWreck()) return;
    if (componentData->animator) Anim().SetTrigger("dead");
  }

 private:
  float timeRespawnSpider = 3;
  float tmp = 0;
  const InfoWave* _infoWave = nullptr;
};

/// Wanders about its nest and fires on the nest's clock; it can be hit only from its first shot on.
class SpiderVySP1 final : public PartEnemy {
 public:
  void Bind(Fields& fields) override {
    PartEnemy::Bind(fields);
    fields.Optional("offset", offset);
    fields.Optional("speed", speed);
    fields.Expect(speed > 0, "a spider's speed is more than 0");
  }

  void InitPartEnemy(EnemyController* owner) override {
    PartEnemy::InitPartEnemy(owner);
    if (owner) StartPartActionByPhase(owner->timeShoot, owner->shootPercent, owner->firstTimeShoot);
    Wander();
  }

  void Die() override {
    PartEnemy::Die();
    tweenMove.Kill();
  }

 protected:
  void PartDoShoot() override {
    if (IsEnemyInScreen()) Emitter().Shoot();
    Rearm();
    ActiveBoxCollider(true);
  }

 private:
  void Wander() {
    const Vec2 from = GetNode()->LocalPosition();
    const Vec2 to(Random::Range(-offset, offset), Random::Range(-offset, offset));
    tweenMove =
        tween::LocalMove(GetNode(), to, Distance(from, to) / speed).BindTo(ThisLife()).OnComplete([this] { Wander(); });
  }

  float offset = 0.4f;
  float speed = 1;
  Tween tweenMove;
};

PYRE_BEHAVIOUR(EnemyVyFL1);
PYRE_BEHAVIOUR(FishVyFL1);
PYRE_BEHAVIOUR(EnemyVySP1);
PYRE_BEHAVIOUR(SpiderVySP1);

}  // namespace
}  // namespace pyre
