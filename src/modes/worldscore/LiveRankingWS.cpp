/*
 * Fills a four-row board from the backend's reply and moves the player's row up it as the battle
 * score grows. SetInfoRanking hands the entries to the rows, finds the player's own row and gives
 * each row its place; UpdateRanking then takes the run's total so far and lets SwapRanking
 * exchange places and ranks. Places live in each row's index, and Relayout copies them to the
 * scene.
 */
#include "modes/worldscore/LiveRankingWS.h"

#include "engine/data/Localization.h"
#include "foundation/save/PlayerDataManager.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "online/services/Context.h"

namespace pyre {
namespace {

constexpr int kShownRanks = 10000;
constexpr int kUnranked = -1;

/// The name the player chose, or else the one the backend knows them by.
std::string OwnName() {
  std::string name = PlayerDataManager::GetUserName();
  return name.empty() ? Context::CurrentUserProfile().DisplayName : name;
}

}  // namespace

// 9999 still shows in full, while 10000 already reads "10K+".
std::string RankText(int rank) { return rank < kShownRanks ? std::to_string(rank) : "10K+"; }

void ElementRankingIngameWS::Bind(Fields& fields) {
  rec = Get<RectTransform>();
  fields.Required("txtRank", txtRank);
  fields.Required("txtScore", txtScore);
  fields.Required("txtName", txtName);
}

void ElementRankingIngameWS::InitInfo(const net::DataRankingWorldScore& entry) {
  score = entry.Score;
  UpdateRank(static_cast<int>(entry.Rank));
  txtName->SetText(entry.DisplayName);
  UpdateScore(0);
}

void ElementRankingIngameWS::ShowNameOr(const std::string& stand) {
  if (txtName->GetText().empty()) txtName->SetText(stand);
}

void ElementRankingIngameWS::UpdateRank(int shown) {
  rank = shown;
  txtRank->SetText(RankText(rank));
}

// The received score stays unchanged, so scoreBonus has to be the run's whole total and not the
// last gain.
void ElementRankingIngameWS::UpdateScore(int scoreBonus) { txtScore->SetText(score + scoreBonus); }

PYRE_BEHAVIOUR(ElementRankingIngameWS);

void LiveRankingWS::Bind(Fields& fields, std::string_view key) {
  std::vector<Ref<ElementRankingIngameWS>> rows;
  fields.Required(key, rows);
  if (rows.size() != kRows) throw GameError(std::string(key) + " needs " + std::to_string(kRows) + " rows");
  std::copy(rows.begin(), rows.end(), ranking.begin());
}

// The reply needs at least four entries, even for an unranked player, who uses only the first
// three.
bool LiveRankingWS::SetInfoRanking(const std::optional<net::InfoRankingIngameWS>& reply) {
  isActiveRanking = false;
  if (!reply || reply->Data.size() < kRows) return false;
  isActiveRanking = true;
  const auto& rows = reply->Data;
  const int own = static_cast<int>(ShownRank(reply->YourData ? reply->YourData->Rank : kUnranked));
  indexMe = kRows - 1;
  if (own == kUnranked) {
    net::DataRankingWorldScore unranked;
    unranked.Score = 0;
    // An unranked player is shown right behind the third entry: if that one has rank 50, the
    // player's row reads 51.
    unranked.Rank = rows[kRows - 2].Rank + 1;
    unranked.DisplayName = OwnName();
    for (int row = 0; row < kRows - 1; ++row) ranking[row]->InitInfo(rows[row]);
    ranking[kRows - 1]->InitInfo(unranked);
  } else {
    // Among the first three the player's row takes its place at once; below them it is the fourth.
    if (own <= kRows - 1) {
      indexMe = own - 1;
      // Moves the player's template row to the slot whose entry is theirs. With own = 2, slots 1
      // and 3 trade rows, and entry 1 then fills the player's row.
      std::swap(ranking[indexMe], ranking[kRows - 1]);
    }
    for (int row = 0; row < kRows; ++row) ranking[row]->InitInfo(rows[row]);
  }
  for (int row = 0; row < kRows; ++row) ranking[row]->index = row;
  Me().ShowNameOr(Localize("lb_you"));
  Relayout();
  return true;
}

void LiveRankingWS::UpdateRanking(int score) {
  ElementRankingIngameWS& me = Me();
  me.UpdateScore(score);
  if (!isActiveRanking || indexMe < 1) return;
  // Finds the highest row that is beaten, so several can be passed in one step. With 500, 300 and
  // 200 above a received 100, a total of 250 makes 350 and takes row 1. A tie passes nobody.
  for (int row = 0; row < me.index; ++row) {
    if (ranking[row]->score < me.score + score) return SwapRanking(row);
  }
}

void LiveRankingWS::SwapRanking(int rowIndex) {
  ElementRankingIngameWS& me = Me();
  const int old = me.index;
  ElementRankingIngameWS& passed = *ranking[rowIndex];
  const int place = passed.index;
  me.UpdateRank(passed.rank);
  // The array keeps its order and only index changes. Rows above the player still have index equal
  // to their slot, which is what the search in UpdateRanking relies on. A climb from place 3 to 1
  // pushes rows 1 and 2 down to 2 and 3, each one rank lower.
  for (int row = rowIndex; row < old; ++row) {
    ElementRankingIngameWS& below = *ranking[row];
    below.UpdateRank(below.rank + 1);
    ++below.index;
  }
  me.index = place;
  Relayout();
}

// Top to bottom, each row goes to its place; the rows are the board's only children.
void LiveRankingWS::Relayout() const {
  for (int place = 0; place < kRows; ++place) {
    for (const auto& row : ranking) {
      if (row->index == place) row->GetNode()->SetSiblingIndex(place);
    }
  }
}

}  // namespace pyre
