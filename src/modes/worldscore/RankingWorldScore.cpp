/*
 * Gives the shared season board its world-score side: how a reply is read, what last season's
 * reward hands out, what a new season resets and what the play button does. The request, the rows
 * and the countdown run in SeasonBoard, which calls the overrides here as a reply is worked
 * through. The free functions open the one kept screen or make it ask again.
 */
#include "modes/worldscore/RankingWorldScore.h"

#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyModeHooks.h"
#include "modes/worldscore/SeasonPopups.h"
#include "net/messages/Catalogue.h"

namespace pyre {
namespace {

constexpr std::string_view kBoardName = "WorldScore";
constexpr const char* kPlacement = "Last_Season_Rewards_WS";
constexpr int kRewardColumns = 5;
constexpr int kLastRankNotice = 20;
constexpr std::size_t kRoundLevels = 3;

struct RankingKept {
  Ref<UiRankingWorldScore> screen;
};

}  // namespace

std::optional<net::InfoRankingWS> ReadBoard(const std::string& body) {
  auto board = net::ReadAs<net::InfoRankingWS>(body);
  if (!board) return std::nullopt;
  // SeasonBoard reads YourData without a test when a reply arrives, so a board that leaves here
  // must have that row.
  if (!board->YourData) board->YourData = UnrankedOwnRow();
  return board;
}

// The claim accessors are the saved last season seen, the saved last season claimed, and the
// setter for the latter.
UiRankingWorldScore::UiRankingWorldScore()
    : SeasonBoard({.boardName = kBoardName,
                   .claims = {&PlayerDataManager::GetLastVersionWS, &PlayerDataManager::GetLastVersionClaimWS,
                              &PlayerDataManager::SetLastVersionClaimWS},
                   .timePanel = "panelTime",
                   .maintainPanel = "panelMaintain",
                   .timeText = "txtTime",
                   .lastRankNotice = kLastRankNotice}) {}

// Expects LastSeasonRewards to be present; ReceiveLastSeasonRewards has tested that and already
// noted the claim.
void UiRankingWorldScore::GiveLastSeason(const net::InfoRankingWS& info, int season) {
  GiftList gifts;
  gifts.push_back({static_cast<TypeGift>(info.LastSeasonRewards->RewardId), info.LastSeasonRewards->Amount});
  Lobby().OpenPopupGiftRankingWS(gifts, info.LastSeasonRewards->lastRank, season, kPlacement, kRewardColumns);
}

// A new season starts the day's plays again.
void UiRankingWorldScore::OnSeason(const net::InfoRankingWS& info) {
  // Runs last for a reply, because the reward is claimed for the season still stored. With 7
  // stored and 8 arriving, the claim is noted for 7 and only then does 8 replace it. Versions
  // below 1 change nothing.
  if (PlayerDataManager::GetLastVersionWS() == info.Version || info.Version < 1) return;
  PlayerDataManager::SetCountPlayWS(0);
  PlayerDataManager::SetLastVersionWS(info.Version);
}

void UiRankingWorldScore::OpenRewards(const net::InfoRankingWS& info) { OpenRewardsPopup(info.Rewards); }

void UiRankingWorldScore::OnClickPlay() {
  // A run plays the season's three round levels, which only a board brings: until they are held, ask for one.
  if (RunningProfile().levelWS.size() < kRoundLevels) return GetWorldScore();
  // The board in infoRankingWS goes first and the latest reply fills in for it. During maintenance
  // the click shows the time left instead of the pre-start screen.
  const auto& held = infoRankingWS ? infoRankingWS : infoCurrentRankingWS;
  if (!held || !held->Maintain) return LobbyModes().OpenUIPrestartModeWS();
  OpenSeasonPopup(held->Version, static_cast<double>(held->MaintainTime), true);
}

PYRE_BEHAVIOUR(UiRankingWorldScore);

void OpenUiRankingWorldScore() {
  auto& kept = Service<RankingKept>().screen;
  GameManager::Instance()->GetInstanceAsync<UiRankingWorldScore>(
      kept,
      [&kept](UiRankingWorldScore* screen) {
        kept = screen;
        screen->Show(true, true);
        // Needed at each opening, also of a kept screen: hiding it stops the countdown, and Init
        // starts that again and asks for a fresh board.
        screen->Init();
      },
      PathPrefabs::POPUP_RANKING_WS, Lobby().bodyTranform.Get());
}

// Through the board, which also gives last season's reward should the reply carry it: the backend sends that once.
void RequestWorldScoreBoard() {
  if (const auto& kept = Service<RankingKept>().screen) return kept->GetWorldScore();
  // Opening asks for the board by itself through Init, so no second request is made here.
  OpenUiRankingWorldScore();
}

}  // namespace pyre
