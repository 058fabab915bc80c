#pragma once

#include <string>

#include "foundation/screens/UICanvas.h"
#include "modes/worldscore/LiveRankingWS.h"

namespace net {
class ZentorError;
struct MessageResponse;
}  // namespace net

namespace pyre {

class Skeleton;

/// A row of the end screen's board. It needs nothing of its own: the board's rows are in-battle rows.
class ElementRankingEndGameWS final : public Behaviour {};

/// Closes a world-score run: its score, where that puts the player on the board around them, and the upload. Only
/// once the server has taken the score is it added to the day's, and the play counted, or paid for in gems.
class UIEndGameWS final : public UICanvas {
 public:
  /// Runs past the day's free ones cost this many gems.
  static constexpr int GEM_PLAY_WS = 5;

  /// The running battle's end screen, once it has been opened.
  static UIEndGameWS* InBattle();

  void Bind(Fields& fields) override;
  void OnStart() override;
  void Show(bool isShow, bool isHideMain) override;

  void SetInfoRanking();
  void UpdateRanking();
  void SwapRanking(int rowIndex) { board.SwapRanking(rowIndex); }
  void SendWorldScore();
  void OnGSendWorldScoreSuccess(const net::MessageResponse& response);
  void OnGSendWorldScoreError(const net::ZentorError& error);
  void OnClickBtnBack();

  bool isSendSCoreSuccess = false;

 private:
  void OfferRetry();
  static void BackToWorldScore();

  Ref<Node> gRanking;
  LiveRankingWS board;
  Ref<Text> txtScore;
  Ref<Skeleton> aniTitle;
  std::string ANI_APPEAR = "appear", ANI_IDLE = "idle";
};

/// Opens the end screen over the battle's HUD, made on first use.
void OpenUIEndGameWS();

}  // namespace pyre
