/*
 * Shows live figures under units and brief damage numbers where hits land. A label's Init stores
 * what it shows and has StatLabel make one text node under the owner; OnFrame then rebuilds the
 * text from current values, so nothing has to announce a change. The installed hooks attach labels
 * to dragons and pets, while hit labels are taken from the battle's pool and go back to it by
 * themselves.
 */
#include "devtools/DebugOverlays.h"

#include "battle/pools/PoolController.h"
#include "combat/enemy/EnemyController.h"
#include "engine/core/Time.h"
#include "engine/data/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Template.h"
#include "player/DebugOverlayHooks.h"
#include "player/ShipController.h"
#include "player/passives/BaseInfoPassiveSkill.h"
#include "player/pets/PetController.h"

namespace pyre {
namespace {

constexpr Vec2 kUnderOwner{0, -1.5f};
constexpr float kHitSeconds = 0.5f;

// A dragon without the passive skill shows 0.
float AtkOf(const Ref<BaseInfoPassiveSkill>& skill) { return skill ? skill->Atk : 0; }

struct DebugOverlays final : DebugOverlayHooks {
  void AttachToDragon(ShipController& dragon) override {
    // Attaching twice reuses the component on the node, and Init points it at the dragon again, so
    // figures do not pile up.
    dragon.GetNode()->GetOrAdd<LogDragonController>().Init(dragon);
  }
  void AttachToPet(PetController& pet) override { pet.GetNode()->GetOrAdd<LogPetController>().Init(pet); }
};

}  // namespace

PYRE_BEHAVIOUR(LogHitAtkEnemy);

void StatLabel::MakeLabel(float characterSize) {
  // Init can run many times on one label, as it does for pooled hit labels. The first node is
  // kept, and with it the size given first.
  if (log) return;
  log = Node::Create("Log", GetNode());
  log->SetLocalPosition(kUnderOwner);
  txtLogs = log->Add<WorldText>();
  txtLogs->format.size = characterSize * kPixelsPerUnit;
  txtLogs->format.verticalAlign = TextVerticalAlign::Bottom;
  txtLogs->sortingLayer = SortingLayer::UI;
}

void StatLabel::ShowInfo() { txtLogs->text = sbInfo; }

void LogDragonController::Init(ShipController& target) {
  dragonController = &target;
  MakeLabel(0.1f);
}

void LogDragonController::OnFrame() {
  // Before Init there is no dragon to read from.
  if (!dragonController) return;
  const ShipController& dragon = *dragonController;
  sbInfo = Format(
      "Hp = {0}/{1}\nATK = {2}\nATK Skill = {3}\nDPS= {4}\nSpeedBullet ={5}\n TimeShoot ={6}\n Atk Wing ={7}\n Atk "
      "Breath "
      "={8}",
      dragon.Hp, dragon.HpMax, dragon.Atk, dragon.AtkSkill, dragon.DPS, dragon.SpeedBullet, dragon.TimeShoot,
      AtkOf(dragon.skillPassiveWingAttack), AtkOf(dragon.skillPassiveBreath));
  ShowInfo();
}

void LogPetController::Init(PetController& target) {
  dragonController = &target;
  MakeLabel(0.1f);
}

void LogPetController::OnFrame() {
  if (!dragonController) return;
  sbInfo = Format("ATK ={0}\nSpeed= {1}\nTimeShoot= {2}", dragonController->Atk, dragonController->SpeedBullet,
                  dragonController->TimeShoot);
  ShowInfo();
}

void LogEnemyController::Init(EnemyController& target) {
  enemyController = &target;
  MakeLabel(0.15f);
}

Vec2 LogEnemyController::GetPos() const {
  // The offset is added to the world position, so turning the enemy does not move it sideways.
  // Without an enemy the result is a default Vec2.
  return enemyController ? enemyController->GetNode()->Position() + kUnderOwner : Vec2();
}

LogHitAtkEnemy* LogHitAtkEnemy::Spawn(float damage, Vec2 position) {
  auto* label = PoolController::Instance().Spawn<LogHitAtkEnemy>(Template::Load("devtools/hit-label"), position);
  label->Init(damage);
  return label;
}

void LogHitAtkEnemy::Init(float damage) {
  atk = damage;
  MakeLabel(0.3f);
  // Each use of a pooled label needs its full half second, so the count starts again here.
  tmp = 0;
}

void LogHitAtkEnemy::OnFrame() {
  tmp += Time::Delta();
  sbInfo = Format("{0}", atk);
  ShowInfo();
  if (tmp <= kHitSeconds) return;
  tmp = 0;
  // The label gives itself back to the pool, so this stays the last step of the frame.
  PoolController::Instance().Restore(this);
}

void InstallDebugOverlays() { InstallHooks<DebugOverlayHooks>(std::make_unique<DebugOverlays>()); }

}  // namespace pyre
