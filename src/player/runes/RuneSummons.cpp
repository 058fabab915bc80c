/*
 * Moves and fights for what the stones call up: a dragon and a surge that rise through the field
 * on their own, and two shields that are raised and dismissed by their stone. `Init` copies the
 * figures they need, so the two that outlive the stone don't read it again. Those two go back to
 * the pool only at the top of their path, which is why their frame steps keep them moving after a
 * victory.
 */
#include "player/runes/RuneSummons.h"

#include <limits>

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameEvents.h"
#include "foundation/sound/SoundFxIngame.h"
#include "foundation/sound/SoundManager.h"
#include "player/ShipController.h"
#include "player/Targeting.h"
#include "player/beams/DSkillLighting.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

constexpr float kStormStartY = kField.min.y - 4;
constexpr float kStormWakesY = kField.min.y - 1;
constexpr float kStormEndY = kField.max.y + 4;

constexpr float kGuardianStep = 0.5f;
constexpr float kGuardianStepTime = 0.5f;
constexpr float kGuardianExitY = kField.max.y + 3;
constexpr float kGuardianExitTime = 3;

constexpr float kSurgeStartY = kField.min.y - 1;
constexpr float kSurgeEndY = kField.max.y + 1;

bool IsInPlay() { return Battle().FsmController.Is(GameState::InGame); }

// True while the battle is halted with the dragon dead or gone. A victory is left out, so that the
// lightning dragon can still finish its path.
bool IsWaitingForRevival() {
  const ShipController* dragon = Battle().shipController;
  return !IsInPlay() && !Battle().isVictory && (!dragon || dragon->IsDie);
}

}  // namespace

PYRE_BEHAVIOUR(DragonSS03);
PYRE_BEHAVIOUR(DragonShield);
PYRE_BEHAVIOUR(SS09Shield);
PYRE_BEHAVIOUR(BulletSS06);

void PlayRuneSound(RuneSound sound) { SoundManager::Instance()->PlaySoundFxRS(static_cast<int>(sound)); }

void DragonSS03::Bind(Fields& fields) {
  fields.Required("bolt", bolt);
  fields.Required("head", head);
}

void DragonSS03::Init(const SSController& ss) {
  atk = ss.Atk;
  timeShoot = ss.TimeShoot;
  // The path is the field's height plus 4 at each end: for a height of 10 and a duration of 6
  // seconds, 18 / 6 = 3 units a second. The duration must not be zero.
  speedMove = (kStormEndY - kStormStartY) / ss.TimeDuration;
  tmpTime = 0;
  SetPosition({0, kStormStartY});
}

void DragonSS03::OnFrame() {
  if (IsWaitingForRevival()) return;
  GetNode()->Translate(kUp * (speedMove * Time::Delta()));
  tmpTime += Time::Delta();
  if (tmpTime > timeShoot) {
    tmpTime = 0;
    Strike();
  }
  if (Position().y > kStormEndY) PoolController::Instance().Restore(this);
}

void DragonSS03::Strike() {
  // The clock has been reset by now, so a strike that falls due below the field is dropped and not
  // saved up.
  if (Position().y < kStormWakesY) return;
  const auto targets = Helper::GetListEnemyCanAttack(std::numeric_limits<int>::max());
  // Handles are kept because one strike can take away enemies further down the list. The raw
  // pointers in `targets` are not followed after this.
  listEnemyLightingAttack.assign(targets.begin(), targets.end());
  for (const auto& target : listEnemyLightingAttack) {
    if (target && target->IsActive()) StrikeAt(*target);
  }
  if (!targets.empty()) PlayRuneSound(RuneSound::Thunder);
}

void DragonSS03::StrikeAt(EnemyController& target) const {
  PoolController& pools = PoolController::Instance();
  pools.Spawn<DSkillLighting>(bolt, Position())->SetupLine(head, target.GetNode());
  pools.SpawnFXExloision(target.Position(), TypeEffectExploision::Eff_Light_Green);
  // An enemy already at zero is finished off directly instead of being dealt damage.
  if (target.hp == 0) return target.ForceDie();
  target.HP(atk);
}

void RuneShield::Init(const SSController& rs) {
  atk = rs.Atk;
  SetActive(false);
}

void DragonShield::Bind(Fields& fields) { fields.Required("objShield", objShield); }

void DragonShield::ActiveDragon(Vec2 position) {
  // An exit flight still under way has to go first, or its `OnComplete` would hide the guardian
  // that was just called.
  flight.Kill();
  SetPosition(position);
  SetActive(true);
  objShield->SetActive(true);
  flight = tween::MoveY(GetNode(), position.y + kGuardianStep, kGuardianStepTime);
}

void DragonShield::FinishedSkill() {
  // A lowered shield marks a guardian that is already leaving, so a second call doesn't start the
  // exit over.
  if (!objShield->IsActive()) return;
  objShield->SetActive(false);
  flight.Kill();
  flight = tween::MoveY(GetNode(), kGuardianExitY, kGuardianExitTime).OnComplete([this] { SetActive(false); });
}

void SS09Shield::ActiveDragon() {
  isExploision = false;
  SetActive(true);
}

void SS09Shield::FinishedSkill() {
  SetActive(false);
  // The flag is set as it is read, which allows one burst for each `ActiveDragon`.
  if (std::exchange(isExploision, true)) return;
  EventManager::Instance().Raise(EventShakingCamera{});
  PoolController::Instance().SpawnFXExloision(Position(), TypeEffectExploision::Effect_Explosion_Enemy_B1);
  PlaySoundIngame(TypeSoundIngame::Sound_Fx_Explosion_Enemy_B1);
  Battle().ExploseAllEnemyByAtk(atk);
}

void BulletSS06::Bind(Fields& fields) {
  fields.Required("listObjCircle", listObjCircle);
  fields.Expect(listObjCircle.size() == 2, "the surge needs a marker at each end");
  fields.Optional("radiusCollision", radiusCollision);
}

void BulletSS06::Init(const SSController& ss) {
  // Turns the damage of one `TimeShoot` into that of one tick: an `Atk` of 100 per 0.1 seconds is
  // 100 * 0.02 / 0.1 = 20. `TimeShoot` must not be zero.
  atk = ss.Atk * timeAttack / ss.TimeShoot;
  speed = ss.SpeedBullet;
  SetPosition({0, kSurgeStartY});
}

void BulletSS06::OnFrame() {
  // After a victory it rolls on, so as not to hang over the field for good.
  if (!IsInPlay() && !Battle().isVictory) return;
  GetNode()->Translate(kUp * (speed * Time::Delta()));
  if (IsInPlay()) Drench();
  if (Position().y > kSurgeEndY) PoolController::Instance().Restore(this);
}

void BulletSS06::Drench() {
  const Vec2 from = listObjCircle.front()->Position();
  const Vec2 to = listObjCircle.back()->Position();
  // The markers are read each frame, so the burning stretch moves with the surge.
  const auto hits = Physics::CircleCastAll(from, radiusCollision, to - from, Distance(from, to), EnemyLayers());
  ticker.Burn(hits, timeAttack, atk);
}

}  // namespace pyre
