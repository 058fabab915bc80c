/*
 * Closes a world-score run inside the battle scene: shows the final score, rebuilds the ranking
 * from the data the run kept, and uploads the score. OnStart drives this, and SendWorldScore ends
 * in a success, an error dialog or, without a login or network, an offer to retry that leads back
 * to SendWorldScore. Only the success handler records the score and charges the play. IsNoBack in
 * the battle data blocks the back key during the upload, and leaving by any route goes through
 * BackToWorldScore.
 */
#include "modes/worldscore/UIEndGameWS.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Localization.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/WaitingCanvas.h"
#include "foundation/sound/SoundManager.h"
#include "modes/worldscore/WSController.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Network.h"

namespace pyre {
namespace {

/// The day's free plays.
constexpr int MAX_COUNT_PLAY_WS = 5;
constexpr float kRetrySeconds = 3;
constexpr const char* kScreenPath = "00 UI/03 WS/01_UI_WS_Ingame/UIEndGameWS";

IngameData& BattleData() { return Battle().data; }

}  // namespace

UIEndGameWS* UIEndGameWS::InBattle() {
  // Battle() is asked for only once a controller is known to exist; outside a battle the answer is
  // null.
  if (!GameController::Existing()) return nullptr;
  return Battle().Hud().GetTranfParentBody()->GetInChildren<UIEndGameWS>(true);
}

void UIEndGameWS::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("gRanking", gRanking);
  board.Bind(fields, "ranking");
  fields.Required("txtScore", txtScore);
  fields.Required("aniTitle", aniTitle);
  fields.Optional("ANI_APPEAR", ANI_APPEAR);
  fields.Optional("ANI_IDLE", ANI_IDLE);
  Offer("OnClickBtnBack", &UIEndGameWS::OnClickBtnBack);
}

// The back key is blocked before anything is sent, so the player cannot leave by it halfway
// through an upload.
void UIEndGameWS::OnStart() {
  BattleData().IsNoBack = true;
  isSendSCoreSuccess = false;
  aniTitle->SetAnimation(0, ANI_APPEAR, false);
  // Queued on the same track, so the idle loop begins once the appearance has played.
  aniTitle->AddAnimation(0, ANI_IDLE, true);
  txtScore->SetText(Localize("lb_score", BattleData().score));
  SetInfoRanking();
  SendWorldScore();
}

void UIEndGameWS::Show(bool isShow, bool /*isHideMain*/) {
  // Showing ignores the second argument and always passes true. Hiding doesn't close the screen
  // but leaves the battle for the lobby.
  if (isShow) return UICanvas::Show(true, true);
  BackToWorldScore();
}

void UIEndGameWS::SetInfoRanking() {
  // Hidden first, so the board stays away when there is no run or when the stored ranking, filled
  // during battle by UIWSMain, is refused.
  gRanking->SetActive(false);
  const WSController* run = WSController::InBattle();
  if (!run || !board.SetInfoRanking(run->data.infoRankingWS)) return;
  gRanking->SetActive(true);
  UpdateRanking();
}

void UIEndGameWS::UpdateRanking() { board.UpdateRanking(BattleData().score); }

void UIEndGameWS::SendWorldScore() {
  // Checked on each attempt, including those from the retry dialog, so a connection that is still
  // down brings the dialog up again.
  if (!ZentorIO::IsLogined() || !Service<Network>().isReachable) return OfferRetry();
  WaitingCanvas::Instance()->Show();
  net::UpdateLeaderBoardRequest request;
  request.LeaderBoardName = "WorldScore";
  request.Score = BattleData().score;
  ZentorIO::Instance().SendMessage(
      request,
      [self = Ref(this)](const net::MessageResponse& reply) {
        if (self) self->OnGSendWorldScoreSuccess(reply);
      },
      [self = Ref(this)](const net::ZentorError& error) {
        if (self) self->OnGSendWorldScoreError(error);
      });
}

// Leaving through the dialog uploads nothing, so nothing is counted. While it is up the back key may close it.
void UIEndGameWS::OfferRetry() {
  DialogBehaviour::Instance()->ShowDialogYesNo(
      StringLocalize::tit_Warning(), Localize("lb_connect_internet_ws"), Localize("btn_try_again"),
      Localize("btn_exit"),
      [self = Ref(this)] {
        if (!self) return;
        // Another attempt is coming, so the back key is blocked again for the wait and the upload.
        BattleData().IsNoBack = true;
        WaitingCanvas::Instance()->Show(
            "",
            [self] {
              if (self) self->SendWorldScore();
            },
            kRetrySeconds);
      },
      [] { BattleData().IsNoBack = false; });
  BattleData().IsNoBack = false;
}

void UIEndGameWS::OnGSendWorldScoreSuccess(const net::MessageResponse& /*response*/) {
  WaitingCanvas::Instance()->Hide();
  Profile& profile = RunningProfile();
  profile.SetScoreWS(BattleData().score);
  // With four plays counted, this one is free and makes five; with five counted, the count stays
  // and GEM_PLAY_WS gems are taken instead.
  const int played = PlayerDataManager::GetCountPlayWS();
  if (played < MAX_COUNT_PLAY_WS) {
    PlayerDataManager::SetCountPlayWS(played + 1);
  } else {
    profile.AddGem(-GEM_PLAY_WS, "play_ws");
  }
  isSendSCoreSuccess = true;
  BattleData().IsNoBack = false;
}

// Neither score nor play is recorded here, as both belong to the success handler.
void UIEndGameWS::OnGSendWorldScoreError(const net::ZentorError& error) {
  WaitingCanvas::Instance()->Hide();
  DialogBehaviour::Instance()->ShowDialogConfirm(StringLocalize::tit_Warning(), error.ErrorMessage);
}

void UIEndGameWS::OnClickBtnBack() {
  SoundManager::Instance()->PlaySoundButton();
  BackToWorldScore();
}

void UIEndGameWS::BackToWorldScore() {
  // The destination is set on the manager before the load starts.
  GameManager& manager = *GameManager::Instance();
  manager.currentScreenLobby = TypeScreenLooby::SELECT_WS;
  manager.typeLoading = TypeLoading::WORLSCORE;
  LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
}

PYRE_BEHAVIOUR(UIEndGameWS);
PYRE_BEHAVIOUR(ElementRankingEndGameWS);

void OpenUIEndGameWS() {
  // Placed under the same HUD body that InBattle searches, which is how InBattle finds it.
  Node* screen = GameManager::GetInstance(kScreenPath, Battle().Hud().GetTranfParentBody());
  screen->Get<UIEndGameWS>()->Show(true, true);
}

}  // namespace pyre
