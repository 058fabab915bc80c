#include "battle/items/ItemDragonCampaign.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/pools/PoolController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/TutorialHooks.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kArrivalSeconds = 2;
constexpr float kExitHeight = kField.max.y + 1;
constexpr int kHighestGrade = 10;
constexpr StepTut kLesson = StepTut::Collect_Item_Dragon_Ingame;

TutorialHooks& Tutorial() { return Hooks<TutorialHooks>(); }

}  // namespace

PYRE_BEHAVIOUR(ItemDragonCampaign);

void ItemDragonCampaign::Bind(Fields& fields) {
  BindOrOwn(fields, "box", box);
  fields.Expect(box != nullptr, "a dragon pickup needs a collider");
}

void ItemDragonCampaign::Setup(int id) {
  idShip = id;
  isMoveOut = false;
  secondsAlive = 0;
  box->SetEnabled(false);
}

void ItemDragonCampaign::Move(Vec2 target) {
  GetNode()->SetLocalScale(kStartScale);
  tween::Scale(GetNode(), 1.0f, kArrivalSeconds);
  tween::Move(GetNode(), target, kArrivalSeconds).OnComplete([this] {
    box->SetEnabled(true);
    SetupTutorials();
  });
}

void ItemDragonCampaign::SetupTutorials() {
  if (Tutorial().CheckStatusTutorials(kLesson)) Tutorial().RunTutorials(kLesson, GetNode());
}

void ItemDragonCampaign::OnFrame() {
  if (!GameController::Existing()) return;
  secondsAlive += Time::Delta();
  if (!isMoveOut && secondsAlive > Tables().playerData.timeLiveItemDragon) MoveOut();
  Tutorial().UpdateTutorials(kLesson);
}

void ItemDragonCampaign::MoveOut() {
  isMoveOut = true;
  Battle().data.AddIdItemDragon(idShip);
  tween::MoveY(GetNode(), kExitHeight, Tables().playerData.timeItemDragonMoveOut).OnComplete([this] {
    PoolController::Instance().Restore(this);
  });
}

void ItemDragonCampaign::OnContactEnter(Collider& other) {
  const GameController& battle = Battle();
  if (other.GetNode()->HasTag("Player") && battle.isActionIngame && !battle.shipController->IsDie) Lend();
}

void ItemDragonCampaign::Lend() {
  GameController& battle = Battle();
  ShipController& dragon = *battle.shipController;
  const Vec2 position = dragon.Position();
  battle.data.IsActiveDragonItem = true;
  battle.data.CurrentHpDragonItem = dragon.Hp;
  battle.data.TimeDragonItemLive = 0;
  dragon.DisablePlayer();
  PoolController::Instance().Restore(this);

  RaiseGrade(dragon.IdShip);
  battle.SpawnPlayer(static_cast<TypeDragon>(idShip), position, false);
  battle.Hud().ActiveBgItemDragon(true);
  SoundManager::Instance()->PlaySoundFxItem(ToInt(TypeItem::EggDragon));
  if (!Tutorial().CheckStatusTutorials(kLesson)) return;
  Tutorial().DoneAction(kLesson);
  Time::SetScale(1);
}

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
