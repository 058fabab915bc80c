/*
 * Flies the dragon's escort in timed legs, takes its hits, and loses the battle when it dies. Move
 * advances the current leg until its time runs out or CheckDirection ends it early; StartLeg then
 * chooses a short chase or a sideways sweep and leaves the new direction in posTarget. The two
 * goto flags carry CheckDirection's findings over to StartLeg.
 */
#include "player/DragonSupport.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr Vec2 kEntry{2.5f, -7.5f};
/// How far it may stray from the dragon, sideways and ahead.
constexpr Vec2 kLeash{1, 1.5f};
constexpr float kReach = kField.max.x - 0.8f;
constexpr float kSweepSeconds = 3;
constexpr float kChaseSeconds = 0.5f;

}  // namespace

PYRE_BEHAVIOUR(DragonSupport);

void DragonSupport::Bind(Fields& fields) {
  fields.Required("HpBase", HpBase);
  Hp = fields.Get("Hp", HpBase);
  fields.Optional("moveSpeed", moveSpeed);
  fields.Required("gHPBar", gHPBar);
  fields.Required("gFXHP", gFXHP);
  BindOrOwn(fields, "getHitEffect", getHitEffect);
}

void DragonSupport::Init() {
  SetPosition(kEntry);
  SetActive(true);
  gFXHP->SetActive(false);
}

void DragonSupport::Move(Vec2 direction, float speed) {
  tmpTime += Time::Delta();
  if (tmpTime < timeMove) {
    GetNode()->Translate(direction * speed * Time::Delta());
    if (!CheckDirection()) return;
  }
  StartLeg();
}

Vec2 DragonSupport::WayToDragon() const { return Battle().shipController->Position() - Position(); }

bool DragonSupport::CheckDirection() {
  const Vec2 gap = glm::abs(WayToDragon());
  const bool hasStrayed = gap.y >= kLeash.y;
  // Ends the leg only when the flag changes, on straying and again on coming back. With a leash of
  // 1.5, a gap going from 1.4 to 1.6 does so once, and further frames at 1.6 do not.
  if (std::exchange(isGotoPlayer, hasStrayed) != hasStrayed) return true;

  const Vec2 position = Position();
  if (std::abs(position.x) > kReach) {
    // Put back exactly on the limit, it no longer exceeds it, so the next frame does not turn it
    // again.
    SetPosition({Sign(position.x) * kReach, position.y});
    isGotoPlayerX = !isGotoPlayerX;
    return true;
  }
  // Straying sideways does not cut the leg short; the flag waits for the next StartLeg.
  isGotoPlayerX = gap.x > kLeash.x;
  return false;
}

void DragonSupport::StartLeg() {
  tmpTime = 0;
  if (isGotoPlayer || isGotoPlayerX) {
    // The direction is fixed for the whole leg, so a moving dragon is aimed at afresh only when
    // the next chase starts.
    posTarget = Normalized(WayToDragon());
    timeMove = kChaseSeconds;
  } else {
    posTarget = posTarget.x > 0 ? kLeft : kRight;
    timeMove = kSweepSeconds;
  }
}

TypeEffectExploision DragonSupport::GetTypeBulletImpact() {
  return TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable;
}

void DragonSupport::HP(float atk) {
  // After death neither hits nor healing count, so a late heal cannot revive it.
  if (Hp <= 0) return;
  // A positive value is a hit and costs 1 whatever its size. Zero or less heals: -20 adds 20,
  // capped at HpBase.
  if (atk > 0) {
    Hp -= 1;
    Battle().Hud().ActiveNotiHitBullet(true);
  } else {
    Hp = std::min(Hp - atk, HpBase);
    gFXHP->SetActive(true);
  }
  gHPBar->SetLocalScale({ShownHealth(Hp / HpBase), 1});
  if (getHitEffect) getHitEffect->Flash();
  if (Hp <= 0) Die();
}

void DragonSupport::OnContactEnter(Collider& other) {
  auto* body = other.Get<IHealth>();
  if (!body) return;
  const ShipController* dragon = Battle().shipController;
  HP(1);
  body->HP(dragon ? dragon->Atk : 0);
}

void DragonSupport::Die() {
  // The exchange lets the defeat run only once, however often Die is called.
  if (std::exchange(IsDie, true)) return;
  Explode();
  SetActive(false);
  GameController& battle = Battle();
  battle.isVictory = false;
  // Pending state is dropped before the change to GameOver, so that it does not compete with the
  // defeat.
  battle.DropPendingState();
  battle.FsmController.ChangeState(GameState::GameOver);
}

}  // namespace pyre
