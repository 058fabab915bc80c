#include "pvp/screens/UIRankingPvp1vs1.h"

#include "battle/screens/ElementGift.h"
#include "engine/core/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyModeHooks.h"
#include "lobby/ScreenAids.h"
#include "lobby/profiles/ProfileScreens.h"
#include "modes/worldscore/SeasonPopups.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "online/social/FacebookController.h"
#include "pvp/lobby/PVPControler.h"

namespace pyre {
namespace {

constexpr std::string_view kBoardName = "PVP";
constexpr const char* kPlacement = "pvp_mode";
constexpr int kSeasonRewardColumns = 5;
constexpr const char* kRewardsPopup = "Pvp/PopupInfoRewadsEndSeasonPvp";

struct RankingPvpKept {
  Ref<UIRankingPvp1vs1> screen;
};

GiftList GiftsOf(const std::vector<net::GiftPvp>& gifts) {
  GiftList list;
  for (const auto& gift : gifts) list.push_back({static_cast<TypeGift>(gift.RewardId), gift.Amount});
  return list;
}

}  // namespace

std::optional<net::InfoRankingPvp1vs1> ReadPvpBoard(const std::string& body) {
  auto board = net::ReadAs<net::InfoRankingPvp1vs1>(body);
  if (!board) return std::nullopt;
  if (!board->YourData) {
    net::DataRankingWorldScore unranked;
    unranked.ZentorId = Context::CurrentUserProfile().ZentorId;
    unranked.Rank = -1;
    unranked.DisplayName = PlayerDataManager::GetUserName();
    unranked.Score = PlayerDataManager::GetPvpPoint();
    board->YourData = unranked;
  }
  return board;
}

// -- rows and tiers

void ElementRankingPvp::GeProfile() {
  net::GetOtherPlayerPvpInfoDataRequest request;
  request.id = id;
  ZentorIO::Instance().SendMessageG(request, [self = Ref(this)](const net::MessageResponse& reply) {
    if (self) self->OnGetRankingWSSuccess(reply.Body.text);
  });
}

PYRE_BEHAVIOUR(ElementRankingPvp);

void ElementRewardEndSeason::Bind(Fields& fields) {
  fields.Optional("txtRank", txtRank);
  fields.Required("listGifts", listGifts);
}

void ElementRewardEndSeason::SetLayout(const net::RewardPvp& reward) {
  if (txtRank) txtRank->SetText(reward.DisplayRank);
  // A tier with more gifts than cells shows those it has room for; cells beyond its gifts are hidden.
  for (std::size_t i = 0; i < listGifts.size(); ++i) {
    const bool isFilled = i < reward.Gifts.size();
    listGifts[i]->SetActive(isFilled);
    if (isFilled) listGifts[i]->SetLayout(static_cast<TypeGift>(reward.Gifts[i].RewardId), reward.Gifts[i].Amount);
  }
}

PYRE_BEHAVIOUR(ElementRewardEndSeason);

void PopupInfoRewadsEndSeasonPvp::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listElementRewards", listElementRewards);
}

void PopupInfoRewadsEndSeasonPvp::Init(const net::InfoRankingPvp1vs1& info) {
  for (std::size_t i = 0; i < listElementRewards.size(); ++i) {
    const bool isFilled = i < info.Rewards.size();
    listElementRewards[i]->SetActive(isFilled);
    if (isFilled) listElementRewards[i]->SetLayout(info.Rewards[i]);
  }
}

PYRE_BEHAVIOUR(PopupInfoRewadsEndSeasonPvp);

// -- the screen

void UIRankingPvp1vs1::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("content", content);
  fields.Required("cell", cell);
  fields.Required("objWaiting", objWaiting);
  fields.Required("objTimeRemain", objTimeRemain);
  fields.Required("objMaintain", objMaintain);
  fields.Required("txtTimeRemain", txtTimeRemain);
  fields.Required("myRanking", myRanking);
  fields.Required("flagNationLoader", flagNationLoader);
  fields.Required("tabWorld", tabWorld);
  fields.Required("tabNation", tabNation);
  Offer("OnClickBtnWorldScore", &UIRankingPvp1vs1::OnClickBtnWorldScore);
  Offer("OnClickBtnRegionScore", &UIRankingPvp1vs1::OnClickBtnRegionScore);
  Offer("OnClickDisplayRewards", &UIRankingPvp1vs1::OnClickDisplayRewards);
  Offer("OnClickDisplayTimeRemain", &UIRankingPvp1vs1::OnClickDisplayTimeRemain);
  Offer("OnClickPlay", &UIRankingPvp1vs1::OnClickPlay);
  Offer("OnClickLoginFB", &UIRankingPvp1vs1::OnClickLoginFB);
}

void UIRankingPvp1vs1::OnCreate() {
  EventManager::Instance().AddListener<EventAvatarFB>(ThisLife(), [this](const EventAvatarFB&) { Ask(currentTab); });
  EventManager::Instance().AddListener<EventLoginFBSuccess>(ThisLife(), [](const EventLoginFBSuccess&) {});
}

void UIRankingPvp1vs1::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (!isShown) isActiveTime = false;
}

void UIRankingPvp1vs1::Init() {
  infoRankingWS.reset();
  infoRankingNation.reset();
  infoCurrentRankingWS.reset();
  isActiveTime = false;
  myRanking->Init(flagsCache);
  myRanking->SetActive(false);
  objTimeRemain->SetActive(false);
  currentPopup = Popup::None;
  currentTab = Tab::World_Score;
  urlFlag = Context::CurrentUserProfile().CountryCode;
  if (urlFlag.empty()) urlFlag = FlagLoader::kUnknownCountry;
  flagNationLoader->Init(flagsCache);
  flagNationLoader->LoadFlag(urlFlag);
  ShowOnly(tabWorld, 0);
  ShowOnly(tabNation, 1);
  GetWorldScore();
  isShowMaintain = false;
  CloseSeasonPopups();
  if (popupInfoRewardsRanking && popupInfoRewardsRanking->IsShow()) popupInfoRewardsRanking->Show(false, false);
}

void UIRankingPvp1vs1::Ask(Tab tab) {
  objWaiting->SetActive(true);
  net::LeaderBoardRequest request;
  request.LeaderBoardName = kBoardName;
  request.StartPosition = 0;
  request.Country = tab == Tab::Nation_Score;
  request.LastVersion = PlayerDataManager::GetLastVersionPvp1vs1();
  request.LastVersionClaim = PlayerDataManager::GetLastVersionClaimPvp1vs1();
  const int claim = request.LastVersionClaim;
  ZentorIO::Instance().SendMessageG(request, [self = Ref(this), tab, claim](const net::MessageResponse& reply) {
    if (self) self->OnGetRankingWSSuccess(reply.Body.text, tab, claim);
  });
}

void UIRankingPvp1vs1::SwitchTo(Tab tab) {
  if (tab == currentTab) return;
  currentTab = tab;
  ShowOnly(tabWorld, tab == Tab::World_Score ? 0 : 1);
  ShowOnly(tabNation, tab == Tab::Nation_Score ? 0 : 1);
  Ask(tab);
}

void UIRankingPvp1vs1::OnGetRankingWSSuccess(const std::string& body, Tab asked, int claimAtRequest) {
  objWaiting->SetActive(false);
  myRanking->SetActive(true);
  auto info = ReadPvpBoard(body);
  if (!info) return;
  infoCurrentRankingWS = info;
  std::vector<DataLevelWS> levels;
  for (const auto& round : info->Level) levels.push_back({round.Level, round.Bonus});
  RunningProfile().SetUpLevelWS(levels);
  const net::DataRankingWorldScore& own = *info->YourData;
  myRanking->SetData(own, -1, true);
  flagNationLoader->LoadFlag(own.Country);
  PlayerDataManager::SavePvpPoint(own.Score);
  if (!own.AvatarUrl.empty()) PlayerDataManager::SetAvaFbLink(own.AvatarUrl);
  if (!own.Country.empty()) PlayerDataManager::SetContryCode(own.Country);
  // Filed under the tab that asked, whichever is current now.
  BoardOf(asked) = info;
  if (asked == currentTab) List(asked);
  if (currentPopup == Popup::Display_Time_Remain) {
    currentPopup = Popup::None;
    OpenSeasonPopup(info->Version, static_cast<double>(info->Maintain ? info->MaintainTime + 2 : info->TimeRemain + 1),
                    info->Maintain);
  } else if (currentPopup == Popup::Display_Reward) {
    OnClickDisplayRewards();
  }
  ReceiveLastSeasonRewards(*info, claimAtRequest);
  CheckMaintainSeason(*info);
  CheckNewSeason(*info);
}

void UIRankingPvp1vs1::List(Tab tab) {
  const auto& board = BoardOf(tab);
  _data.clear();
  if (board) {
    _data = board->Data;
    if (board->YourData) myRanking->SetData(*board->YourData, -1, true);
  }
  for (const auto& kept : cells) kept->SetActive(false);
  for (int index = 0; index < GetNumberOfCells(); ++index) GetCellView(index, index)->SetActive(true);
}

ElementRankingPvp* UIRankingPvp1vs1::GetCellView(int index, int cellIndex) {
  if (cellIndex >= static_cast<int>(cells.size())) cells.emplace_back(cell.Instantiate<ElementRankingPvp>(content));
  ElementRankingPvp& row = *cells[cellIndex];
  row.Init(flagsCache);
  const auto& board = BoardOf(currentTab);
  const bool isMine = board && board->YourData && _data[index].ZentorId == board->YourData->ZentorId;
  row.SetData(_data[index], cellIndex, isMine);
  if (auto* rect = row.Get<RectTransform>()) rect->SetHeight(GetCellViewSize(index));
  return &row;
}

void UIRankingPvp1vs1::ReceiveLastSeasonRewards(const net::InfoRankingPvp1vs1& info, int claimAtRequest) {
  // Two replies in flight both carry the reward: only the first, while the claim is still as it was asked, gives it.
  if (info.LastSeasonRewards && info.LastSeasonRewards->lastRank > 0 &&
      PlayerDataManager::GetLastVersionClaimPvp1vs1() == claimAtRequest) {
    const int season = PlayerDataManager::GetLastVersionPvp1vs1();
    PlayerDataManager::SetLastVersionClaimPvp1vs1(season);
    Lobby().OpenPopupGiftRankingWS(GiftsOf(info.LastSeasonRewards->Gifts), info.LastSeasonRewards->lastRank, season,
                                   kPlacement, kSeasonRewardColumns);
  }
  if (info.LastRank > kLastRankNotice) OpenPopupNotiLastRankSeasonWS(static_cast<int>(info.LastRank));
}

void UIRankingPvp1vs1::CheckMaintainSeason(const net::InfoRankingPvp1vs1& info) {
  if (info.Maintain) {
    objTimeRemain->SetActive(false);
    objMaintain->SetActive(true);
    _timeReset = static_cast<float>(info.MaintainTime + 2);
    if (!isShowMaintain) {
      OnClickDisplayTimeRemain();
      isShowMaintain = true;
    }
  } else {
    txtTimeRemain->SetText(SeasonTimeText(static_cast<double>(info.TimeRemain)));
    objTimeRemain->SetActive(true);
    objMaintain->SetActive(false);
    _timeReset = static_cast<float>(info.TimeRemain + 1);
  }
  isActiveTime = true;
}

// A new season takes the rank rewards back: each band pays again once reached in it.
void UIRankingPvp1vs1::CheckNewSeason(const net::InfoRankingPvp1vs1& info) {
  if (info.Version < 1 || info.Version == PlayerDataManager::GetLastVersionPvp1vs1()) return;
  PlayerDataManager::SetCurrentRankEloPvp(0);
  const int bands = static_cast<int>(Tables().configRankPvp.listConfigRanksPvp.size());
  for (int band = 0; band < bands; ++band) PlayerDataManager::SetClaimedRewardEloRank(band, false);
  PlayerDataManager::SetLastVersionPvp1vs1(info.Version);
}

void UIRankingPvp1vs1::UpdateTimeRemain() {
  if (!isActiveTime) return;
  _time += Time::RealDelta();
  if (_time >= 1) {
    _timeReset -= _time;
    _time = 0;
    if (!(infoCurrentRankingWS && infoCurrentRankingWS->Maintain)) txtTimeRemain->SetText(SeasonTimeText(_timeReset));
  }
  if (_timeReset <= 0) {
    _timeReset = 0;
    isActiveTime = false;
    Init();
  }
}

void UIRankingPvp1vs1::OnClickDisplayRewards() {
  const auto& board = BoardOf(currentTab);
  if (!board) {
    currentPopup = Popup::Display_Reward;
    return Ask(currentTab);
  }
  OpenRewardsPopup(*board);
  currentPopup = Popup::None;
}

void UIRankingPvp1vs1::OpenRewardsPopup(const net::InfoRankingPvp1vs1& info) {
  GameManager::Instance()->GetInstanceAsync<PopupInfoRewadsEndSeasonPvp>(
      popupInfoRewardsRanking,
      [self = Ref(this), info](PopupInfoRewadsEndSeasonPvp* popup) {
        if (self) self->popupInfoRewardsRanking = popup;
        popup->Show(true, false);
        popup->Init(info);
      },
      kRewardsPopup, Lobby().popupTranform2.Get());
}

void UIRankingPvp1vs1::OnClickDisplayTimeRemain() {
  if (!BoardOf(currentTab)) {
    currentPopup = Popup::Display_Time_Remain;
    return Ask(currentTab);
  }
  OpenSeasonPopup(infoCurrentRankingWS->Version, _timeReset, infoCurrentRankingWS->Maintain);
  currentPopup = Popup::None;
}

void UIRankingPvp1vs1::OnClickPlay() {
  const auto& last = infoCurrentRankingWS;
  if (!last || !last->Maintain) return PVPControler::Instance()->ShowLobbyFromMainMenu();
  const auto& world = infoRankingWS ? infoRankingWS : last;
  OpenSeasonPopup(world->Version, static_cast<double>(world->MaintainTime), true);
}

void UIRankingPvp1vs1::OnClickLoginFB() { ConnectSocialAccount(); }

PYRE_BEHAVIOUR(UIRankingPvp1vs1);

void OpenUiRankingPvp1vs1() {
  auto& kept = Service<RankingPvpKept>().screen;
  GameManager::Instance()->GetInstanceAsync<UIRankingPvp1vs1>(
      kept,
      [&kept](UIRankingPvp1vs1* screen) {
        kept = screen;
        screen->Init();
        screen->Show(true, true);
      },
      PathPrefabs::POPUP_UI_RANKING_PVP, Lobby().bodyTranform.Get());
}

}  // namespace pyre
