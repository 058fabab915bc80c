/*
 * Moves a hatched dragon to its waiting point and lets it replace the player's dragon. Leaving and
 * taking over both go through GiveBack, which returns the point to the egg panel and the kind to
 * the run's pool. A takeover then raises the saved star or level, refreshes the label and spawns
 * the new dragon.
 */
#include "modes/endless/ItemDragon.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/pools/PoolController.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "modes/endless/EggManager.h"
#include "modes/endless/EndlessModeController.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kArrivalSeconds = 0.5f;
constexpr int kHighestGrade = 10;

}  // namespace

PYRE_BEHAVIOUR(ItemDragon);
PYRE_BEHAVIOUR(InfoEndlessIngame);

void ItemDragon::Move(Vec2 target) {
  // Remembered so that GiveBack can return the point that the egg panel handed out.
  point = target;
  MoveTo(target, kArrivalSeconds);
}

float ItemDragon::SecondsToWait() const { return Tables().playerData.timeLiveDragonEndless; }

float ItemDragon::SecondsToLeave() const { return Tables().playerData.timeDragonEndlessMoveOut; }

void ItemDragon::GiveBack() {
  // Without a battle there is no panel to take the point, but the kind goes back to the pool all
  // the same.
  if (EggManager* eggs = EndlessModeController::Eggs()) eggs->FreePoint(point);
  EndlessMode().AddIdDragon(Kind());
}

void ItemDragon::TakeOver() {
  GameController& battle = Battle();
  ShipController& dragon = *battle.shipController;
  // The flag and the old dragon's health are stored before SpawnPlayer, so both are in place when
  // the new dragon is made.
  battle.data.IsChangeDragonEndless = true;
  battle.data.CurrentHpDragonItem = dragon.Hp;
  int star = PlayerDataManager::GetStarDragonEndless();
  int level = PlayerDataManager::GetLevelDragonEndless();

  GiveBack();
  // Position and kind are read before the old dragon is disabled; the new one appears at that
  // position.
  const Vec2 position = dragon.Position();
  const auto steered = static_cast<TypeDragon>(dragon.IdShip);
  dragon.DisablePlayer();
  PoolController::Instance().Restore(this);

  // From star 3 and level 6, the same kind gives star 4 and level 0, while another kind gives star
  // 3 and level 7. At star 10 the same kind changes neither.
  if (steered == Kind()) {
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
  battle.SpawnPlayer(Kind(), position, false);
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
