#pragma once

#include <array>

#include "foundation/ids/GameIds.h"
#include "pvp/room/FakeRoomPlayer.h"
#include "pvp/room/PlayerInfo.h"

namespace pyre {

/// How a match ended for this player. A tie is settled by the lucky card, so a match ends as a win or a loss.
enum class TypeResultPvp : unsigned char { WIN, LOSE, MATCH_DRAW };

/// The rematch popup's three faces, as the match controller asks for them.
enum class TypeRematchPvP : unsigned char { WAITING_OTHER, OTHER_EXIT, OTHER_WANT_REMATCH };

/// One match's outcome for the result screen: both seats, their scores and the lucky scores that settled a tie.
struct PVPResult1vs1Data {
  int playerScore = 0;
  int playerLuckyScore = 0;
  int playerMedal = 0;
  int playerPvpPoint = 0;
  int playerMoney = 0;
  int opponentScore = 0;
  int opponentLuckeyScore = 0;
  int opponentMedal = 0;
  int opponentPvpPoint = 0;
  int opponentMoney = 0;
  PlayerInfo playerInfo{0};
  PlayerInfo opponentInfo{1};
  bool isPlayerWin = false;
  PVPRank rankOld = PVPRank::None;
  PVPRank rankNew = PVPRank::None;
  bool isRankReward = false;

  /// The record of a finished two-seat match: a higher score wins, and equal scores go to the higher lucky score.
  static PVPResult1vs1Data Of(const PvP_PlayerManager& seats);
};

/// One seat of a four-seat match's outcome, at its standing.
struct PVPResult1vs3ItemData {
  PlayerInfo playerInfo{0};
  int score = 0;
  int luckyScore = 0;
  int medal = 0;
  int pvpPoint = 0;
  int money = 0;
  TypeMoney typeMoney = TypeMoney::Coin;
  bool isMe = false;
};

/// A four-seat match's outcome: the seats by standing, with what each wins or loses of the stake.
struct PVPResult1vs3Data {
  std::array<PVPResult1vs3ItemData, 4> items;
  bool isRankReward = false;
  PVPRank rankOld = PVPRank::None;
  PVPRank rankNew = PVPRank::None;

  /// The standings of `seats`, ordered, each paid from a stake of `n` of `money`.
  static PVPResult1vs3Data Of(PvP_PlayerManager& seats, TypeMoney money, int n);
};

/// A one-against-one war's outcome, with war medals and coins in place of rating.
struct PVPWarResultData {
  int playerScore = 0;
  int playerLuckyScore = 0;
  int playerWarMedal = 0;
  int playerCoin = 0;
  int opponentScore = 0;
  int opponentLuckeyScore = 0;
  int opponentWarMedal = 0;
  int opponentCoin = 0;
  PlayerInfo playerInfo{0};
  PlayerInfo opponentInfo{1};
  bool isPlayerWin = false;
};

}  // namespace pyre
