/*
 * Drives one row of the quest list, which either shows a quest or waits for the next one.
 * SetLayout enters the first state and points data at the quest; InitTimeResetQuest enters the
 * second and clears it. A claim pays the reward and starts the wait, which ends through
 * GetNextQuest, either when the countdown runs out or when the player pays gems.
 */
#include "progression/quests/ElementQuest.h"

#include "battle/modes/ModeHooks.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "progression/gifts/Gifting.h"
#include "progression/quests/QuestController.h"
#include "progression/widgets/Countdown.h"
#include "progression/widgets/PriceButton.h"

namespace pyre {
namespace {

/// A waiting row is refilled this long before midnight.
constexpr TimeSpan kLeadOnMidnight = TimeSpan::FromSeconds(1);

int ProgressOf(const DataElementQuest& quest) {
  // The quest's id doubles as its TypeQuest, under which progress is saved.
  return PlayerDataManager::GetProcessQuest(static_cast<TypeQuest>(quest.id));
}

/// The end of today, or of the day of the last claim if the clock has been set back since.
DateTime NextRefill() {
  const DateTime lastClaim = DateTime::Parse(PlayerDataManager::GetTimeResetQuest()).value_or(DateTime());
  // A claim at 18:00 waits until 23:59:59 that day. If the clock then goes back a day, the later
  // claim time still sets the end, so the wait does not finish sooner by date.
  return NextMidnight(std::max(Clock::Now(), lastClaim)) - kLeadOnMidnight;
}

void GoTo(TypeLinkQuest place) {
  switch (place) {
    case TypeLinkQuest::UpgradeDragon:
      return Lobby().OpenTapSelectDragon(Helper::GetDragoNestMain());
    case TypeLinkQuest::UpgradePet:
      return Lobby().OpenTapSelectPet();
    case TypeLinkQuest::UpgradeRS:
      return Lobby().OpenTapSelectRS();
    case TypeLinkQuest::SelectLevel:
      return Lobby().OpenUISelectLevelMap();
    case TypeLinkQuest::Go_Shop_Video:
      return Lobby().tabViewController->OnChooseElementFromSelection(TabViewController::kVideoShop);
  }
}

}  // namespace

PYRE_BEHAVIOUR(ElementQuest);

// Returns the table's own entry, whose address a row may keep.
const DataElementQuest& QuestOf(int id) { return Tables().dataQuests.listDataQuests.at(id); }

void ElementQuest::Bind(Fields& fields) {
  questController = GetNode()->GetInParents<QuestController>(true);
  BindQuestPanel(fields);
  fields.Required("objNextQuest", objNextQuest);
  fields.Required("txtTimeWaitReset", txtTimeWaitReset);
  fields.Required("btnNextQuest", btnNextQuest);
  Offer("OnClickBtnGo", &ElementQuest::OnClickBtnGo);
  Offer("OnClickBtnClaim", &ElementQuest::OnClickBtnClaim);
  Offer("OnClickBtnReset", &ElementQuest::OnClickBtnReset);
  Offer("OnClickBtnNextQuest", &ElementQuest::OnClickBtnNextQuest);
}

void ElementQuest::BindQuestPanel(Fields& fields) {
  fields.Required("objContentQuest", objContentQuest);
  fields.Required("objComplete", objComplete);
  fields.Required("icon", icon);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtDes", txtDes);
  fields.Required("processQuest", processQuest);
  fields.Required("txtProcess", txtProcess);
  fields.Required("txtCoin", txtCoin);
  fields.Required("txtGem", txtGem);
  fields.Required("txtPoint", txtPoint);
  fields.Required("btnGo", btnGo);
  fields.Required("btnClaim", btnClaim);
  fields.Required("btnReset", btnReset);
}

// The id is -1 while the row waits.
int ElementQuest::IdQuest() const { return data ? data->id : -1; }

// False for a waiting row, which also makes a second tap on claim do nothing.
bool ElementQuest::IsNotiClaim() const { return data && ProgressOf(*data) >= data->amount; }

// Keeps the address of the quest, not a copy, so the argument must outlive its time in this row.
void ElementQuest::SetLayout(const DataElementQuest& quest) {
  data = &quest;
  // Ends the wait when the next quest was bought, so that the countdown does not bring another one
  // at midnight.
  txtTimeWaitReset->Stop();
  objNextQuest->SetActive(false);
  objContentQuest->SetActive(true);
  Tables().dataQuests.listSprIcon.at(ToInt(quest.typeGroup)).ShowOn(*icon);
  txtTitle->SetText(quest.nameQuest());
  txtDes->SetText(Format(quest.Des(), quest.amount));
  txtCoin->SetText(quest.dataReward.Coin);
  txtGem->SetText(quest.dataReward.Gem);
  txtPoint->SetText(quest.dataReward.EXP);
  ShowProgress();
}

void ElementQuest::ShowProgress() {
  // Capped for display only: 12 of 10 shows as 10/10. IsNotiClaim compares the uncapped value.
  const int progress = std::min(ProgressOf(*data), data->amount);
  processQuest->SetFill(static_cast<float>(progress) / static_cast<float>(data->amount));
  txtProcess->SetText(FormatShown("{0}/{1}", progress, data->amount));

  const bool isComplete = IsNotiClaim();
  objComplete->SetActive(isComplete);
  btnClaim->SetActive(isComplete);
  btnGo->SetActive(!isComplete);
  // A quest that is ready to claim cannot be swapped for another.
  btnReset->SetInteractable(!isComplete);
  if (isComplete) GetNode()->SetAsFirstSibling();
}

void ElementQuest::InitTimeResetQuest() {
  data = nullptr;
  objContentQuest->SetActive(false);
  objNextQuest->SetActive(true);
  btnNextQuest->SetPrice({TypeMoney::Diamond, Tables().dataQuests.gemNextQuest});
  txtTimeWaitReset->Until(NextRefill(), [this] {
    // Only this free refill sets the replace flag; a quest bought with gems leaves it alone.
    GetNextQuest();
    PlayerDataManager::SetReplaceQuest(true);
  });
}

void ElementQuest::GetNextQuest() {
  const int id = RunningProfile().GetNewQuest();
  // Added to the profile before it is shown, so the row never shows a new quest that was not
  // handed to the profile.
  RunningProfile().AddNewQuest(id);
  SetLayout(QuestOf(id));
}

void ElementQuest::OnClickBtnClaim() {
  if (!IsNotiClaim()) return;
  RunningProfile().RemoveQuest(data->id);
  // Needs data, so it has to come before CheckNewQuest, which ends by clearing it.
  SetReward(*data);
  CheckNewQuest();
  // Follows SetReward, which has saved the new chest points by then.
  questController->SetupChestQuest();
  SoundManager::Instance()->PlaySoundBtnClaim();
  if (Hooks<FeatherEventHooks>().IsEnoughCondition()) {
    PlayerDataManager::SetNumberFeather(Tables().eventLoopConfig.numberFeatherDailyQuest);
  }
}

void ElementQuest::SetReward(const DataElementQuest& quest) {
  // All three amounts are saved before any flight starts, so the flights are only for show. Each
  // sets out from the text that names its amount.
  const auto [coins, gems, points] = quest.dataReward;
  RunningProfile().AddCoin(coins, kQuestPlacement);
  RunningProfile().AddGem(gems, kQuestPlacement);
  PlayerDataManager::SetExpChest(PlayerDataManager::GetExpChest() + points);
  FlyToCurrencyBar({{TypeGift::Coin, coins}}, txtCoin->Position());
  FlyToCurrencyBar({{TypeGift::Gem, gems}}, txtGem->Position());
  PlayerDataManager::RunMoveItem(TypeMoveItem::Exp, txtPoint->Position(), questController->GetPosExp());
}

void ElementQuest::CheckNewQuest() {
  GetNode()->SetAsLastSibling();
  // Stored before the wait begins, because NextRefill reads it back.
  PlayerDataManager::SetTimeResetQuest(Clock::Now().ToString());
  InitTimeResetQuest();
}

void ElementQuest::OnClickBtnNextQuest() {
  // If the payment does not go through, the row goes on waiting.
  if (btnNextQuest->Pay("next_quest")) GetNextQuest();
}

void ElementQuest::OnClickBtnGo() {
  GoTo(data->typeLink);
  questController->OnClickBtnCloes();
}

void ElementQuest::OnClickBtnReset() { Lobby().OnpenUIReplaceQuest(IdQuest()); }

}  // namespace pyre
