/*
 * Moves the dragon's health up and down and carries out its death. HP() takes a signed amount, so
 * a negative attack heals; it holds health at a floor, redraws the bar and calls Die() at zero.
 * Contacts come in through OnContactEnter(), and Ram() then hurts both sides. Die() latches IsDie,
 * which also shuts out Heal(), and leaves early in world score, where the ship only goes back to
 * its pool.
 */
#include <algorithm>

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/modes/ModeHooks.h"
#include "combat/enemy/EnemyController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/shots/SkornBulletManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Vibrator.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "player/DragonSupport.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {
namespace {

constexpr float kBotDamageShare = 0.5f;
/// The largest class of enemy that the dragon can fly through.
constexpr float kSmallEnemyHp = 100;
/// In full healths: more than any ward can turn away.
constexpr float kLethalHit = 100;
constexpr int kSkillButtons = 3;
/// The share of health that the first flight never goes below, so that its bar never reads as dead.
constexpr float kFirstFlightFloor = 0.3f;

bool IsWorldScore() { return GameController::Mode() == GameMode::WORLD_SCORE; }

/// A player who has never passed the first level cannot die in it.
bool IsFirstFlight() { return RunningProfile().CurrentLevelSelect == 1 && PlayerDataManager::GetLevelReached() == 1; }

}  // namespace

TypeEffectExploision ShipController::GetTypeBulletImpact() {
  return TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable;
}

bool ShipController::IsProtected() const {
  return isImmortalWS || Battle().IsEndGameLevel || shipData->IsUsingShield();
}

// With an attack of 100 and a reduction of 0.2 the loss is 80, and a self-moving ship in world
// score takes 40 of it. Such a ship also gives no buzz or flash.
void ShipController::HP(float atk) {
  if (Hp <= 0 || IsProtected()) return;
  const bool isBot = IsWorldScore() && isAutoMove;
  if (atk > 0 && !isBot) ShowHit();
  if (atk < 0) HealEscort(-atk);

  float loss = atk - PercentReduceDmgEnemy * atk;
  if (loss > 0 && isBot) loss *= kBotDamageShare;
  Hp = std::max(Hp - loss, HealthFloor());
  UpdateUIHp();
  if (Hp <= 0) Die();
}

// Immortality is a floor of full health and not an early return from HP(), so hits still flash and
// redraw the bar. On a first flight with an HpMax of 200 the floor is 60, so even a lethal ram
// does not reach Die().
float ShipController::HealthFloor() const {
  if (isImmortal) return HpMax;
  return IsFirstFlight() ? HpMax * kFirstFlightFloor : 0;
}

void ShipController::ShowHit() const {
  if (PlayerDataManager::GetVibration() == 1) Service<Vibrator>().Vibrate();
  Battle().Hud().ActiveNotiHitBullet(true);
  if (hitFlash) hitFlash->Flash();
}

void ShipController::Heal(float amount) {
  if (IsDie) return;
  Hp = std::min(Hp + amount, HpMax);
  HealEscort(amount);
  UpdateUIHp();
}

// The escort gains the same share of its own base as the dragon does of HpMax: 20 out of 200 gives
// an escort with a base of 50 a call of HP(-5).
void ShipController::HealEscort(float amount) const {
  if (DragonSupport* escort = Battle().dragonSupport) escort->HP(-amount / HpMax * escort->HpBase);
}

void ShipController::UpdateUIHp() {
  const float ratio = Hp / HpMax;
  if (IsWorldScore()) Hooks<WorldScoreHooks>().UpdateUp(indexWS, ratio);
  EventManager::Instance().Raise(EventUpdateUiHp(ShownHealth(ratio)));
}

void ShipController::OnContactEnter(Collider& other) {
  if (other.HasTag("Item")) {
    // A pickup takes effect as it is switched off.
    other.SetActive(false);
  } else if (auto* enemy = other.Get<EnemyController>()) {
    Ram(*enemy);
  }
}

// An enemy with a BaseHP of exactly 100 still counts as small. One of zero or less counts as
// lethal, like the big ones.
bool ShipController::IsRamLethal(const EnemyController& enemy) {
  return enemy.BaseHP <= 0 || enemy.BaseHP > kSmallEnemyHp;
}

// A small enemy loses its whole hpMax and the dragon takes only its attack; a larger one takes a
// single Atk and deals the lethal hit. The enemy is hurt even when a shield makes HP() return at
// once.
void ShipController::Ram(EnemyController& enemy) {
  const bool isLethal = IsRamLethal(enemy);
  HP(isLethal ? HpMax * kLethalHit : enemy.atk);
  enemy.HP(isLethal ? Atk : enemy.hpMax);
}

void ShipController::Die() {
  // Latched before anything else, so a repeated call cannot explode or raise the death event
  // twice.
  if (std::exchange(IsDie, true)) return;
  Explode();
  if (IsWorldScore()) {
    Hooks<WorldScoreHooks>().ChangeTapRandom(indexWS);
    if (!IsDestroyed()) ReturnToPool();
    return;
  }

  GameController& battle = Battle();
  for (int button = 0; button < kSkillButtons; ++button) battle.Hud().ActiveBtnSKill(false, button);
  battle.data.IsChangeDragonEndless = false;
  SkornBulletManager::Instance().RemoveAllBulletPlayer();
  battle.OnDragonDied();
  EventManager::Instance().Raise(EventPlayerDie());
  battle.data.ResetDragonItem();
  battle.Hud().ResetCountdownAvatar();
  DisablePlayer();
}

}  // namespace pyre
