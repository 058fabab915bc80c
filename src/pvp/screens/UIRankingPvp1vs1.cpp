/*
 * Supplies the PvP parts of a season board whose general flow lives in SeasonBoard. A reply is
 * parsed by ReadPvpBoard, and the overrides then store the player's row, start the countdown,
 * reset rank rewards when the season's version changes and hand out last season's gifts. The
 * screen is kept in a service, which lets OpenUiRankingPvp1vs1 reuse it and LastPvpBoard read its
 * latest world board from outside.
 */
#include "pvp/screens/UIRankingPvp1vs1.h"

#include "battle/screens/ElementGift.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "modes/worldscore/SeasonPopups.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"
#include "pvp/PvpTracking.h"
#include "pvp/lobby/PVPControler.h"

namespace pyre {
namespace {

constexpr std::string_view kBoardName = "PVP";
constexpr const char* kPlacement = "pvp_mode";
constexpr int kSeasonRewardColumns = 5;
constexpr const char* kRewardsPopup = "Pvp/PopupInfoRewadsEndSeasonPvp";
// Below this rank last season earns only the notice of where the player ended.
constexpr int kLastRankNotice = 500;

struct RankingPvpKept {
  Ref<UIRankingPvp1vs1> screen;
};

// Keeps the order of the reply. RewardId is cast straight to TypeGift, so the backend's ids and
// that enum must agree in value.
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
    board->YourData = UnrankedOwnRow();
    board->YourData->Score = PlayerDataManager::GetPvpPoint();
  }
  return board;
}

// -- rows and tiers

void ElementRankingPvp::GeProfile() {
  net::GetOtherPlayerPvpInfoDataRequest request;
  request.id = id;
  // The reply arrives later, when the row may already be gone, so the callback tests its handle
  // before touching the row.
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
    // With five cells, a tier of three gifts fills cells 0 to 2 and hides 3 and 4, while a tier of
    // seven shows its first five. Hiding matters on reuse too, since a cell would otherwise keep
    // the gift of an earlier call.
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
    // Tiers and rows are matched by index, so the reply's order is the order on screen. Tiers
    // beyond the last row are not shown.
    const bool isFilled = i < info.Rewards.size();
    listElementRewards[i]->SetActive(isFilled);
    if (isFilled) listElementRewards[i]->SetLayout(info.Rewards[i]);
  }
}

PYRE_BEHAVIOUR(PopupInfoRewadsEndSeasonPvp);

// -- the screen

UIRankingPvp1vs1::UIRankingPvp1vs1()
    : SeasonBoard({.boardName = kBoardName,
                   .claims = {&PlayerDataManager::GetLastVersionPvp1vs1, &PlayerDataManager::GetLastVersionClaimPvp1vs1,
                              &PlayerDataManager::SetLastVersionClaimPvp1vs1},
                   .timePanel = "objTimeRemain",
                   .maintainPanel = "objMaintain",
                   .timeText = "txtTimeRemain",
                   .lastRankNotice = kLastRankNotice}) {}

void UIRankingPvp1vs1::OnCreate() {
  SeasonBoard::OnCreate();
  EventManager::Instance().AddListener<EventLoginFBSuccess>(ThisLife(), [](const EventLoginFBSuccess&) {});
}

void UIRankingPvp1vs1::OnOpened() {
  // The rewards popup is a separate canvas that can still be up from an earlier visit, so opening
  // the board closes it.
  if (popupInfoRewardsRanking && popupInfoRewardsRanking->IsShow()) popupInfoRewardsRanking->Show(false, false);
}

// The own row is the backend's word on the rating, and on the picture and country it shows.
void UIRankingPvp1vs1::OnOwnRow(const net::DataRankingWorldScore& own) {
  // The score is stored whatever its value, zero included. Picture and country are stored only
  // when the row carries them, so a blank field does not erase what the device has.
  PlayerDataManager::SavePvpPoint(own.Score);
  if (!own.AvatarUrl.empty()) PlayerDataManager::SetAvaFbLink(own.AvatarUrl);
  if (!own.Country.empty()) PlayerDataManager::SetContryCode(own.Country);
}

// Expects a board that holds last season's rewards, as they are read here without a test. The
// season number is passed on to the popup as given.
void UIRankingPvp1vs1::GiveLastSeason(const net::InfoRankingPvp1vs1& info, int season) {
  Lobby().OpenPopupGiftRankingWS(GiftsOf(info.LastSeasonRewards->Gifts), info.LastSeasonRewards->lastRank, season,
                                 kPlacement, kSeasonRewardColumns);
}

// A new season takes the rank rewards back: each band pays again once reached in it.
void UIRankingPvp1vs1::OnSeason(const net::InfoRankingPvp1vs1& info) {
  // The arena's panel counts the season down from what the backend said last.
  if (!info.Maintain) SessionManager::StartCount(static_cast<int>(info.TimeRemain));
  // The countdown above restarts on each reply outside maintenance, but the reset below runs once
  // per version. With 3 stored, a reply of version 3 stops here, while version 4 clears the rank
  // and every band's claim and then stores 4. A version below 1 never counts as a season.
  if (info.Version < 1 || info.Version == PlayerDataManager::GetLastVersionPvp1vs1()) return;
  PlayerDataManager::SetCurrentRankEloPvp(0);
  const int bands = static_cast<int>(Tables().configRankPvp.listConfigRanksPvp.size());
  for (int band = 0; band < bands; ++band) PlayerDataManager::SetClaimedRewardEloRank(band, false);
  // Stored last, so a reset that was cut short is repeated at the next reply. Repeating it is
  // harmless, as it writes the same values.
  PlayerDataManager::SetLastVersionPvp1vs1(info.Version);
}

void UIRankingPvp1vs1::OpenRewards(const net::InfoRankingPvp1vs1& info) {
  // The popup may be delivered after this call has returned, so the lambda holds its own copy of
  // the board. If the screen has gone by then, the popup still opens but is not remembered.
  GameManager::Instance()->GetInstanceAsync<PopupInfoRewadsEndSeasonPvp>(
      popupInfoRewardsRanking,
      [self = Ref(this), info](PopupInfoRewadsEndSeasonPvp* popup) {
        if (self) self->popupInfoRewardsRanking = popup;
        popup->Show(true, false);
        popup->Init(info);
      },
      kRewardsPopup, Lobby().popupTranform2.Get());
}

void UIRankingPvp1vs1::OnClickPlay() {
  const auto& last = infoCurrentRankingWS;
  // With no reply yet, or one that reports no maintenance, play goes straight to the lobby.
  // Otherwise the season popup opens instead.
  if (!last || !last->Maintain) return PVPControler::Instance()->ShowLobbyFromMainMenu();
  // The world board is preferred, and the board last received stands in while there is none. That
  // fallback holds a value, because the test above has already returned when it was empty.
  const auto& world = infoRankingWS ? infoRankingWS : last;
  OpenSeasonPopup(world->Version, static_cast<double>(world->MaintainTime), true);
}

PYRE_BEHAVIOUR(UIRankingPvp1vs1);

void OpenUiRankingPvp1vs1() {
  // A reference to the service's own field, not a copy. The callback below writes through it after
  // this function may have returned, which a local variable would not allow.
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

// The pointer leads into the screen's own stored reply, so read it at once and do not keep it: a
// newer reply or the end of the screen can invalidate it. Callers must handle null.
const net::InfoRankingPvp1vs1* LastPvpBoard() {
  const auto& screen = Service<RankingPvpKept>().screen;
  return screen && screen->infoRankingWS ? &*screen->infoRankingWS : nullptr;
}

}  // namespace pyre
