/*
 * Fills in the steps that WaitingDragon leaves open for the dragon lent during a level.
 * ItemController calls Setup and then Move; on arrival the tutorial may start, and a valid touch
 * reaches Lend through TakeOver. Lend takes the player's ship out of play and spawns the lent one
 * in its place, passing health, star and level through the battle data.
 */
#include "battle/items/ItemDragonCampaign.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/pools/PoolController.h"
#include "foundation/TutorialHooks.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kArrivalSeconds = 2;
constexpr int kHighestGrade = 10;
constexpr StepTut kLesson = StepTut::Collect_Item_Dragon_Ingame;

TutorialHooks& Tutorial() { return Hooks<TutorialHooks>(); }

}  // namespace

PYRE_BEHAVIOUR(ItemDragonCampaign);

void ItemDragonCampaign::Move(Vec2 target) {
  // The lesson waits for the arrival, when the collider is already on and the dragon can be
  // touched.
  MoveTo(target, kArrivalSeconds, [this] { SetupTutorials(); });
}

void ItemDragonCampaign::SetupTutorials() {
  if (Tutorial().CheckStatusTutorials(kLesson)) Tutorial().RunTutorials(kLesson, GetNode());
}

void ItemDragonCampaign::OnFrame() {
  // The base counts the waiting time and starts the departure, so it must run each frame. Its own
  // test for a missing battle doesn't end this method, which is why the test is made again below.
  WaitingDragon::OnFrame();
  if (GameController::Existing()) Tutorial().UpdateTutorials(kLesson);
}

float ItemDragonCampaign::SecondsToWait() const { return Tables().playerData.timeLiveItemDragon; }

float ItemDragonCampaign::SecondsToLeave() const { return Tables().playerData.timeItemDragonMoveOut; }

void ItemDragonCampaign::OnLeave() { Battle().data.AddIdItemDragon(idShip); }

void ItemDragonCampaign::Lend() {
  GameController& battle = Battle();
  ShipController& dragon = *battle.shipController;
  // Place and health are read while the old ship is still in play, before DisablePlayer.
  const Vec2 position = dragon.Position();
  battle.data.IsActiveDragonItem = true;
  battle.data.CurrentHpDragonItem = dragon.Hp;
  battle.data.TimeDragonItemLive = 0;
  dragon.DisablePlayer();
  PoolController::Instance().Restore(this);

  // Must come before SpawnPlayer, so that star and level are in the battle data when the lent
  // dragon is made.
  RaiseGrade(dragon.IdShip);
  battle.SpawnPlayer(static_cast<TypeDragon>(idShip), position, false);
  battle.Hud().ActiveBgItemDragon(true);
  SoundManager::Instance()->PlaySoundFxItem(ToInt(TypeItem::EggDragon));
  if (!Tutorial().CheckStatusTutorials(kLesson)) return;
  Tutorial().DoneAction(kLesson);
  // Time goes back to normal speed only when the lesson was the one under way.
  Time::SetScale(1);
}

// Starts from the grade of the player's current dragon, not from that of the lent one. At star 3
// and level 4, the same kind is lent at star 4 and level 0, and another kind at star 3 and level
// 5. Neither value goes above kHighestGrade.
void ItemDragonCampaign::RaiseGrade(int currentDragon) const {
  IngameData& data = Battle().data;
  const int star = PlayerDataManager::GetStarDragon(currentDragon);
  const int level = PlayerDataManager::GetLevelDragon(currentDragon);
  if (currentDragon == idShip) {
    if (star + 1 < kHighestGrade) Battle().Hud().ActiveNotiRankup();
    data.StarDragonItem = std::min(star + 1, kHighestGrade);
    data.LevelDragonItem = 0;
  } else {
    if (level < kHighestGrade) Battle().Hud().ActiveNotiLevelup();
    data.StarDragonItem = star;
    data.LevelDragonItem = std::min(level + 1, kHighestGrade);
  }
}

}  // namespace pyre
