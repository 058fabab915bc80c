/*
 * Runs the screen before a duel: the player's rating, four team slots and a list of rank rewards,
 * whose reached bands are paid out here. Opening it calls Init, which takes the rating once and
 * then builds the rows, fills the cells, claims rewards and scrolls to the reached rank, all from
 * that same value. Cells are pooled and reused between openings. While enabled, the screen also
 * passes changes of the chosen dragons and unlocked slots on to the slot concerned.
 */
#include "pvp/screens/PVP_PrestartPvp1vs1.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/ScrollView.h"
#include "foundation/managers/GameManager.h"
#include "foundation/rules/PvpRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/campaign/ElementDragonNestLobby.h"
#include "online/analytics/Analytics.h"
#include "pvp/lobby/PVPControler.h"

namespace pyre {
namespace {

constexpr const char* kPlacement = "pvp_mode";
constexpr int kRewardColumns = 4;
constexpr int kTeamSlots = 4;

struct PrestartKept {
  Ref<PVP_PrestartPvp1vs1> screen;
};

// The position in this list is the band's id for claims and for the current rank. Entry 0 is
// neither listed nor paid: both loops over the bands start at 1.
const std::vector<InfoRankPvp>& Bands() { return Tables().configRankPvp.listConfigRanksPvp; }

}  // namespace

// -- a gift

void ElementGiftRankElo::Bind(Fields& fields) {
  fields.Required("iconGift", iconGift);
  fields.Required("txtAmount", txtAmount);
  fields.Required("gGiftClaimed", gGiftClaimed);
  Offer("OnClickInfoGift", &ElementGiftRankElo::OnClickInfoGift);
}

void ElementGiftRankElo::SetLayout(TypeGift type, int amount, bool isClaim) {
  Tables().dataUI.GetInfoGift(type).icon.ShowOn(*iconGift);
  txtAmount->SetText(amount);
  // Kept for OnClickInfoGift, which has no argument to tell it which gift was pressed.
  _type = type;
  gGiftClaimed->SetActive(isClaim);
}

void ElementGiftRankElo::OnClickInfoGift() {
  // The info popup belongs to the battle's interface, so a click does nothing without one.
  // Existing() is tested first, before Battle() is used.
  if (GameController::Existing() && Battle().uiIngame) Battle().uiIngame->OpenPopupInfo(_type, false);
}

PYRE_BEHAVIOUR(ElementGiftRankElo);

// -- a rank

void ElementRewardRankElo::Bind(Fields& fields) {
  fields.Required("txtRank", txtRank);
  fields.Required("txtRankClaimed", txtRankClaimed);
  fields.Required("txtNumberElo", txtNumberElo);
  fields.Required("txtNumberEloClaimed", txtNumberEloClaimed);
  fields.Required("listElementGifts", listElementGifts);
  fields.Required("listObjLine", listObjLine);
  fields.Required("listObjClaimed", listObjClaimed);
}

void ElementRewardRankElo::SetData(int myElo, const DataRewardRankElo& data) {
  txtRank->SetText(data.IdRank);
  txtNumberElo->SetText(data.TargetElo);
  txtRankClaimed->SetText(txtRank->GetText());
  txtNumberEloClaimed->SetText(txtNumberElo->GetText());
  // A claimed rank stays marked even if the rating has since dropped: with a target of 1200 and a
  // rating of 1100, it still shows as reached once its reward was claimed.
  const bool isReached = myElo >= data.TargetElo || PlayerDataManager::IsClaimRewardEloRank(data.IdRank);
  for (const auto& look : listObjClaimed) look->SetActive(isReached);
  // A rank with more rewards than cells shows those it has room for.
  for (const auto& gift : listElementGifts) gift->SetActive(false);
  // The cells were all hidden just above, so a reused row keeps nothing from the rank it showed
  // before.
  for (std::size_t i = 0; i < data.ListRewards.size() && i < listElementGifts.size(); ++i) {
    const DataElementGift& reward = data.ListRewards[i];
    listElementGifts[i]->SetLayout(reward.type, reward.amount, isReached);
    listElementGifts[i]->SetActive(true);
  }
  // Senior_Master is treated as the last rank, and its row shows no line.
  const bool isTop = data.IdRank == static_cast<int>(RankElo::Senior_Master);
  for (const auto& line : listObjLine) line->SetActive(!isTop);
}

PYRE_BEHAVIOUR(ElementRewardRankElo);

// -- the screen

void PVP_PrestartPvp1vs1::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("scroller", scroller);
  fields.Required("content", content);
  fields.Required("cell", cell);
  fields.Required("btnPlay", btnPlay);
  fields.Required("listDragonNest", listDragonNest);
  fields.Required("txtElo", txtElo);
  // The handlers for chosen dragons and unlocked slots use the slot number as an index into this
  // list.
  fields.Expect(listDragonNest.size() == kTeamSlots, "there are four team slots");
  Offer("OnClickBtnPlay", &PVP_PrestartPvp1vs1::OnClickBtnPlay);
}

void PVP_PrestartPvp1vs1::OnEnable() {
  PlayerDataManager::Instance()->actionChosenDragon.Add(this, &PVP_PrestartPvp1vs1::ActionChosenDragon);
  PlayerDataManager::Instance()->actionUnLockDragonNest.Add(this, &PVP_PrestartPvp1vs1::ActionUnlockSlot);
}

void PVP_PrestartPvp1vs1::OnDisable() {
  // The save manager may already be gone when the screen is disabled; then there is nothing to
  // unsubscribe from.
  if (const auto save = PlayerDataManager::Existing()) {
    save->actionChosenDragon.RemoveAll(this);
    save->actionUnLockDragonNest.RemoveAll(this);
  }
}

void PVP_PrestartPvp1vs1::ActionChosenDragon(int slot, int) { listDragonNest.at(slot)->ActionChosenDragon(); }
void PVP_PrestartPvp1vs1::ActionUnlockSlot(int slot) { listDragonNest.at(slot)->ActionUnlockSlot(); }

void PVP_PrestartPvp1vs1::Init() {
  // Must come first, because the rows, the claims and the scroll position all read this stored
  // rating.
  myElo = PlayerDataManager::GetPvpPoint();
  _data.clear();
  // Row 0 holds band 1, so a row's index is one less than its band id. The list is cleared first
  // because Init runs at every opening.
  for (int band = 1; band < static_cast<int>(Bands().size()); ++band) _data.emplace_back(band, Bands()[band]);
  ReloadData();
  txtElo->SetText(myElo);
  CheckRankRewards();
  ScrollToReached();
}

void PVP_PrestartPvp1vs1::ReloadData() {
  // Cells are hidden rather than destroyed, so any left over from a longer list stay out of sight
  // until needed.
  for (const auto& kept : cells) kept->SetActive(false);
  for (int index = 0; index < GetNumberOfCells(); ++index) GetCellView(index)->SetActive(true);
}

ElementRewardRankElo* PVP_PrestartPvp1vs1::GetCellView(int index) {
  // Adds at most one cell per call, so indices must be asked for in rising order without gaps, as
  // ReloadData does.
  if (index >= static_cast<int>(cells.size())) cells.emplace_back(cell.Instantiate<ElementRewardRankElo>(content));
  ElementRewardRankElo& row = *cells[index];
  row.SetData(myElo, _data[index]);
  if (auto* rect = row.Get<RectTransform>()) rect->SetHeight(GetCellViewSize(index));
  return &row;
}

// Every band reached pays once a season; the scan goes over all of them, as a rating can pass several at once.
void PVP_PrestartPvp1vs1::CheckRankRewards() {
  GiftList rewards;
  for (int band = 1; band < static_cast<int>(Bands().size()); ++band) {
    // Skips the band but goes on with the rest, so the scan does not depend on the bands being
    // sorted.
    if (myElo < Bands()[band].RangRanks[0]) continue;
    // Written before the claim test, so the rank is updated even when the reward was already paid.
    // With bands starting at 100, 200 and 300 and a rating of 250, it is set to 1 and then 2, and
    // the last write stays.
    PlayerDataManager::SetCurrentRankEloPvp(band);
    if (PlayerDataManager::IsClaimRewardEloRank(band)) continue;
    // Marked at once, so opening the screen again does not collect the same band twice.
    PlayerDataManager::SetClaimedRewardEloRank(band, true);
    for (const DataElementGift& gift : Bands()[band].listRewardsRank) rewards.push_back(gift);
  }
  // Gifts of all newly reached bands share one popup, and none opens when there is nothing new.
  if (!rewards.empty()) Lobby().OpenPopupGift(rewards, kPlacement, kRewardColumns, {}, true, {}, {});
}

void PVP_PrestartPvp1vs1::ScrollToReached() {
  // Counting gives the last reached row only if targets rise down the list. For targets 100, 200
  // and 300 and a rating of 250 the count is 2, so row 1 is chosen and the offset is one cell
  // height. With none reached it stays at row 0.
  int reached = 0;
  for (const auto& row : _data)
    if (row.TargetElo <= myElo) ++reached;
  scrolledRow = reached > 0 ? reached - 1 : 0;
  // The list lays its rows out at the end of the frame; the jump waits for that.
  Timers::After(ThisLife(), 0, [this] {
    if (auto* view = scroller->Get<ScrollView>()) view->ScrollTo(static_cast<float>(scrolledRow) * kCellHeight);
  });
}

void PVP_PrestartPvp1vs1::OnClickBtnPlay() {
  // The player's PvP info is synced before the play flow starts. The analytics event follows on
  // each press, whatever that flow decides.
  Helper::SyncPvpInfo();
  PVPControler::Instance()->OnPlayButtonClick();
  Analytics::LogGamePlayPvp();
}

PYRE_BEHAVIOUR(PVP_PrestartPvp1vs1);

void OpenPrestartPvp1vs1() {
  auto& kept = Service<PrestartKept>().screen;
  GameManager::Instance()->GetInstanceAsync<PVP_PrestartPvp1vs1>(
      kept,
      [&kept](PVP_PrestartPvp1vs1* screen) {
        kept = screen;
        screen->Show(true, true);
        // Init runs at every opening, also for a reused screen, so a rating gained since then is
        // shown and its rewards are claimed.
        screen->Init();
      },
      PathPrefabs::Path_Pvp_Prestart_1vs1, Lobby().bodyTranform.Get());
}

}  // namespace pyre
