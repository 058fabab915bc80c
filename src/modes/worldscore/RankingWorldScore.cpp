#include "modes/worldscore/RankingWorldScore.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Localization.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/SpriteRef.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyModeHooks.h"
#include "lobby/ScreenAids.h"
#include "lobby/profiles/ProfileScreens.h"
#include "modes/worldscore/SeasonPopups.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"
#include "online/pictures/SpriteLoader.h"
#include "online/services/Context.h"
#include "online/social/FacebookController.h"

namespace pyre {
namespace {

constexpr std::string_view kBoardName = "WorldScore";
constexpr std::string_view kDefaultAvatar = "icons/profile";
constexpr int kMedals = 3;
constexpr int kOtherFrame = 3;

struct RankingKept {
  Ref<UiRankingWorldScore> screen;
};

}  // namespace

std::int64_t ShownRank(std::int64_t rank) { return rank == 0 || rank < -1 ? -1 : rank; }

std::optional<net::InfoRankingWS> ReadBoard(const std::string& body) {
  auto board = net::ReadAs<net::InfoRankingWS>(body);
  if (!board) return std::nullopt;
  if (!board->YourData) {
    net::DataRankingWorldScore unranked;
    unranked.ZentorId = Context::CurrentUserProfile().ZentorId;
    unranked.Rank = -1;
    unranked.DisplayName = PlayerDataManager::GetUserName();
    board->YourData = unranked;
  }
  return board;
}

// -- a row

void ElementRankingWorldScore::Bind(Fields& fields) {
  fields.Required("imgRank", imgRank);
  fields.Required("imgBoundAvatar", imgBoundAvatar);
  fields.Required("imgAvatar", imgAvatar);
  fields.Required("imgBG", imgBG);
  fields.Required("txtRank", txtRank);
  fields.Required("txtScore", txtScore);
  fields.Required("txtName", txtName);
  fields.Required("flagLoader", flagLoader);
  fields.Required("objDot", objDot);
  Offer("OnClickBtnProfile", &ElementRankingWorldScore::OnClickBtnProfile);
}

void ElementRankingWorldScore::Init(FlagsCache& flagsCache) {
  if (std::exchange(isInited, true)) return;
  flagLoader->Init(flagsCache);
}

void ElementRankingWorldScore::SetData(const net::DataRankingWorldScore& row, int cellIndex, bool isMyRank) {
  id = row.ZentorId;
  SetLayoutRank(row.Rank, isMyRank);
  SetLayoutAvatar(row);
  objDot->SetActive(row.Rank == 20 && cellIndex == UiRankingWorldScore::kDotRow);
  flagLoader->LoadFlag(row.Country);
  txtScore->SetText(std::to_string(row.Score));
  txtName->SetText(row.DisplayName);
}

void ElementRankingWorldScore::SetLayoutRank(std::int64_t rank, bool isMyRank) {
  rank = ShownRank(rank);
  const DataUILobby& art = Tables().dataUILobby;
  const bool isMedal = rank >= 1 && rank <= kMedals;
  imgRank->GetNode()->SetActive(isMedal);
  if (isMedal) {
    SpriteOrFirst(art.listSprIconRankWS, static_cast<int>(rank) - 1).ShowOn(*imgRank);
    imgRank->SetNativeSize();
  }
  txtRank->SetText(isMedal ? "" : rank > 0 ? std::to_string(rank) : "--");
  SpriteOrFirst(art.listBgRankingWS, isMedal || isMyRank ? 0 : 1).ShowOn(*imgBG);
  SpriteOrFirst(art.listSprIconBoundAvaterWS, isMedal ? static_cast<int>(rank) - 1 : kOtherFrame)
      .ShowOn(*imgBoundAvatar);
}

void ElementRankingWorldScore::SetLayoutAvatar(const net::DataRankingWorldScore& row) {
  avatarUrl = row.AvatarUrl;
  imgAvatar->SetSprite(LoadSprite(kDefaultAvatar));
  if (row.AvatarUrl.empty()) return;
  SpriteLoader::GetSprite(row.AvatarUrl, [self = Ref(this), asked = row.AvatarUrl](const Sprite* sprite) {
    if (self && self->avatarUrl == asked) self->imgAvatar->SetSprite(sprite);
  });
}

void ElementRankingWorldScore::GeProfile() {
  net::GetOtherPlayerInfoDataRequest request;
  request.id = id;
  ZentorIO::Instance().SendMessageG(request, [self = Ref(this)](const net::MessageResponse& reply) {
    if (self) self->OnGetRankingWSSuccess(reply.Body.text);
  });
}

void ElementRankingWorldScore::OnGetRankingWSSuccess(const std::string& body) {
  const auto profile = net::ReadAs<net::InfoProfileWS>(body);
  if (!profile) return;
  OpenPopupProfileUserWS(*profile, txtName->GetText(), imgAvatar->GetSprite());
}

PYRE_BEHAVIOUR(ElementRankingWorldScore);

// -- the screen

void UiRankingWorldScore::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("content", content);
  fields.Required("cell", cell);
  fields.Required("objWaiting", objWaiting);
  fields.Required("panelTime", panelTime);
  fields.Required("panelMaintain", panelMaintain);
  fields.Required("txtTime", txtTime);
  fields.Required("myRanking", myRanking);
  fields.Required("flagNationLoader", flagNationLoader);
  fields.Required("tabWorld", tabWorld);
  fields.Required("tabNation", tabNation);
  Offer("OnClickBtnWorldScore", &UiRankingWorldScore::OnClickBtnWorldScore);
  Offer("OnClickBtnRegionScore", &UiRankingWorldScore::OnClickBtnRegionScore);
  Offer("OnClickDisplayRewards", &UiRankingWorldScore::OnClickDisplayRewards);
  Offer("OnClickDisplayTimeRemain", &UiRankingWorldScore::OnClickDisplayTimeRemain);
  Offer("OnClickPlay", &UiRankingWorldScore::OnClickPlay);
  Offer("OnClickLoginFB", &UiRankingWorldScore::OnClickLoginFB);
}

void UiRankingWorldScore::OnCreate() {
  EventManager::Instance().AddListener<EventAvatarFB>(ThisLife(), [this](const EventAvatarFB&) { Ask(currentTab); });
}

void UiRankingWorldScore::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (!isShown) isActiveTime = false;
}

void UiRankingWorldScore::Init() {
  infoRankingWS.reset();
  infoRankingNation.reset();
  infoCurrentRankingWS.reset();
  isActiveTime = false;
  myRanking->Init(flagsCache);
  myRanking->SetActive(false);
  panelTime->SetActive(false);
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
}

void UiRankingWorldScore::Ask(Tab tab) {
  objWaiting->SetActive(true);
  net::LeaderBoardRequest request;
  request.LeaderBoardName = kBoardName;
  request.StartPosition = 0;
  request.Country = tab == Tab::Nation_Score;
  request.LastVersion = PlayerDataManager::GetLastVersionWS();
  request.LastVersionClaim = PlayerDataManager::GetLastVersionClaimWS();
  const int claim = request.LastVersionClaim;
  ZentorIO::Instance().SendMessageG(request, [self = Ref(this), tab, claim](const net::MessageResponse& reply) {
    if (self) self->OnGetRankingWSSuccess(reply.Body.text, tab, claim);
  });
}

void UiRankingWorldScore::SwitchTo(Tab tab) {
  if (tab == currentTab) return;
  currentTab = tab;
  ShowOnly(tabWorld, tab == Tab::World_Score ? 0 : 1);
  ShowOnly(tabNation, tab == Tab::Nation_Score ? 0 : 1);
  Ask(tab);
}

void UiRankingWorldScore::OnGetRankingWSSuccess(const std::string& body, Tab asked, int claimAtRequest) {
  objWaiting->SetActive(false);
  myRanking->SetActive(true);
  auto info = ReadBoard(body);
  if (!info) return;
  infoCurrentRankingWS = info;
  std::vector<DataLevelWS> levels;
  for (const auto& round : info->Level) levels.push_back({round.Level, round.Bonus});
  RunningProfile().SetUpLevelWS(levels);
  myRanking->SetData(*info->YourData, -1, true);
  flagNationLoader->LoadFlag(info->YourData->Country);
  // Filed under the tab that asked, whichever is current now.
  BoardOf(asked) = info;
  if (asked == currentTab) List(asked);
  if (currentPopup == Popup::Display_Time_Remain) {
    currentPopup = Popup::None;
    OpenSeasonPopup(info->Version, info->Maintain ? info->MaintainTime + 2 : info->TimeRemain + 1, info->Maintain);
  } else if (currentPopup == Popup::Display_Reward) {
    OnClickDisplayRewards();
  }
  ReceiveLastSeasonRewrads(*info, claimAtRequest);
  CheckMaintainSeason(*info);
  if (PlayerDataManager::GetLastVersionWS() != info->Version && info->Version >= 1) {
    PlayerDataManager::SetCountPlayWS(0);
    PlayerDataManager::SetLastVersionWS(info->Version);
  }
}

void UiRankingWorldScore::List(Tab tab) {
  const auto& board = BoardOf(tab);
  _data.clear();
  if (!board) return ReloadList();
  _data = board->Data;
  if (board->YourData) myRanking->SetData(*board->YourData, -1, true);
  ReloadList();
}

void UiRankingWorldScore::ReloadList() {
  for (const auto& kept : cells) kept->SetActive(false);
  for (int index = 0; index < GetNumberOfCells(); ++index) GetCellView(index, index)->SetActive(true);
}

ElementRankingWorldScore* UiRankingWorldScore::GetCellView(int index, int cellIndex) {
  if (cellIndex >= static_cast<int>(cells.size()))
    cells.emplace_back(cell.Instantiate<ElementRankingWorldScore>(content));
  ElementRankingWorldScore& row = *cells[cellIndex];
  row.Init(flagsCache);
  const auto& board = BoardOf(currentTab);
  const bool isMine = board && board->YourData && _data[index].ZentorId == board->YourData->ZentorId;
  row.SetData(_data[index], cellIndex, isMine);
  if (auto* rect = row.Get<RectTransform>()) rect->SetHeight(GetCellViewSize(index));
  return &row;
}

void UiRankingWorldScore::ReceiveLastSeasonRewrads(const net::InfoRankingWS& info, int claimAtRequest) {
  // Two replies in flight both carry the reward: only the first, while the claim is still as it was asked, gives it.
  if (info.LastSeasonRewards && info.LastSeasonRewards->lastRank >= 1 &&
      PlayerDataManager::GetLastVersionClaimWS() == claimAtRequest) {
    const int season = PlayerDataManager::GetLastVersionWS();
    PlayerDataManager::SetLastVersionClaimWS(season);
    GiftList gifts;
    gifts.push_back({static_cast<TypeGift>(info.LastSeasonRewards->RewardId), info.LastSeasonRewards->Amount});
    Lobby().OpenPopupGiftRankingWS(gifts, info.LastSeasonRewards->lastRank, season, "Last_Season_Rewards_WS", 5);
  }
  if (info.LastRank > 20) OpenPopupNotiLastRankSeasonWS(static_cast<int>(info.LastRank));
}

void UiRankingWorldScore::CheckMaintainSeason(const net::InfoRankingWS& info) {
  if (info.Maintain) {
    panelTime->SetActive(false);
    panelMaintain->SetActive(true);
    _timeReset = static_cast<float>(info.MaintainTime + 2);
    if (!isShowMaintain) {
      OnClickDisplayTimeRemain();
      isShowMaintain = true;
    }
  } else {
    SetLayouTimeRemain(static_cast<double>(info.TimeRemain));
    panelTime->SetActive(true);
    panelMaintain->SetActive(false);
    _timeReset = static_cast<float>(info.TimeRemain + 1);
  }
  isActiveTime = true;
}

void UiRankingWorldScore::UpdateTimeRemain() {
  if (!isActiveTime) return;
  _time += Time::RealDelta();
  if (_time >= 1) {
    _timeReset -= _time;
    _time = 0;
    if (!(infoCurrentRankingWS && infoCurrentRankingWS->Maintain)) SetLayouTimeRemain(_timeReset);
  }
  if (_timeReset <= 0) {
    _timeReset = 0;
    isActiveTime = false;
    Init();
  }
}

void UiRankingWorldScore::SetLayouTimeRemain(double seconds) { txtTime->SetText(SeasonTimeText(seconds)); }

void UiRankingWorldScore::OnClickDisplayRewards() {
  const auto& board = BoardOf(currentTab);
  if (!board) {
    currentPopup = Popup::Display_Reward;
    return Ask(currentTab);
  }
  OpenRewardsPopup(board->Rewards);
  currentPopup = Popup::None;
}

void UiRankingWorldScore::OnClickDisplayTimeRemain() {
  if (!BoardOf(currentTab)) {
    currentPopup = Popup::Display_Time_Remain;
    return Ask(currentTab);
  }
  OpenSeasonPopup(infoCurrentRankingWS->Version, _timeReset, infoCurrentRankingWS->Maintain);
  currentPopup = Popup::None;
}

void UiRankingWorldScore::OnClickPlay() {
  // A run plays the season's three round levels, which only a board brings: until they are held, ask for one.
  if (RunningProfile().levelWS.size() < 3) return GetWorldScore();
  const auto& held = infoRankingWS ? infoRankingWS : infoCurrentRankingWS;
  if (!held || !held->Maintain) return LobbyModes().OpenUIPrestartModeWS();
  OpenSeasonPopup(held->Version, static_cast<double>(held->MaintainTime), true);
}

void UiRankingWorldScore::OnClickLoginFB() { ConnectSocialAccount(); }

void OpenUiRankingWorldScore() {
  auto& kept = Service<RankingKept>().screen;
  GameManager::Instance()->GetInstanceAsync<UiRankingWorldScore>(
      kept,
      [&kept](UiRankingWorldScore* screen) {
        kept = screen;
        screen->Show(true, true);
        screen->Init();
      },
      PathPrefabs::POPUP_RANKING_WS, Lobby().bodyTranform.Get());
}

PYRE_BEHAVIOUR(UiRankingWorldScore);

// Through the board, which also gives last season's reward should the reply carry it: the backend sends that once.
void RequestWorldScoreBoard() {
  if (const auto& kept = Service<RankingKept>().screen) return kept->GetWorldScore();
  OpenUiRankingWorldScore();
}

}  // namespace pyre
