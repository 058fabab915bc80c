/*
 * Builds the result screens' records from the room's seat table, for two seats or four. In the
 * four-seat record a seat's place in the standings picks both its slot and its payout.
 */
#include "pvp/match/MatchResults.h"

#include <cmath>

namespace pyre {
namespace {

// What a standing wins of the stake, as a share of it.
constexpr float kFirstShare = 1.5f;
constexpr float kSecondShare = 0.5f;

/// Halves go to the even neighbour, as the stake's payouts always have.
int RoundedShare(int n, float share) { return static_cast<int>(std::nearbyint(static_cast<float>(n) * share)); }

// A knocked-out or disconnected seat carries a marker in place of a score, so it must be tested
// before paying.
bool IsOut(int score) { return score == PlayerInfo::FAIL_SCORE || score == PvP_PlayerManager::DISCONNECTED_SCORE; }

}  // namespace

PVPResult1vs1Data PVPResult1vs1Data::Of(const PvP_PlayerManager& seats) {
  PVPResult1vs1Data result;
  result.playerInfo = seats.GetPlayerInfo(0);
  result.opponentInfo = seats.GetPlayerInfo(1);
  result.playerScore = result.playerInfo.score;
  result.opponentScore = result.opponentInfo.score;
  result.playerLuckyScore = result.playerInfo.luckyScore;
  result.opponentLuckeyScore = result.opponentInfo.luckyScore;
  // 40 to 40 with lucky scores 7 and 5 is a win; equal lucky scores count as a loss.
  result.isPlayerWin =
      result.playerScore > result.opponentScore ||
      (result.playerScore == result.opponentScore && result.playerLuckyScore > result.opponentLuckeyScore);
  return result;
}

PVPResult1vs3Data PVPResult1vs3Data::Of(PvP_PlayerManager& seats, TypeMoney money, int n) {
  PVPResult1vs3Data result;
  // Must come first, because the loop reads the `order` it sets.
  seats.calculateOrder();
  for (int seat = 0; seat < seats.SIZE() && seat < static_cast<int>(result.items.size()); ++seat) {
    const PlayerInfo& info = seats.GetPlayerInfo(seat);
    const int standing = std::clamp(info.order, 0, static_cast<int>(result.items.size()) - 1);
    PVPResult1vs3ItemData& item = result.items[standing];
    item.playerInfo = info;
    item.score = info.score;
    item.luckyScore = info.luckyScore;
    item.isMe = seat == 0;
    item.typeMoney = money;
    // With a stake of 5, first place gets 8 (7.5 rounded), second gets 2 (2.5 rounded), and third,
    // fourth or an out seat gets -5.
    if (IsOut(info.score) || standing > 1) {
      item.money = -n;
    } else {
      item.medal = standing == 0 ? 1 : 0;
      item.money = RoundedShare(n, standing == 0 ? kFirstShare : kSecondShare);
    }
  }
  return result;
}

}  // namespace pyre
