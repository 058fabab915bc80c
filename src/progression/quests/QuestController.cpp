/*
 * Fills the quest screen from the profile's list of quests in play and swaps single quests for new
 * ones. A showing runs Init, which refills the list if a new day allows it and then lays the
 * quests out row by row. After that a row is found by the quest id it shows, so an event or a swap
 * redraws just that row. The replace popup has a free and a paid way in, and both end in the same
 * swap.
 */
#include "progression/quests/QuestController.h"

#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/home/UIMainLobby.h"
#include "progression/quests/ElementChestQuest.h"
#include "progression/quests/ElementDailyReward.h"
#include "progression/quests/ElementQuest.h"
#include "progression/widgets/PriceButton.h"

namespace pyre {

PYRE_BEHAVIOUR(QuestController);
PYRE_BEHAVIOUR(PopupReplaceQuest);

void QuestController::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listElementQuest", listElementQuest);
  fields.Required("dailyReward", dailyReward);
  fields.Required("chestQuest", chestQuest);
  fields.Required("transExpTarget", transExpTarget);
  fields.Required("list", list);
}

void QuestController::OnCreate() { EventManager::Instance().AddListener(this, &QuestController::OnChangUi); }

void QuestController::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShown) Init();
}

void QuestController::Init() {
  if (Helper::CheckNewDay(PlayerDataManager::GetTimeReplaceQuest(), false)) PlayerDataManager::SetReplaceQuest(true);
  RunningProfile().InitDataQuestStart();
  RefillOnNewDay();

  const std::vector<int>& inPlay = RunningProfile().listIdCurrentQuest;
  for (std::size_t row = 0; row < listElementQuest.size(); ++row) {
    // Puts the rows back in index order, since SetLayout moves a complete quest to the top. With
    // three quests and only the second complete, the screen reads 1, 0, 2.
    listElementQuest[row]->GetNode()->SetAsLastSibling();
    if (row < inPlay.size()) {
      listElementQuest[row]->SetLayout(QuestOf(inPlay[row]));
    } else {
      listElementQuest[row]->InitTimeResetQuest();
    }
  }
  dailyReward->SetLayout();
  list->ScrollTo(0);
  SetupChestQuest();
}

void QuestController::RefillOnNewDay() {
  Profile& profile = RunningProfile();
  const auto hasRoom = [&] { return profile.listIdCurrentQuest.size() < listElementQuest.size(); };
  // With no room the stored time stays untouched, so the day's refill is not used up: a row that
  // comes free later that day is filled at the next showing.
  if (!hasRoom() || !Helper::CheckNewDay(PlayerDataManager::GetTimeResetQuest(), false)) return;
  PlayerDataManager::SetTimeResetQuest(Clock::Now().ToString());
  while (hasRoom()) profile.AddNewQuest(profile.GetNewQuest());
  PlayerDataManager::SetReplaceQuest(true);
}

void QuestController::ReplaceQuest(int idQuestReplace, int idQuestNew) {
  const int row = GetIndexQuest(idQuestReplace);
  // If no row shows the old quest, the drawn one goes to the pool and the quests in play stay as
  // they are.
  if (row < 0) return RunningProfile().AddPoolQuest(idQuestNew);
  RunningProfile().RemoveQuest(idQuestReplace);
  RunningProfile().AddNewQuest(idQuestNew);
  listElementQuest[row]->SetLayout(QuestOf(idQuestNew));
}

// Expects the id of a real quest: a waiting row answers -1, so -1 would match the first of those.
int QuestController::GetIndexQuest(int idQuest) const {
  const auto found = std::ranges::find(listElementQuest, idQuest, [](const auto& row) { return row->IdQuest(); });
  return found == listElementQuest.end() ? -1 : static_cast<int>(found - listElementQuest.begin());
}

void QuestController::OnChangUi(const EventUpdateUiQuest& event) {
  const int row = GetIndexQuest(event.idQuest);
  if (row >= 0) listElementQuest[row]->SetLayout(QuestOf(event.idQuest));
}

void QuestController::SetupChestQuest() {
  chestQuest->Setup();
  Lobby().uiMainLobby->CheckNotiQuest();
}

bool QuestController::IsNotiQuest() const {
  return std::ranges::any_of(listElementQuest, [](const auto& row) { return row->IsNotiClaim(); });
}

bool QuestController::IsNoti() const { return IsNotiQuest() || ElementChestQuest::IsNoti(); }

void PopupReplaceQuest::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("btnFree", btnFree);
  fields.Required("btnGem", btnGem);
  fields.Required("noteFree", noteFree);
  fields.Required("noteGem", noteGem);
  Offer("OnClickBtnReplaceFree", &PopupReplaceQuest::OnClickBtnReplaceFree);
  Offer("OnClickBtnGem", &PopupReplaceQuest::OnClickBtnGem);
}

// Has to run before a button is used, as it sets the quest to replace and decides which of the two
// offers is visible.
void PopupReplaceQuest::SetInfo(int id) {
  idReplace = id;
  const bool isFree = PlayerDataManager::IsReplaceQuest();
  btnFree->SetActive(isFree);
  noteFree->SetActive(isFree);
  btnGem->SetActive(!isFree);
  noteGem->SetActive(!isFree);
  btnGem->SetPrice({TypeMoney::Diamond, GemReplace});
}

void PopupReplaceQuest::OnClickBtnReplaceFree() {
  PlayerDataManager::SetReplaceQuest(false);
  ReplaceQuest();
  OnBackPressed();
}

void PopupReplaceQuest::OnClickBtnGem() {
  // The swap depends on the payment going through; the popup closes either way.
  if (btnGem->Pay(kQuestPlacement)) ReplaceQuest();
  OnBackPressed();
}

void PopupReplaceQuest::ReplaceQuest() {
  // Drawn while the old quest is still out of the pool, so it is never the same one.
  Lobby().uiQuest->ReplaceQuest(idReplace, RunningProfile().GetNewQuest());
  // Stored after free and paid swaps alike. Init compares this time with the present day to give
  // the free swap back.
  PlayerDataManager::SetTimeReplaceQuest(Clock::Now().ToString());
}

}  // namespace pyre
