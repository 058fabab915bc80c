#include "modes/endless/ItemDragon.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/pools/PoolController.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "modes/endless/EggManager.h"
#include "modes/endless/EndlessModeController.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kArrivalSeconds = 0.5f;
constexpr float kExitHeight = kField.max.y + 1;
constexpr int kHighestGrade = 10;

}  // namespace

PYRE_BEHAVIOUR(ItemDragon);
PYRE_BEHAVIOUR(InfoEndlessIngame);

void ItemDragon::Bind(Fields& fields) {
  BindOrOwn(fields, "box", box);
  fields.Expect(box != nullptr, "an egg dragon needs a collider");
}

void ItemDragon::Setup(TypeDragon id) {
  idShip = id;
  isMoveOut = false;
  tmp = 0;
  box->SetEnabled(false);
}

void ItemDragon::Move(Vec2 target) {
  point = target;
  GetNode()->SetLocalScale(kStartScale);
  tween::Scale(GetNode(), 1.0f, kArrivalSeconds);
  tween::Move(GetNode(), target, kArrivalSeconds).OnComplete([this] { box->SetEnabled(true); });
}

void ItemDragon::OnFrame() {
  if (!GameController::Existing()) return;
  tmp += Time::Delta();
  if (!isMoveOut && tmp > Tables().playerData.timeLiveDragonEndless) MoveOut();
}

void ItemDragon::GiveBack() {
  if (EggManager* eggs = EndlessModeController::Eggs()) eggs->FreePoint(point);
  EndlessMode().AddIdDragon(idShip);
}

// Once it leaves it can no longer be taken, so its point and its kind go back only once.
void ItemDragon::MoveOut() {
  GiveBack();
  isMoveOut = true;
  box->SetEnabled(false);
  tween::MoveY(GetNode(), kExitHeight, Tables().playerData.timeDragonEndlessMoveOut).OnComplete([this] {
    PoolController::Instance().Restore(this);
  });
}

void ItemDragon::OnContactEnter(Collider& other) {
  if (isMoveOut || !other.GetNode()->HasTag("Player") || !GameController::Existing()) return;
  const GameController& battle = Battle();
  if (battle.isActionIngame && battle.shipController && !battle.shipController->IsDie) TakeOver();
}

void ItemDragon::TakeOver() {
  GameController& battle = Battle();
  ShipController& dragon = *battle.shipController;
  battle.data.IsChangeDragonEndless = true;
  battle.data.CurrentHpDragonItem = dragon.Hp;
  int star = PlayerDataManager::GetStarDragonEndless();
  int level = PlayerDataManager::GetLevelDragonEndless();

  GiveBack();
  const Vec2 position = dragon.Position();
  const auto steered = static_cast<TypeDragon>(dragon.IdShip);
  dragon.DisablePlayer();
  PoolController::Instance().Restore(this);

  if (steered == idShip) {
    if (star < kHighestGrade) {
      battle.Hud().ActiveNotiRankup();
      level = 0;
    }
    star = std::min(star + 1, kHighestGrade);
    PlayerDataManager::SetStarDragonEndless(star);
  } else {
    if (level < kHighestGrade) battle.Hud().ActiveNotiLevelup();
    level = std::min(level + 1, kHighestGrade);
  }
  PlayerDataManager::SetLevelDragonEndless(level);
  EndlessMode().ShowLevelInfo(level, star);
  battle.SpawnPlayer(idShip, position, false);
  SoundManager::Instance()->PlaySoundFxItem(ToInt(TypeItem::EggDragon));
}

void InfoEndlessIngame::Bind(Fields& fields) {
  fields.Required("txtLevel", txtLevel);
  fields.Required("txtStar", txtStar);
}

void InfoEndlessIngame::Setup(int lvl, int star) {
  txtLevel->SetText(Localize("lb_lvl", Format("<color=#FFCC00>{0}</color>", lvl)));
  txtStar->SetText(star);
}

}  // namespace pyre
