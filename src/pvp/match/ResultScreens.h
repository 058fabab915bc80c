#pragma once

#include <optional>
#include <string>

#include "foundation/screens/UICanvas.h"
#include "pvp/match/EndGameCards.h"
#include "pvp/match/MatchResults.h"

namespace pyre {

class Button;

/// After a one-against-one match: both players as winner and loser with what their ratings move by. The winner
/// reports the match to the backend (and so does a loser to the bot); the streaks are counted, the rating is read
/// back, and then a rematch may be asked.
class PVP_Result1vs1 final : public UICanvas {
 public:
  void Bind(Fields& fields) override;

  void ShowResult(TypeResultPvp type, const std::optional<PVPResult1vs1Data>& data);
  void ActiveBtnRematch(bool isActive);
  void SendMessageWin();
  /// An opponent of the game's own has no one to report its win: the player reports the loss, which the backend
  /// takes only for such an opponent.
  void SendMessageLose();
  static void SetNumberLoseWin(bool isWin);
  void GetMyElo();
  void OnGetMyElo(const std::string& body);

  void OnClickBtnBack();
  void OnClickBtnRematch();
  void OnClickBtnQuickPlay();

  bool CanAskRematch() const { return isRematch; }
  bool IsRematchOn() const;
  const PlayerCardEndGame& PlayerCard() const { return *cardPlayer; }
  const PlayerCardEndGame& OpponentCard() const { return *cardOpponet; }

 private:
  Ref<PlayerCardEndGame> cardPlayer;
  Ref<PlayerCardEndGame> cardOpponet;
  Ref<Node> gTitleWin;
  Ref<Node> gTitleLose;
  Ref<Button> btnBack;
  Ref<Button> btnRematch;
  Ref<Node> gRematchDisable;
  bool isRematch = false;
};

/// The rematch in three faces: waiting for the opponent's answer, the opponent has gone, the opponent asks.
class PVP_RematchPopup final : public UICanvas {
 public:
  static constexpr int WAITING_OTHER = 1;
  static constexpr int OTHER_EXIT = 2;
  static constexpr int PLAYER_WANT_REMATCH = 3;

  void Bind(Fields& fields) override;

  // The name is the template's to show; the contents carry their own words.
  void ShowWaitingOther(const std::string& name);
  void ShowOtherExit(const std::string& name);
  void ShowOtherPlayerWantRematch(const std::string& name);
  void OnClickBtnLeaveRoom();
  void OnClickBtnAgree();

  int TypePopup() const { return typePopup; }

 private:
  void ShowState(int type);

  Ref<Node> waitingContent;
  Ref<Node> exitContent;
  Ref<Node> otherWantRematchContent;
  Ref<Button> exitButton;
  int typePopup = 0;
};

/// Turns a loading mark a tenth of a turn at a time.
class RotationLoading final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

 private:
  float timeRoation = 0.1f;
  float angel = 36;
  float tmpTime = 0;
  float angleCurrent = 0;
};

}  // namespace pyre
