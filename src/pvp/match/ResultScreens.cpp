/*
 * Shows how a match ended and takes the player's choice of what comes next. ShowResult fills the
 * cards, reports the match to the backend, counts the streak and asks for the new rating; a
 * rematch can be asked for only after that rating has arrived. The buttons of both screens hand
 * over to the match controller, which does the actual leaving, searching and rematching. The
 * spinner stands apart and just turns its own node.
 */
#include "pvp/match/ResultScreens.h"

#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/PvpRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/WaitingCanvas.h"
#include "net/messages/Pvp.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "pvp/LocalizePvp.h"
#include "pvp/match/PvpIngameController.h"
#include "pvp/room/ClientRoom.h"

namespace pyre {
namespace {

constexpr char kPvpBoard[] = "PVP";
constexpr float kFullTurn = -360;

PvpIngameController* Match() { return PvpIngameController::Instance(); }

}  // namespace

PYRE_BEHAVIOUR(PVP_Result1vs1);
PYRE_BEHAVIOUR(PVP_RematchPopup);
PYRE_BEHAVIOUR(RotationLoading);

// The result.

void PVP_Result1vs1::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("cardPlayer", cardPlayer);
  fields.Required("cardOpponet", cardOpponet);
  fields.Required("gTitleWin", gTitleWin);
  fields.Required("gTitleLose", gTitleLose);
  fields.Required("btnBack", btnBack);
  fields.Required("btnRematch", btnRematch);
  fields.Required("gRematchDisable", gRematchDisable);
  Offer("OnClickBtnBack", &PVP_Result1vs1::OnClickBtnBack);
  Offer("OnClickBtnRematch", &PVP_Result1vs1::OnClickBtnRematch);
  Offer("OnClickBtnQuickPlay", &PVP_Result1vs1::OnClickBtnQuickPlay);
}

void PVP_Result1vs1::ShowResult(TypeResultPvp type, const std::optional<PVPResult1vs1Data>& data) {
  // The screen is reused between matches, so the permission from the last one is withdrawn here.
  // OnGetMyElo grants it again.
  isRematch = false;
  ActiveBtnRematch(true);
  gTitleWin->SetActive(type == TypeResultPvp::WIN);
  gTitleLose->SetActive(type == TypeResultPvp::LOSE);
  ClientRoom* room = ClientRoom::instance();
  // A draw has no winner to report, so the cards are not filled and neither streak changes. The
  // rating is still asked for below, since the rematch depends on it.
  if (room && type != TypeResultPvp::MATCH_DRAW) {
    const bool isWin = type == TypeResultPvp::WIN;
    const auto& seats = room->PlayerManager();
    if (isWin) {
      // One match should give one report. Against a real opponent the winner's device sends it and
      // the loser's stays silent; a bot or fake has no device, so this one reports either outcome.
      SendMessageWin();
    } else if (seats.IsBot(1) || seats.IsFake(1)) {
      SendMessageLose();
    }
    cardPlayer->Setup(isWin, room->PlayerManager().GetPlayerInfo(0));
    cardOpponet->Setup(!isWin, room->PlayerManager().GetPlayerInfo(1));
    SetNumberLoseWin(isWin);
  }
  // The opponent may have left before the result was shown. A result without data leaves the
  // button on, as it was set above.
  if (data) ActiveBtnRematch(data->opponentInfo.state != PlayerState::EXITED);
  GetMyElo();
}

void PVP_Result1vs1::ActiveBtnRematch(bool isActive) {
  btnRematch->SetInteractable(isActive);
  gRematchDisable->SetActive(!isActive);
}

bool PVP_Result1vs1::IsRematchOn() const { return btnRematch->IsInteractable(); }

void PVP_Result1vs1::SendMessageWin() {
  net::EndGameRequest report;
  if (ClientRoom* room = ClientRoom::instance()) report.RoomId = room->RoomName();
  report.WinnerId = Context::CurrentUserProfile().ZentorId;
  report.RematchCount = RunningProfile().NumberRematchPvp;
  ZentorIO::Instance().SendMessageG(report);
}

void PVP_Result1vs1::SendMessageLose() {
  ClientRoom* room = ClientRoom::instance();
  if (!room) return;
  net::EndGameRequest report;
  report.RoomId = room->RoomName();
  report.WinnerId = room->PlayerManager().GetPlayerInfo(1).uniqueId;
  report.RematchCount = RunningProfile().NumberRematchPvp;
  ZentorIO::Instance().SendMessageG(report);
}

void PVP_Result1vs1::SetNumberLoseWin(bool isWin) {
  if (isWin) {
    // The two streaks exclude each other: after three wins in a row, a loss sets the wins to 0 and
    // the losses to 1.
    PlayerDataManager::SetNumberLosePvp(0);
    PlayerDataManager::SetNumberWinPvp(PlayerDataManager::GetNumberWinPvp() + 1);
  } else {
    PlayerDataManager::SetNumberWinPvp(0);
    PlayerDataManager::SetNumberLosePvp(PlayerDataManager::GetNumberLosePvp() + 1);
  }
}

void PVP_Result1vs1::GetMyElo() {
  net::LeaderBoardMyScoreRequest request;
  request.LeaderBoardName = kPvpBoard;
  ZentorIO::Instance().SendMessageG(request, [self = Ref(this)](const net::MessageResponse& reply) {
    // The reply may come after the screen is gone, so the handler holds a reference it can test
    // instead of a bare this.
    if (self) self->OnGetMyElo(reply.Body.text);
  });
}

void PVP_Result1vs1::OnGetMyElo(const std::string& body) {
  const auto score = net::ReadAs<net::InfoMyScore>(body);
  // An unreadable reply changes nothing: the saved rating stays, and isRematch stays false, so a
  // tap on rematch has no effect.
  if (!score) return;
  PlayerDataManager::SavePvpPoint(score->Score);
  // Only the local copy: the room hears the new rating when the player next publishes, not in this room.
  if (ClientRoom* room = ClientRoom::instance()) {
    if (const auto& own = room->PlayerManager().GetPlayerInfo(0).roomPlayer)
      own->CustomProperties[Helper::PvpPlayer_PvpPoint] = std::int64_t{PlayerDataManager::GetPvpPoint()};
  }
  isRematch = true;
}

void PVP_Result1vs1::OnClickBtnBack() {
  if (PvpIngameController* match = Match()) match->Back();
}

void PVP_Result1vs1::OnClickBtnRematch() {
  // The button may look active before the rating has arrived; such a tap is ignored.
  if (!isRematch) return;
  // Switched off before asking, so a second tap cannot ask twice.
  ActiveBtnRematch(false);
  if (PvpIngameController* match = Match()) match->Rematch();
}

void PVP_Result1vs1::OnClickBtnQuickPlay() {
  if (PvpIngameController* match = Match()) match->QuickPlay();
}

// The rematch popup.

void PVP_RematchPopup::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("waitingContent", waitingContent);
  fields.Required("exitContent", exitContent);
  fields.Required("otherWantRematchContent", otherWantRematchContent);
  fields.Required("exitButton", exitButton);
  Offer("OnClickBtnLeaveRoom", &PVP_RematchPopup::OnClickBtnLeaveRoom);
  Offer("OnClickBtnAgree", &PVP_RematchPopup::OnClickBtnAgree);
}

void PVP_RematchPopup::ShowState(int type) {
  WaitingCanvas::Instance()->Hide();
  // Exactly one of the three contents is shown for a known type. The exit button belongs to the
  // face where the opponent has gone; the other two hide it.
  typePopup = type;
  waitingContent->SetActive(type == WAITING_OTHER);
  exitContent->SetActive(type == OTHER_EXIT);
  otherWantRematchContent->SetActive(type == PLAYER_WANT_REMATCH);
  exitButton->SetActive(type == OTHER_EXIT);
  exitButton->SetInteractable(type == OTHER_EXIT);
}

void PVP_RematchPopup::ShowWaitingOther(const std::string&) { ShowState(WAITING_OTHER); }

void PVP_RematchPopup::ShowOtherExit(const std::string&) { ShowState(OTHER_EXIT); }

void PVP_RematchPopup::ShowOtherPlayerWantRematch(const std::string&) { ShowState(PLAYER_WANT_REMATCH); }

void PVP_RematchPopup::OnClickBtnLeaveRoom() {
  if (PvpIngameController* match = Match()) match->OnLeaveRematch();
  OnBackPressed();
}

void PVP_RematchPopup::OnClickBtnAgree() {
  if (PvpIngameController* match = Match()) match->AgreeRematch();
  // The popup closes, so the waiting screen covers the time until the new match starts. ShowState
  // hides it again if the popup has to return.
  WaitingCanvas::Instance()->Show(LocalizePvp::waiting_rematch());
  OnBackPressed();
}

// The spinner.

void RotationLoading::Bind(Fields& fields) {
  fields.Optional("timeRoation", timeRoation);
  fields.Optional("angel", angel);
}

void RotationLoading::OnFrame() {
  tmpTime += Time::RealDelta();
  if (tmpTime < timeRoation) return;
  // Time beyond the step is dropped, so a long frame turns the mark by one step and not by
  // several.
  tmpTime = 0;
  angleCurrent -= angel;
  // With the default 36 degrees the tenth step reaches -360 and becomes 0, the same position,
  // which keeps the angle from growing without end.
  if (angleCurrent <= kFullTurn) angleCurrent = 0;
  GetNode()->SetLocalAngle(angleCurrent);
}

}  // namespace pyre
