/*
 * Drives a season's leaderboard for two kinds of reply: it asks for a tab's board, lists its rows
 * and counts down to the season's or the maintenance's end. Ask sends the request, and
 * OnGetRankingWSSuccess files the reply under its tab, refreshes rows and popups, settles last
 * season's reward and restarts the countdown. When that runs out, Init empties the board and
 * begins again. Rows are pooled, so each SetData has to overwrite what the row showed before.
 */
#include "modes/worldscore/SeasonBoard.h"

#include <utility>

#include "engine/core/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/SpriteRef.h"
#include "lobby/ScreenAids.h"
#include "lobby/profiles/ProfileScreens.h"
#include "modes/worldscore/SeasonPopups.h"
#include "net/messages/Catalogue.h"
#include "net/messages/PvpBoard.h"
#include "online/backend/ZentorIO.h"
#include "online/pictures/SpriteLoader.h"
#include "online/services/Context.h"
#include "online/social/FacebookController.h"

namespace pyre {
namespace {

constexpr std::string_view kDefaultAvatar = "icons/profile";
constexpr int kMedals = 3;
// The frames of the medal ranks are 0 to 2, and the one after them serves all other rows.
constexpr int kOtherFrame = 3;
constexpr int kDotRank = 20;
// Past the reply's count, so that the board asked for when it runs out is the one of the turned season.
constexpr std::int64_t kSeasonSlack = 1, kMaintainSlack = 2;

template <class Info>
double SecondsLeft(const Info& info) {
  // With 100 seconds left the count runs from 101 in a season and from 102 in maintenance.
  return static_cast<double>(info.Maintain ? info.MaintainTime + kMaintainSlack : info.TimeRemain + kSeasonSlack);
}

}  // namespace

// Folds every value that is no rank into -1: 0 and -5 both give -1, while 7 stays 7. Callers then
// have a single unranked value to test.
std::int64_t ShownRank(std::int64_t rank) { return rank == 0 || rank < -1 ? -1 : rank; }

net::DataRankingWorldScore UnrankedOwnRow() {
  net::DataRankingWorldScore unranked;
  // The player's id is filled in so that List's rows can still be compared with this one.
  unranked.ZentorId = Context::CurrentUserProfile().ZentorId;
  unranked.Rank = -1;
  unranked.DisplayName = PlayerDataManager::GetUserName();
  return unranked;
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
  // A pooled row comes through here each time it is filled, but its flag loader is to be set up
  // once.
  if (std::exchange(isInited, true)) return;
  flagLoader->Init(flagsCache);
}

void ElementRankingWorldScore::SetData(const net::DataRankingWorldScore& row, int cellIndex, bool isMyRank) {
  id = row.ZentorId;
  SetLayoutRank(row.Rank, isMyRank);
  SetLayoutAvatar(row);
  // Both have to match, the rank and the row's position in the list, so the same rank listed
  // elsewhere has no dot.
  objDot->SetActive(row.Rank == kDotRank && cellIndex == kDotRow);
  flagLoader->LoadFlag(row.Country);
  txtScore->SetText(std::to_string(row.Score));
  txtName->SetText(row.DisplayName);
}

void ElementRankingWorldScore::SetLayoutRank(std::int64_t rank, bool isMyRank) {
  rank = ShownRank(rank);
  const DataUILobby& art = Tables().dataUILobby;
  // Ranks 1 to 3 show a picture and no number, so rank 2 takes sprite 1. Rank 4 shows its number,
  // and an unranked row "--".
  const bool isMedal = rank >= 1 && rank <= kMedals;
  imgRank->GetNode()->SetActive(isMedal);
  if (isMedal) {
    SpriteOrFirst(art.listSprIconRankWS, static_cast<int>(rank) - 1).ShowOn(*imgRank);
    imgRank->SetNativeSize();
  }
  txtRank->SetText(isMedal ? "" : rank > 0 ? std::to_string(rank) : "--");
  // The player's own row shares the medal rows' background, whatever its rank.
  SpriteOrFirst(art.listBgRankingWS, isMedal || isMyRank ? 0 : 1).ShowOn(*imgBG);
  SpriteOrFirst(art.listSprIconBoundAvaterWS, isMedal ? static_cast<int>(rank) - 1 : kOtherFrame)
      .ShowOn(*imgBoundAvatar);
}

void ElementRankingWorldScore::SetLayoutAvatar(const net::DataRankingWorldScore& row) {
  // Noted even when it is empty: a picture still loading for the row's former player then no
  // longer matches and is dropped.
  avatarUrl = row.AvatarUrl;
  // The default picture stands in until the download ends, and replaces the one left from the
  // row's last use.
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
  // The popup takes the name and the picture from this row as it shows them now, and the rest from
  // the reply.
  OpenPopupProfileUserWS(*profile, txtName->GetText(), imgAvatar->GetSprite());
}

PYRE_BEHAVIOUR(ElementRankingWorldScore);

// -- the board

template <class Info>
void SeasonBoard<Info>::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("content", content);
  fields.Required("cell", cell);
  fields.Required("objWaiting", objWaiting);
  // The names of these three fields come from the setup, as the boards that share this code name
  // them differently.
  fields.Required(setup.timePanel, timePanel);
  fields.Required(setup.maintainPanel, maintainPanel);
  fields.Required(setup.timeText, timeText);
  fields.Required("myRanking", myRanking);
  fields.Required("flagNationLoader", flagNationLoader);
  fields.Required("tabWorld", tabWorld);
  fields.Required("tabNation", tabNation);
  Offer("OnClickBtnWorldScore", &SeasonBoard::OnClickBtnWorldScore);
  Offer("OnClickBtnRegionScore", &SeasonBoard::OnClickBtnRegionScore);
  Offer("OnClickDisplayRewards", &SeasonBoard::OnClickDisplayRewards);
  Offer("OnClickDisplayTimeRemain", &SeasonBoard::OnClickDisplayTimeRemain);
  Offer("OnClickPlay", &SeasonBoard::OnClickPlay);
  Offer("OnClickLoginFB", &SeasonBoard::OnClickLoginFB);
}

template <class Info>
void SeasonBoard<Info>::OnCreate() {
  // A changed avatar shows up in the board's rows, so the current tab is asked for again.
  EventManager::Instance().AddListener<EventAvatarFB>(ThisLife(), [this](const EventAvatarFB&) { Ask(currentTab); });
}

template <class Info>
void SeasonBoard<Info>::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShown) return;
  // Hiding ends the countdown and its frame timer; only another Init brings them back.
  isActiveTime = false;
  disposable.Dispose();
}

// Serves both an opening and the end of a countdown. The boards held are dropped first, so that
// nothing of a past season is listed or offered as its rewards.
template <class Info>
void SeasonBoard<Info>::Init() {
  infoRankingWS.reset();
  infoRankingNation.reset();
  infoCurrentRankingWS.reset();
  isActiveTime = false;
  myRanking->Init(flagsCache);
  myRanking->SetActive(false);
  timePanel->SetActive(false);
  currentPopup = Popup::None;
  currentTab = Tab::World_Score;
  urlFlag = Context::CurrentUserProfile().CountryCode;
  if (urlFlag.empty()) urlFlag = FlagLoader::kUnknownCountry;
  flagNationLoader->Init(flagsCache);
  flagNationLoader->LoadFlag(urlFlag);
  ShowOnly(tabWorld, 0);
  ShowOnly(tabNation, 1);
  GetWorldScore();
  // Lets the maintenance popup open by itself once more after each Init.
  isShowMaintain = false;
  // The earlier timer is ended before a new one starts, as two of them would count the time down
  // twice as fast.
  disposable.Dispose();
  disposable = Timers::EveryFrame(this, [this] { UpdateTimeRemain(); });
  CloseSeasonPopups();
  OnOpened();
}

template <class Info>
void SeasonBoard<Info>::Ask(Tab tab) {
  objWaiting->SetActive(true);
  net::LeaderBoardRequest request;
  request.LeaderBoardName = setup.boardName;
  request.StartPosition = 0;
  request.Country = tab == Tab::Nation_Score;
  request.LastVersion = setup.claims.lastVersion();
  request.LastVersionClaim = setup.claims.lastVersionClaim();
  // Remembers the claim as it was sent, so that the reply can tell whether the reward has been
  // given in the meantime.
  const int claim = request.LastVersionClaim;
  ZentorIO::Instance().SendMessageG(request, [self = Ref(this), tab, claim](const net::MessageResponse& reply) {
    if (self) self->OnGetRankingWSSuccess(reply.Body.text, tab, claim);
  });
}

template <class Info>
void SeasonBoard<Info>::SwitchTo(Tab tab) {
  // A click on the open tab sends nothing. Any other switch asks again, even if that tab's board
  // is already held.
  if (tab == currentTab) return;
  currentTab = tab;
  ShowOnly(tabWorld, tab == Tab::World_Score ? 0 : 1);
  ShowOnly(tabNation, tab == Tab::Nation_Score ? 0 : 1);
  Ask(tab);
}

template <class Info>
void SeasonBoard<Info>::OnGetRankingWSSuccess(const std::string& body, Tab asked, int claimAtRequest) {
  objWaiting->SetActive(false);
  myRanking->SetActive(true);
  auto info = Read(body);
  // An unreadable reply leaves the held boards, the rows and the countdown as they were.
  if (!info) return;
  infoCurrentRankingWS = info;
  std::vector<DataLevelWS> levels;
  for (const auto& round : info->Level) levels.push_back({round.Level, round.Bonus});
  // Each readable reply, of either tab, brings the round levels that a run needs before it can
  // start.
  RunningProfile().SetUpLevelWS(levels);
  const net::DataRankingWorldScore& own = *info->YourData;
  myRanking->SetData(own, -1, true);
  flagNationLoader->LoadFlag(own.Country);
  OnOwnRow(own);
  // Filed under the tab that asked, whichever is current now.
  BoardOf(asked) = info;
  // The player may have switched tabs while waiting. A late reply is then kept but not listed over
  // the other tab's rows.
  if (asked == currentTab) List(asked);
  // A popup that was clicked before its board was there opens now. The time is taken from the
  // reply, since _timeReset is not set until CheckMaintainSeason below.
  if (currentPopup == Popup::Display_Time_Remain) {
    currentPopup = Popup::None;
    OpenSeasonPopup(info->Version, SecondsLeft(*info), info->Maintain);
  } else if (currentPopup == Popup::Display_Reward) {
    OnClickDisplayRewards();
  }
  ReceiveLastSeasonRewards(*info, claimAtRequest);
  CheckMaintainSeason(*info);
  OnSeason(*info);
}

template <class Info>
void SeasonBoard<Info>::List(Tab tab) {
  const auto& board = BoardOf(tab);
  _data.clear();
  if (board) {
    _data = board->Data;
    if (board->YourData) myRanking->SetData(*board->YourData, -1, true);
  }
  // Rows are hidden and kept: going from 50 entries to 20 leaves 30 hidden ones for the next
  // longer list.
  for (const auto& kept : cells) kept->SetActive(false);
  for (int index = 0; index < GetNumberOfCells(); ++index) GetCellView(index, index)->SetActive(true);
}

template <class Info>
ElementRankingWorldScore* SeasonBoard<Info>::GetCellView(int index, int cellIndex) {
  // Adds one row at most, so indices have to be asked for in rising order, as List does; only then
  // does the new row land at cellIndex.
  if (cellIndex >= static_cast<int>(cells.size()))
    cells.emplace_back(cell.Instantiate<ElementRankingWorldScore>(content));
  ElementRankingWorldScore& row = *cells[cellIndex];
  row.Init(flagsCache);
  const auto& board = BoardOf(currentTab);
  // The player is recognised by id, as names may repeat.
  const bool isMine = board && board->YourData && _data[index].ZentorId == board->YourData->ZentorId;
  row.SetData(_data[index], cellIndex, isMine);
  if (auto* rect = row.Get<RectTransform>()) rect->SetHeight(GetCellViewSize(index));
  return &row;
}

template <class Info>
void SeasonBoard<Info>::ReceiveLastSeasonRewards(const Info& info, int claimAtRequest) {
  // Two replies in flight both carry the reward: only the first, while the claim is still as it was asked, gives it.
  if (info.LastSeasonRewards && info.LastSeasonRewards->lastRank >= 1 &&
      setup.claims.lastVersionClaim() == claimAtRequest) {
    // The claim is noted before the gift opens. With claim 6 and season 7, the first reply moves
    // the claim to 7, and a second one that was asked with 6 no longer matches.
    const int season = setup.claims.lastVersion();
    setup.claims.setLastVersionClaim(season);
    GiveLastSeason(info, season);
  }
  // Independent of the reward: a last rank of 21 brings the notice, while 20 does not.
  if (info.LastRank > setup.lastRankNotice) OpenPopupNotiLastRankSeasonWS(static_cast<int>(info.LastRank));
}

template <class Info>
void SeasonBoard<Info>::CheckMaintainSeason(const Info& info) {
  timePanel->SetActive(!info.Maintain);
  maintainPanel->SetActive(info.Maintain);
  // Set before the popup below, which reads it. The count carries the slack, whereas the text
  // starts from the season's plain remaining time.
  _timeReset = static_cast<float>(SecondsLeft(info));
  if (!info.Maintain) {
    SetLayouTimeRemain(static_cast<double>(info.TimeRemain));
  } else if (!isShowMaintain) {
    OnClickDisplayTimeRemain();
    isShowMaintain = true;
  }
  isActiveTime = true;
}

template <class Info>
void SeasonBoard<Info>::UpdateTimeRemain() {
  if (!isActiveTime) return;
  _time += Time::RealDelta();
  if (_time >= 1) {
    _timeReset -= _time;
    _time = 0;
    // During maintenance the time goes on counting but the season's text is left alone, as its
    // panel is hidden.
    if (!(infoCurrentRankingWS && infoCurrentRankingWS->Maintain)) SetLayouTimeRemain(_timeReset);
  }
  if (_timeReset <= 0) {
    _timeReset = 0;
    // Switched off before Init asks again, so the countdown rests until a readable reply starts it
    // through CheckMaintainSeason.
    isActiveTime = false;
    Init();
  }
}

template <class Info>
void SeasonBoard<Info>::SetLayouTimeRemain(double seconds) {
  timeText->SetText(SeasonTimeText(seconds));
}

template <class Info>
void SeasonBoard<Info>::OnClickDisplayRewards() {
  const auto& board = BoardOf(currentTab);
  if (!board) {
    // Notes the wish and asks; the reply then calls this method again, this time with a board to
    // show.
    currentPopup = Popup::Display_Reward;
    return Ask(currentTab);
  }
  OpenRewards(*board);
  currentPopup = Popup::None;
}

template <class Info>
void SeasonBoard<Info>::OnClickDisplayTimeRemain() {
  if (!BoardOf(currentTab)) {
    currentPopup = Popup::Display_Time_Remain;
    return Ask(currentTab);
  }
  // The latest reply is present whenever a tab's board is: both are stored for the same reply and
  // dropped together in Init.
  OpenSeasonPopup(infoCurrentRankingWS->Version, _timeReset, infoCurrentRankingWS->Maintain);
  currentPopup = Popup::None;
}

template <class Info>
void SeasonBoard<Info>::OnClickLoginFB() {
  ConnectSocialAccount();
}

// The method bodies are in this source file, so each reply type has to be instantiated here; a
// board for a further type would not link without its own line.
template class SeasonBoard<net::InfoRankingWS>;
template class SeasonBoard<net::InfoRankingPvp1vs1>;

}  // namespace pyre
