/*
 * Runs the chest that quest points fill. The saved points and chest index are the whole state, and
 * CurrentChest turns the index into a table entry. Setup draws that state. A tap on a full chest
 * presents its rewards, takes its price off the points, steps to the next chest and has the quest
 * screen set the chest up again.
 */
#include "progression/quests/ElementChestQuest.h"

#include "battle/modes/ModeHooks.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/gifts/Gifting.h"
#include "progression/quests/QuestController.h"

namespace pyre {
namespace {

int ChestCount() { return static_cast<int>(Tables().dataQuests.dataRewardChests.size()); }

const DataRewardChestQuest& CurrentChest() {
  // The remainder keeps a saved index usable if the table is shorter: index 7 among 5 chests gives
  // entry 2. The table must not be empty.
  return Tables().dataQuests.dataRewardChests.at(PlayerDataManager::GetCurrentChest() % ChestCount());
}

}  // namespace

PYRE_BEHAVIOUR(ElementChestQuest);

void ElementChestQuest::Bind(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("imgProcess", imgProcess);
  fields.Required("txtProcess", txtProcess);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtDes", txtDes);
  fields.Required("objNoti", objNoti);
  fields.Required("animationChest", animationChest);
  Offer("OnClickBtnChest", &ElementChestQuest::OnClickBtnChest);
}

bool ElementChestQuest::IsNoti() { return PlayerDataManager::GetExpChest() >= CurrentChest().exp; }

void ElementChestQuest::Setup() {
  const DataRewardChestQuest& chest = CurrentChest();
  const int points = PlayerDataManager::GetExpChest();
  chest.icon.ShowOn(*imgIcon);
  txtTitle->SetText(chest.title.Text());
  imgProcess->SetFill(static_cast<float>(points) / static_cast<float>(chest.exp));
  txtProcess->SetText(FormatShown("{0}/{1}", points, chest.exp));

  const bool isFull = IsNoti();
  txtDes->SetKey(isFull ? "lb_quest_chest_full" : "lb_quest_chest_hint");
  objNoti->SetActive(isFull);
  if (isFull) {
    animationChest->Play();
  } else {
    animationChest->Rewind();
  }
}

void ElementChestQuest::OnClickBtnChest() {
  if (!IsNoti()) return Lobby().OpenPopupReward(CurrentChest().rewards);
  ShowReward();
  if (Hooks<FeatherEventHooks>().IsEnoughCondition()) {
    PlayerDataManager::SetNumberFeather(Tables().eventLoopConfig.numberFeatherNormalChest);
  }
}

void ElementChestQuest::ShowReward() {
  // Comes before ResetNewChest, after which CurrentChest() is already the next chest.
  PresentGifts(CurrentChest().rewards, Analytics::chest_mode_quest);
  ResetNewChest();
}

void ElementChestQuest::ResetNewChest() {
  // Points beyond the price carry over: 130 points on a chest of 100 leave 30. This has to precede
  // the step to the next chest, or that chest's price would be taken off.
  PlayerDataManager::SetExpChest(PlayerDataManager::GetExpChest() - CurrentChest().exp);
  PlayerDataManager::SetCurrentChest((PlayerDataManager::GetCurrentChest() + 1) % ChestCount());
  Lobby().uiQuest->SetupChestQuest();
}

}  // namespace pyre
