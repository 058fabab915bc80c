/*
 * Runs the lobby screen before a world-score run, together with its chest popup and lock notice.
 * Opening the screen selects the first turn and asks for the time; GetTimeReset then clears a
 * finished day and redraws chests, score and play buttons from the saved data. The frame countdown
 * asks for the time again when it runs out. Claims write the saved flags first and then refresh
 * both the popup and the chest's cell on the screen, while either play button leads to StartRun.
 */
#include "modes/worldscore/PreStartWS.h"

#include "engine/core/Clock.h"
#include "engine/data/Localization.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyModeHooks.h"
#include "lobby/ScreenAids.h"
#include "modes/worldscore/InfoDragonWS.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "online/analytics/Analytics.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Network.h"
#include "progression/widgets/ElementUIGift.h"

namespace pyre {
namespace {

// ClearDay resets the claims of indices 0 to 3, so this has to match the number of chests that can
// be claimed.
constexpr int kChests = 4;
constexpr int kShownGifts = 3;
constexpr int kGiftColumns = 5;

/// The mode's screens of the lobby, made once and kept while it stands.
struct PreStartKept {
  Ref<UIPreStartModeWS> screen;
  Ref<PopupVictoryChest> chest;
};

const DataVictoryChest& ChestData(int index) { return Tables().dataUILobby.dataVictoryChest.at(index); }

// Reaching the needed score exactly is enough. The state is worked out from the day's score each
// time and not stored, so clearing that score also closes the chests.
bool IsChestOpen(int index) { return PlayerDataManager::GetScoreDailyWS() >= ChestData(index).scoreReward; }

/// The last boundary before `now`: yesterday's 23:59:59.
DateTime DayEnd(DateTime now) { return now.Date() + TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1); }

// Stores the boundary it is given and not the present moment, so the next reset stays tied to the
// end of a day however late in the day the player comes back.
void ClearDay(DateTime lastBoundary) {
  PlayerDataManager::SetScoreDailyWS(0);
  for (int index = 0; index < kChests; ++index) {
    PlayerDataManager::SetClaimFreeChestWS(index, false);
    PlayerDataManager::SetClaimSpecialChestWS(index, false);
  }
  PlayerDataManager::SetTimeResetDailyWS(lastBoundary.ToString());
  PlayerDataManager::SetCountPlayWS(0);
}

// The number of cells is fixed by the screen: spare ones are hidden, and gifts beyond the last
// cell are not drawn.
void ShowGifts(const std::vector<Ref<ElementUIGift>>& cells, const GiftList& gifts) {
  for (int index = 0; index < std::ssize(cells); ++index) {
    cells[index]->SetActive(index < std::ssize(gifts));
    if (index < std::ssize(gifts)) cells[index]->Show(gifts[index]);
  }
}

/// On, off and claimed, by the chest's state and that claim's flag.
void ShowClaim(const std::vector<Ref<Node>>& button, bool isOpen, bool isClaimed) {
  // The button's nodes are ordered on, off, claimed. A closed chest shows "off" whatever its claim
  // flag says.
  ShowOnly(button, !isOpen ? 1 : isClaimed ? 2 : 0);
}

}  // namespace

// The stored boundary marks the start of the day being counted. A player who returns after several
// days gets a single clear, as the stored value jumps straight to the latest boundary.
double ResetDayWS(DateTime now) {
  // For 14:00 on the 10th, end is 23:59:59 on the 10th and lastBoundary the same time on the 9th;
  // the result is then 35999 seconds.
  const DateTime end = DayEnd(now);
  const DateTime lastBoundary = end - TimeSpan::FromDays(1);
  const std::string stored = PlayerDataManager::GetTimeResetDailyWS();
  // A boundary that no longer reads, say after a change of the stored form, counts as never.
  const auto boundary = DateTime::Parse(stored);
  if (stored.empty() || !boundary) {
    // Nothing is cleared here: without a readable boundary there is no telling whether a day has
    // passed, so the score and claims are kept and counting starts from the last boundary.
    PlayerDataManager::SetTimeResetDailyWS(lastBoundary.ToString());
  } else if (now - *boundary >= TimeSpan::FromDays(1)) {
    ClearDay(lastBoundary);
  }
  return (end - now).TotalSeconds();
}

GiftList ResolveChestGifts(const GiftList& gifts) {
  // Works on a copy, so the table keeps its random kinds and a later claim draws anew.
  GiftList resolved = gifts;
  for (DataElementGift& gift : resolved) {
    if (gift.type == TypeGift::Fragment_Pet_Random) gift.type = Helper::Get_Fragment_Pet_Random();
    if (gift.type == TypeGift::Fragment_RS_Random) gift.type = Helper::Get_Fragment_RS_Random();
    if (gift.type == TypeGift::Fragment_Dragon_Random) gift.type = Helper::Get_Fragment_Dragon_Random();
  }
  return resolved;
}

// -- a team's cell

void ElementDragonModeWS::Bind(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("imgSlot", imgSlot);
  fields.Required("txtSlot", txtSlot);
  fields.Required("stars", stars);
  fields.Required("dragonPart", dragonPart);
  Offer("OnClickDragon", &ElementDragonModeWS::OnClickDragon);
}

// The place is noted before the check for an empty slot, since a click on an empty cell must still
// open the selection for the right team and turn.
void ElementDragonModeWS::InitInfoDragon(int turnShown, int teamShown) {
  turn = turnShown;
  team = teamShown;
  const int type = PlayerDataManager::GetDragonChosenWS(team, turn);
  if (type == -1) return ActiveDragon(false);
  // Slots are numbered from 1 across the turns: team 2 of turn 1 gives 2 + 1 * 3 + 1 = 6.
  txtSlot->SetText(team + turn * kTeamsWS + 1);
  // The badge comes from the pre-start screen's list, so it is skipped while there is no such
  // screen or it has no badge for this turn.
  if (UIPreStartModeWS* screen = PreStartWS(); screen && turn < std::ssize(screen->spiteTurn)) {
    screen->spiteTurn[turn].ShowOn(*imgSlot);
  }
  Tables().dataUILobby.GetIconDragon(type).ShowOn(*imgIcon);
  star = PlayerDataManager::GetStarDragon(type);
  ShowFirst(stars, star);
  ActiveDragon(true);
}

void ElementDragonModeWS::ActiveDragon(bool isShown) {
  isActive = isShown;
  dragonPart->SetActive(isShown);
}

void ElementDragonModeWS::OnClickDragon() {
  SoundManager::Instance()->PlaySoundButton();
  UIPreStartModeWS* screen = PreStartWS();
  if (!screen) return;
  const Ref<UIPreStartModeWS> opener(screen);
  // On the way back UpdateDragon rereads the saved line-up, so that the cells show what was chosen
  // in the selection.
  LobbyModes().OpenUISelectTeamWS(Hiding(opener), Showing(opener, [opener] { opener->UpdateDragon(); }), team, turn);
}

PYRE_BEHAVIOUR(ElementDragonModeWS);

// -- a chest's cell

void ElementVictoryChest::Bind(Fields& fields) {
  fields.Required("chestClose", chestClose);
  fields.Required("chestOpen", chestOpen);
  fields.Required("light", light);
  fields.Required("txtScores", txtScores);
  fields.Required("indexChest", indexChest);
  Offer("OnClickChest", &ElementVictoryChest::OnClickChest);
}

void ElementVictoryChest::CheckStatusChest() {
  const int need = ChestData(indexChest).scoreReward;
  const bool isOpen = IsChestOpen(indexChest);
  // Both gift sets have to be claimed. A chest with only the free one taken stays closed and keeps
  // its light, as something is left in it.
  const bool isEmptied =
      PlayerDataManager::GetClaimFreeChestWS(indexChest) && PlayerDataManager::GetClaimSpecialChestWS(indexChest);
  // Closed and open are exact opposites, so one of the two pictures is always showing. The light
  // marks the state in between: score reached, gifts remaining.
  chestClose->SetActive(!isOpen || !isEmptied);
  chestOpen->SetActive(isOpen && isEmptied);
  light->SetActive(isOpen && !isEmptied);
  for (const auto& text : txtScores) text->SetText(need);
}

void ElementVictoryChest::OnClickChest() {
  SoundManager::Instance()->PlaySoundButton();
  LobbyModes().OpenPopupVictoryChestWS(indexChest);
}

PYRE_BEHAVIOUR(ElementVictoryChest);

// -- a chest's popup

void PopupVictoryChest::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("giftsFree", giftsFree);
  fields.Required("giftsGem", giftsGem);
  fields.Required("btnFree", btnFree);
  fields.Required("btnGem", btnGem);
  fields.Required("txtScore", txtScore);
  fields.Required("txtGems", txtGems);
  Offer("ClaimFreeGift", &PopupVictoryChest::ClaimFreeGift);
  Offer("ClaimSpecialGift", &PopupVictoryChest::ClaimSpecialGift);
}

// The popup is kept and reused, so everything that depends on the chest has to be set here at each
// opening, the index first because CheckClaim reads it.
void PopupVictoryChest::InitInfo(int index) {
  indexChest = index;
  const DataVictoryChest& chest = ChestData(index);
  for (const auto& text : txtGems) text->SetText(chest.gem);
  txtScore->SetText(chest.scoreReward);
  // Shows at most the first three gifts, and the min keeps a shorter list from being read past its
  // end. The claim methods hand over the table's whole list.
  ShowGifts(giftsFree,
            GiftList(chest.listGiftFree.begin(),
                     chest.listGiftFree.begin() + std::min<int>(kShownGifts, std::ssize(chest.listGiftFree))));
  ShowGifts(giftsGem, GiftList(chest.listGiftGem.begin(),
                               chest.listGiftGem.begin() + std::min<int>(kShownGifts, std::ssize(chest.listGiftGem))));
  CheckClaim();
}

void PopupVictoryChest::CheckClaim() {
  const bool isOpen = IsChestOpen(indexChest);
  ShowClaim(btnFree, isOpen, PlayerDataManager::GetClaimFreeChestWS(indexChest));
  ShowClaim(btnGem, isOpen, PlayerDataManager::GetClaimSpecialChestWS(indexChest));
}

// Checks score and flag again, since a click can come when the button's look is out of date. The
// flag is set before the gifts open, so a second click returns at the first line.
void PopupVictoryChest::ClaimFreeGift() {
  if (!IsChestOpen(indexChest) || PlayerDataManager::GetClaimFreeChestWS(indexChest)) return;
  PlayerDataManager::SetClaimFreeChestWS(indexChest, true);
  if (UIPreStartModeWS* screen = PreStartWS()) screen->CheckStatusChest(indexChest);
  CheckClaim();
  Lobby().OpenPopupGift(ResolveChestGifts(ChestData(indexChest).listGiftFree), "chest_ws", kGiftColumns);
}

void PopupVictoryChest::ClaimSpecialGift() {
  if (!IsChestOpen(indexChest) || PlayerDataManager::GetClaimSpecialChestWS(indexChest)) return;
  const int price = ChestData(indexChest).gem;
  Profile& profile = RunningProfile();
  // A player short of gems is sent to the shop with the claim flag untouched, so the chest can
  // still be claimed afterwards. Having exactly the price is enough.
  if (profile.GetGem() < price) return Lobby().OpenUIShopGem();
  profile.AddGem(-price, "chest_ws");
  PlayerDataManager::SetClaimSpecialChestWS(indexChest, true);
  if (UIPreStartModeWS* screen = PreStartWS()) screen->CheckStatusChest(indexChest);
  CheckClaim();
  Lobby().OpenPopupGift(ResolveChestGifts(ChestData(indexChest).listGiftGem), "chest_ws", kGiftColumns);
}

PYRE_BEHAVIOUR(PopupVictoryChest);

// -- the lock notice

void PopupCheckUnlockWS::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtDes", txtDes);
}

void PopupCheckUnlockWS::OnStart() {
  // The notice shows itself as soon as it starts, so whoever creates it need not call Show.
  Show(true, false);
  txtDes->SetText(Localize("lb_reqirement_unlock_battle", WorldScoreUnlockLevel()));
}

PYRE_BEHAVIOUR(PopupCheckUnlockWS);

// -- the screen

void UIPreStartModeWS::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtScore", txtScore);
  fields.Required("txtTime", txtTime);
  fields.Required("txtFreePlay", txtFreePlay);
  fields.Required("turnOn", turnOn);
  fields.Required("turnOff", turnOff);
  fields.Required("labelsOn", labelsOn);
  fields.Required("labelsOff", labelsOff);
  fields.Required("dragon", dragon);
  fields.Required("chest", chest);
  fields.Required("panelFree", panelFree);
  fields.Required("panelGem", panelGem);
  fields.Required("spiteTurn", spiteTurn);
  Offer("OnClickSelectTurn", &UIPreStartModeWS::OnClickSelectTurn);
  Offer("PlayerWSFree", &UIPreStartModeWS::PlayerWSFree);
  Offer("PlayerWSByGem", &UIPreStartModeWS::PlayerWSByGem);
}

// Needs at least one label of each kind for every turn, as at() throws for a missing one. The
// line-up is drawn at once, while score, chests and play buttons wait for the time.
void UIPreStartModeWS::InitInfo() {
  for (int turn = 0; turn < kTurnsWS; ++turn) {
    labelsOn.at(turn)->SetText(Localize("lb_turn", turn + 1));
    labelsOff.at(turn)->SetText(Localize("lb_turn", turn + 1));
  }
  OnClickSelectTurn(0);
  ProcessTime();
}

void UIPreStartModeWS::OnClickSelectTurn(int turn) {
  turnSelected = turn;
  ShowOnly(turnOn, turn);
  // Each "off" node is the reverse of its "on" node: choosing turn 1 hides the second and shows
  // the others.
  for (int index = 0; index < std::ssize(turnOff); ++index) turnOff[index]->SetActive(index != turn);
  UpdateDragon();
}

void UIPreStartModeWS::UpdateDragon() {
  for (int team = 0; team < std::ssize(dragon); ++team) dragon[team]->InitInfoDragon(turnSelected, team);
}

void UIPreStartModeWS::ProcessTime() {
  // Stops the countdown until a time arrives. Otherwise a timer that has run out would ask for the
  // time again every second while the first request is pending.
  GetTimeSucess = false;
  // Without a login or a connection the device's clock decides about the reset, as it does when
  // the server's time cannot be had.
  if (!ZentorIO::IsLogined() || !Service<Network>().isReachable) return GetTimeReset(Clock::Now());
  const Ref<UIPreStartModeWS> self(this);
  Helper::GetServerTime(
      [self](DateTime server) {
        // The answer may come after the screen is gone, hence the test before it is used.
        if (self) self->GetTimeReset(server);
      },
      [self] {
        if (self) self->GetTimeReset(Clock::Now());
      });
}

void UIPreStartModeWS::GetTimeReset(DateTime now) {
  // Has to come first: it may clear the score, the claims and the play count, which the lines
  // below read.
  _timeReset = static_cast<float>(ResetDayWS(now));
  ShowTimeLeft();
  for (int index = 0; index < std::ssize(chest); ++index) CheckStatusChest(index);
  txtScore->SetText(PlayerDataManager::GetScoreDailyWS());
  const int played = PlayerDataManager::GetCountPlayWS();
  const bool isFree = played < MAX_COUNT_PLAY_WS;
  // After 2 of the 5 plays the text gets 3 and 5. From the fifth play on the text is left alone,
  // as its panel gives way to the one for gems.
  if (isFree) txtFreePlay->SetText(Localize("lb_play_ws", MAX_COUNT_PLAY_WS - played, MAX_COUNT_PLAY_WS));
  panelFree->SetActive(isFree);
  panelGem->SetActive(!isFree);
  // From here on the countdown runs, with a time left that belongs to the clock just read.
  GetTimeSucess = true;
}

void UIPreStartModeWS::TimeCountDownReset() {
  if (!GetTimeSucess) return;
  _time += Time::RealDelta();
  if (_time < 1) return;
  // Takes off the time that really passed and not a flat second: a step that ends at 1.2 removes
  // 1.2, so slow frames do not make the countdown lag.
  _timeReset -= _time;
  _time = 0;
  ShowTimeLeft();
  // The day has ended while the screen was open, so the time is asked for anew, and GetTimeReset
  // clears and redraws the day.
  if (_timeReset <= 0) ProcessTime();
}

void UIPreStartModeWS::ShowTimeLeft() {
  // The last step may take the rest below zero, which is shown as zero. For 3725 seconds the parts
  // are 1 hour, 2 minutes and 5 seconds.
  const int left = std::max(0, static_cast<int>(_timeReset));
  txtTime->SetText(Helper::FormatTime(left / 3600, left % 3600 / 60, left % 60));
}

void UIPreStartModeWS::CheckStatusChest(int index) { chest.at(index)->CheckStatusChest(); }

void UIPreStartModeWS::PlayerWSFree() {
  // The count is tested again at the click but not raised here; starting a run leaves it as it is.
  if (PlayerDataManager::GetCountPlayWS() >= MAX_COUNT_PLAY_WS) return;
  SoundManager::Instance()->PlaySoundButton();
  StartRun();
}

// The gems are taken only once the run's score has been accepted.
void UIPreStartModeWS::PlayerWSByGem() {
  if (RunningProfile().GetGem() < GEM_PLAY_WS) return Lobby().OpenUIShopGem();
  SoundManager::Instance()->PlaySoundButton();
  StartRun();
}

// A run plays the season's three round levels, which only a board brings: until they are held, it asks for one and
// does not start.
void UIPreStartModeWS::StartRun() {
  if (RunningProfile().levelWS.size() < kTurnsWS) return RequestWorldScoreBoard();
  GameManager& manager = *GameManager::Instance();
  manager.isNoBack = false;
  // Mode and loading type are set before the load begins, so that they are in place for whatever
  // the load brings up.
  RunningProfile().CurrentGameMode = GameMode::WORLD_SCORE;
  manager.typeLoading = TypeLoading::WORLSCORE;
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
  Analytics::LogGamePlayWorldScore();
}

PYRE_BEHAVIOUR(UIPreStartModeWS);

UIPreStartModeWS* PreStartWS() { return Service<PreStartKept>().screen.Get(); }

void OpenUIPreStartModeWS() {
  // A reference to the lobby's own slot and not a local copy: the callback may run after this
  // function has returned and still has to fill that slot.
  auto& kept = Service<PreStartKept>().screen;
  GameManager::Instance()->GetInstanceAsync<UIPreStartModeWS>(
      kept,
      [&kept](UIPreStartModeWS* screen) {
        kept = screen;
        screen->Show(true, true);
        screen->InitInfo();
      },
      PathPrefabs::UI_PRESTART_MODE_WS, Lobby().bodyTranform.Get());
}

void OpenPopupVictoryChestWS(int indexChest) {
  auto& kept = Service<PreStartKept>().chest;
  GameManager::Instance()->GetInstanceAsync<PopupVictoryChest>(
      kept,
      [&kept, indexChest](PopupVictoryChest* popup) {
        kept = popup;
        // Filled before it is shown, as a kept popup still holds the chest of its last opening.
        popup->InitInfo(indexChest);
        popup->Show(true, false);
      },
      PathPrefabs::POPUP_VICTORY_CHEST, Lobby().popupTranform1.Get());
}

// A new notice each time, as it shows itself when it starts.
void OpenPopupCheckUnlockWS() { GameManager::GetInstance(PathPrefabs::POPUP_CHECK_UNLOCK_WS, Lobby().popupTranform1); }

}  // namespace pyre
