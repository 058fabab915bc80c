// Three kinds of the second series that change their way of moving during their life: the phoenix, which hatches from
// a drifting egg; the centre gunner, which holds the middle of the field for a moment; and the walker that takes off.

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/vy/VyShooter.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/sound/SoundFxIngame.h"

namespace pyre {
namespace {

/// The pace of the scrolling ground.
constexpr float kGroundPace = 0.65f;

float GroundStep() { return kGroundPace * Battle().data.RatioSpeedBonusLvl * Time::Delta(); }

void DrawOn(const EnemyController& enemy, SortingLayer layer, int order) {
  if (Rig* rig = enemy.GetNode()->GetInChildren<Rig>(true)) {
    rig->Sorting().sortingLayer = layer;
    rig->Sorting().sortingOrder = order;
  }
}

/// An egg that drifts with the ground out of reach, rises as a fireball, bursts into a phoenix and flies at where the
/// dragon was, and on along its last heading once it comes within a unit of that point.
class EnemyVyF2Controller final : public LeavesByAnyEdge<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    LeavesByAnyEdge::Bind(fields);
    fields.Optional("gFireBall", gFireBall);
    fields.Optional("gPhoenix", gPhoenix);
    fields.Optional("gEgg", gEgg);
  }

  void InitInfor(const InfoWave* wave) override {
    LeavesByAnyEdge::InitInfor(wave);
    Show(gFireBall, false);
    Show(gPhoenix, false);
    Show(gEgg, true);
    componentData->ActiveBoxCollider(false);
    isMoveFollowPlayer = false;
    GetNode()->SetAngle(0);
    isAppear = false;
    posYAppear = Random::Range(kLowestRise, kHighestRise);
    isMove = false;
  }

  void Move() override {
    if (isMoveFollowPlayer) return Fly();
    if (isAppear) return;
    if (Position().y < posYAppear) return Rise();
    GetNode()->Translate(kDown * GroundStep());
  }

 private:
  static constexpr float kLowestRise = -2;
  static constexpr float kHighestRise = 1;
  static constexpr float kRiseHeight = 4.5f;
  static constexpr float kRiseSeconds = 2;
  static constexpr float kNearTarget = 1;

  void Rise() {
    isAppear = true;
    Show(gFireBall, true);
    tween::MoveY(GetNode(), Position().y + kRiseHeight, kRiseSeconds)
        .SetEase(Ease::Linear)
        .BindTo(ThisLife())
        .OnComplete([this] { Hatch(); });
  }

  void Hatch() {
    const Vec2 fireball = gFireBall ? gFireBall->Position() : Position();
    Battle().poolController->SpawnFXExloision(fireball, TypeEffectExploision::Effect_Explosion_Enemy_Fire_150);
    PlaySoundIngame(TypeSoundIngame::Sound_Fx_Explosion_Enemy_150);
    EventManager::Instance().Raise(EventShakingCamera());
    Show(gFireBall, false);
    Show(gEgg, false);
    Show(gPhoenix, true);
    componentData->ActiveBoxCollider(true);
    posTarget = DragonPosition();
    angle = HeadingOf(posTarget - fireball);
    isMoveFollowPlayer = true;
  }

  void Fly() {
    Node& node = *GetNode();
    if (!isMove) {
      const Vec2 toTarget = posTarget - Position();
      isMove = Length(toTarget) <= kNearTarget;
      if (!isMove) angle = HeadingOf(toTarget);
    }
    TurnToward(node, angle, moveSpeed());
    node.Translate(node.Up() * (moveSpeed() * Time::Delta()));
  }

  Ref<Node> gFireBall;
  Ref<Node> gPhoenix;
  Ref<Node> gEgg;
  bool isAppear = false;
  float posYAppear = 0;
  bool isMoveFollowPlayer = false;
  Vec2 posTarget{};
  float angle = 0;
  bool isMove = false;
};

/// Flies to the middle of the field, turns upright and fires waves 1 to 5 at once, holds for 2 s and leaves toward a
/// lower corner. Killed, it fires wave 0.
class EnemyVyF4 final : public EnemyMoveStraight {
 public:
  enum class ActionVyF4 { MOVE_IN, ATTACK, MOVE_OUT };

  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    ExpectWeapons(fields, kWaves);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    multibulletController = &Emitter();
    ArmAllWaves();
    actionVyF4 = ActionVyF4::MOVE_IN;
    timeAttack = 0;
    GetNode()->SetAngle(FacingAngle(Position(), {0, 0}));
  }

  void Move() override {
    switch (actionVyF4) {
      case ActionVyF4::MOVE_IN:
        if (Length(Position()) < kAtCentre) Hold();
        return EnemyMoveStraight::Move();
      case ActionVyF4::ATTACK:
        timeAttack += Time::Delta();
        if (timeAttack >= kHoldSeconds) Leave();
        return;
      case ActionVyF4::MOVE_OUT:
        return EnemyMoveStraight::Move();
    }
  }

  void Die() override {
    if (!isDie && CanStillFire()) Wave(0).Shot();
    EnemyMoveStraight::Die();
  }

 private:
  static constexpr int kWaves = 6;
  static constexpr float kAtCentre = 0.1f;
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kHoldSeconds = 2;

  void Hold() {
    actionVyF4 = ActionVyF4::ATTACK;
    tween::Rotate(GetNode(), 0, kTurnSeconds).BindTo(ThisLife()).OnComplete([this] {
      for (int wave = 1; wave < kWaves; ++wave) Wave(wave).Shot();
    });
  }

  void Leave() {
    timeAttack = 0;
    const Vec2 out = GetPosOut();
    tween::Rotate(GetNode(), FacingAngle(Position(), out), kTurnSeconds).BindTo(ThisLife());
    actionVyF4 = ActionVyF4::MOVE_OUT;
  }

  /// A point beyond one of the lower corners.
  static Vec2 GetPosOut() {
    const float y = Random::Range(-6.0f, -4.5f);
    const bool isRight = Random::Range(0, 2) == 0;
    return {isRight ? Random::Range(4.5f, 6.5f) : Random::Range(-6.5f, -4.5f), y};
  }

  ActionVyF4 actionVyF4 = ActionVyF4::MOVE_IN;
  MultiBulletController* multibulletController = nullptr;
  float timeAttack = 0;
};

/// Walks down the ground to its place, shadowed and darkened, then takes off and dives at six times its pace at where
/// the dragon was. Killed while walking, its body stays on the ground.
class Enemy_VyF5 final : public LeavesByAnyEdge<EnemyMoveAI> {
 public:
  enum class TypeActionT1 { WALKING, TRANSFORM, MOVE_TRANSFORM, HOLD_TRANSFORM, ATTACK };

  void Bind(Fields& fields) override {
    LeavesByAnyEdge::Bind(fields);
    fields.Optional("gShadowGround", gShadowGround);
    fields.Optional("colorLowestHeight", colorLowestHeight);
    for (auto [key, name] : {std::pair{"ANI_WALKING", &ANI_WALKING},
                             {"ANI_TRANSFORM", &ANI_TRANSFORM},
                             {"ANI_IDLE_FLY", &ANI_IDLE_FLY},
                             {"ANI_DIE", &ANI_DIE}}) {
      fields.Optional(key, *name);
    }
  }

  void InitInfor(const InfoWave* wave) override {
    LeavesByAnyEdge::InitInfor(wave);
    typeAction = TypeActionT1::WALKING;
    Play(ANI_WALKING, true);
    GetNode()->SetAngle(0);
    finishPos = Position();
    SetPosition(finishPos + Vec2(0, kWalkIn));
    DrawOn(*this, SortingLayer::Ground, 1);
    GetNode()->SetLayer(Layers::Index("EnemyGround"));
    Show(gShadowGround, true);
    Show(componentData->transShadowEnemy, false);
    if (EnemyGetHitFlashEffect* tint = componentData->getHitEffect) tint->ChangeBlackColor(colorLowestHeight, 0.5f);
    dir = Vec2(0);
  }

  void Move() override {
    switch (isDie ? TypeActionT1::TRANSFORM : typeAction) {
      case TypeActionT1::WALKING:
        GetNode()->Translate(GetNode()->Up() * (-moveSpeed() * Time::Delta()));
        if (Distance(Position(), finishPos) < kArrived) {
          typeAction = TypeActionT1::TRANSFORM;
          StartRoutine(AnimFly());
        }
        return;
      case TypeActionT1::TRANSFORM:
        return GetNode()->Translate(kDown * GroundStep());
      case TypeActionT1::MOVE_TRANSFORM:
      case TypeActionT1::HOLD_TRANSFORM:
        return;
      case TypeActionT1::ATTACK:
        return GetNode()->Translate(FlightAlong(-dir) * (moveSpeed() * kDivePace * Time::Delta()));
    }
  }

  /// Once it has begun to take off it dies as any flyer; before, its body stays on the ground until it scrolls away.
  void Die() override {
    if (typeAction != TypeActionT1::WALKING) return LeavesByAnyEdge::Die();
    if (!DieAsWreck()) return;
    DrawOn(*this, SortingLayer::Ground, 0);
    Play(ANI_DIE, false);
  }

 private:
  static constexpr float kWalkIn = 12.8f;
  static constexpr float kArrived = 0.1f;
  static constexpr float kDivePace = 6;

  Routine AnimFly() {
    Play(ANI_TRANSFORM, false);
    co_await Seconds(0.7f);
    Show(gShadowGround, false);
    Show(componentData->transShadowEnemy, true);
    typeAction = TypeActionT1::MOVE_TRANSFORM;
    tween::MoveY(GetNode(), Position().y + 1, 0.4f).SetEase(Ease::OutSine).BindTo(ThisLife());
    tween::Scale(GetNode(), GetNode()->LocalScale() * kAirborneScale, 0.5f).BindTo(ThisLife());
    co_await Seconds(0.4f);
    typeAction = TypeActionT1::HOLD_TRANSFORM;
    DrawOn(*this, SortingLayer::Enemies, 0);
    GetNode()->SetLayer(Layers::Index("EnemySky"));
    Play(ANI_IDLE_FLY, true);
    if (EnemyGetHitFlashEffect* tint = componentData->getHitEffect) tint->ResetBlackColor();
    dir = Normalized(Position() - DragonPosition());
    angle = HeadingOf(dir);
    co_await Seconds(0.1f);
    GetNode()->SetAngle(angle);
    typeAction = TypeActionT1::ATTACK;
  }

  static constexpr float kAirborneScale = 1.25f;

  void Play(const std::string& clip, bool loop) const {
    if (EnemyAnimationManager* animation = componentData->animationManager) animation->SetAnimation(clip, loop);
  }

  std::string ANI_WALKING = "walk";
  std::string ANI_TRANSFORM = "transform";
  std::string ANI_IDLE_FLY = "fly";
  std::string ANI_DIE = "die";

  Ref<Node> gShadowGround;
  Color colorLowestHeight = Color::White();
  Vec2 finishPos{};
  TypeActionT1 typeAction = TypeActionT1::WALKING;
  Vec2 dir{};
  float angle = 0;
};

PYRE_BEHAVIOUR(EnemyVyF2Controller);
PYRE_BEHAVIOUR(EnemyVyF4);
PYRE_BEHAVIOUR(Enemy_VyF5);

}  // namespace
}  // namespace pyre
