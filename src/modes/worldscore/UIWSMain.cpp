/*
 * Runs the world-score layer of the battle HUD: score, round, the tabs that switch between team
 * dragons, and the live ranking. A tap goes from TapDragonWS to UIWSMain::ChangeTap, which
 * restyles the tabs, passes the switch to WSController and locks further taps until a timer ends.
 * ChangeTapRandom handles a slot that drops out, moving control to one still living or ending the
 * run. The ranking is requested once by InitInfo, kept in the run's data for the end screen, and
 * refreshed whenever the score changes.
 */
#include "modes/worldscore/UIWSMain.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/modes/ModeHooks.h"
#include "engine/core/Random.h"
#include "engine/data/Localization.h"
#include "foundation/rules/Utilities.h"
#include "foundation/tables/GameData.h"
#include "modes/worldscore/WSController.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"

namespace pyre {
namespace {

constexpr Vec2 kChosenSize{107, 109};
// The chosen size times kOtherScale: 107 × 0.8 = 85.6 and 109 × 0.8 = 87.2. Change the three
// together.
constexpr Vec2 kOtherSize{85.6f, 87.2f};
constexpr float kOtherScale = 0.8f;
constexpr float kSelectSeconds = 0.2f;
constexpr int kTrailFrames = 10;
/// The shade drains in fifty steps, one each `waitingActive`: five seconds in all.
constexpr int kWaitingSteps = 50;
// One fiftieth of the fill, so kWaitingSteps steps empty a full shade: after 25 of them it stands
// at 0.5.
constexpr float kWaitingStep = 0.02f;

}  // namespace

// -- a tab

void TapDragonWS::Bind(Fields& fields) {
  rec = Get<RectTransform>();
  fields.Required("txtTeam", txtTeam);
  fields.Required("imgTeam", imgTeam);
  fields.Required("imgIconDragon", imgIconDragon);
  fields.Required("hpBar", hpBar);
  fields.Required("hpBarSlow", hpBarSlow);
  fields.Required("gUnSelect", gUnSelect);
  fields.Required("bgOff", bgOff);
  fields.Required("transScale", transScale);
  Offer("OnClick", &TapDragonWS::OnClick);
}

// Resets a tab for a new round, clearing whatever the last one left behind: fills, size, running
// tweens and routines.
void TapDragonWS::InitInfo(int slot, TypeDragon typeDragon, bool isChosen) {
  const int turn = GetTurnByRound(Hooks<WorldScoreHooks>().indexRound);
  index = slot;
  // Numbers run on across turns. With three teams, slot 1 in turn 2 shows 1 + 3 × 2 + 1 = 8.
  txtTeam->SetText(slot + kTeamsWS * turn + 1);
  bgOff->SetFill(0);
  // A turn without a sprite of its own leaves the image as it was.
  if (UIWSMain* hud = UIWSMain::InBattle(); hud && turn < std::ssize(hud->sprTeam)) {
    hud->sprTeam[turn].ShowOn(*imgTeam);
  }
  hpBar->SetFill(1);
  hpBarSlow->SetFill(1);
  SpriteOrFirst(Tables().dataUIIngame.listSpriteAvatars, ToInt(typeDragon)).ShowOn(*imgIconDragon);
  // A select tween still running would overwrite the scale and size set just below.
  tween::Kill(transScale.Get());
  tween::Kill(rec.Get());
  transScale->SetLocalScale(isChosen ? 1 : kOtherScale);
  rec->SetSize(isChosen ? kChosenSize : kOtherSize);
  Look(isChosen);
  Active(true);
  // Ends a health trail or shade still running, which would otherwise go on changing the fills
  // reset above.
  StopAllRoutines();
}

void TapDragonWS::Look(bool isChosen) {
  gUnSelect->SetActive(!isChosen);
  bgOff->SetActive(!isChosen);
}

void TapDragonWS::Active(bool isShown) {
  isActive = isShown;
  SetActive(isShown);
}

void TapDragonWS::UpdateUp(float ratio) {
  hpBar->SetFill(ratio);
  // An earlier trail is stopped so that two routines never drain the same bar at once.
  ieSlowHp.Stop();
  ieSlowHp = StartRoutine(SlowHp((1 - ratio) / kTrailFrames));
}

Routine TapDragonWS::SlowHp(float step) {
  for (int frame = 0; frame < kTrailFrames; ++frame) {
    hpBarSlow->SetFill(hpBarSlow->GetFill() - step);
    co_await NextFrame();
  }
  // Lands on the health bar's current fill, whatever the steps added up to.
  hpBarSlow->SetFill(hpBar->GetFill());
}

void TapDragonWS::OnClick() {
  if (UIWSMain* hud = UIWSMain::InBattle()) hud->ChangeTap(index);
}

void TapDragonWS::ScaleUp() {
  tween::Scale(transScale.Get(), Vec2(1), kSelectSeconds).SetEase(Ease::Linear);
  tween::Size(rec.Get(), kChosenSize, kSelectSeconds).SetEase(Ease::Linear);
  Look(true);
}

void TapDragonWS::ScaleDown() {
  tween::Scale(transScale.Get(), Vec2(kOtherScale), kSelectSeconds).SetEase(Ease::Linear);
  tween::Size(rec.Get(), kOtherSize, kSelectSeconds).SetEase(Ease::Linear);
  Look(false);
}

void TapDragonWS::ShowWaiting() {
  // A tab hidden by Active(false) gets no shade.
  if (!isActive) return;
  ieWaitingActive.Stop();
  ieWaitingActive = StartRoutine(Waiting());
}

Routine TapDragonWS::Waiting() {
  // The shade is switched on only here, at the start. If the tab is chosen while it drains, Look
  // hides the shade and the remaining steps change just its fill.
  bgOff->SetActive(true);
  bgOff->SetFill(1);
  for (int step = 0; step < kWaitingSteps; ++step) {
    co_await Seconds(waitingActive);
    bgOff->SetFill(bgOff->GetFill() - kWaitingStep);
  }
}

PYRE_BEHAVIOUR(TapDragonWS);

// -- the layer

UIWSMain* UIWSMain::InBattle() {
  if (!GameController::Existing()) return nullptr;
  return Battle().Hud().GetNode()->GetInChildren<UIWSMain>(true);
}

void UIWSMain::Bind(Fields& fields) {
  canvasGroup = Get<CanvasGroup>();
  if (!canvasGroup) throw GameError("the world-score layer needs a group");
  fields.Required("txtScore", txtScore);
  fields.Required("txtRoundMain", txtRoundMain);
  fields.Required("txtNextRound", txtNextRound);
  fields.Required("gRaking", gRaking);
  fields.Required("gRound", gRound);
  fields.Required("sprTeam", sprTeam);
  std::vector<Ref<TapDragonWS>> tabs;
  fields.Required("listTapDragon", tabs);
  // The tabs are copied into a fixed array: more would run past its end, and fewer would leave
  // empty entries that the loops over the tabs dereference.
  if (tabs.size() != kTeamsWS) throw GameError("the world-score layer needs a tab for each team");
  std::copy(tabs.begin(), tabs.end(), listTapDragon.begin());
  board.Bind(fields, "ranking");
  fields.Optional("timeWaitChange", timeWaitChange);
}

void UIWSMain::InitInfo() {
  txtScore->SetText(Localize("lb_score", 0));
  txtRoundMain->SetText(Localize("lb_turn", 1));
  isActiveChangeTap = true;
  // Drops a lock timer left from an earlier switch, since switching is open again from here.
  WaitChange.Dispose();
  gRound->SetActive(false);
  GetAroundMe();
}

void UIWSMain::GetAroundMe() {
  // The board stays hidden until a usable reply arrives.
  gRaking->SetActive(false);
  net::LeaderBoardAroundMeRequest request;
  request.LeaderBoardName = "WorldScore";
  ZentorIO::Instance().SendMessageG(request, [self = Ref(this)](const net::MessageResponse& reply) {
    if (self) self->OnGetRankingSuccess(reply.Body.text);
  });
}

void UIWSMain::OnGetRankingSuccess(const std::string& body) {
  DebugCustom::Log(body);
  auto reply = net::ReadAs<net::InfoRankingIngameWS>(body);
  // Kept in the run's data because the end screen builds its own board from it without asking the
  // server again.
  if (WSController* run = WSController::InBattle()) run->data.infoRankingWS = reply;
  if (!board.SetInfoRanking(reply)) {
    Log::Error("Leaderboard error " + body);
    return;
  }
  gRaking->SetActive(true);
  UpdateRanking();
}

void UIWSMain::UpdateScore() {
  txtScore->SetText(Localize("lb_score", Battle().data.score));
  UpdateRanking();
}

void UIWSMain::UpdateRanking() { board.UpdateRanking(GameController::Existing() ? Battle().data.score : 0); }

void UIWSMain::ChangeTap(int slot) {
  DebugCustom::Log("ChangeTap");
  // Ignores taps during the wait, and a tap on the tab already chosen, which would otherwise be
  // scaled up and down at once and cost a wait.
  if (!isActiveChangeTap || slot == indexChoose) return;
  isActiveChangeTap = false;
  listTapDragon[slot]->ScaleUp();
  // Must come before indexChoose is overwritten, as it still names the tab being left.
  listTapDragon[indexChoose]->ScaleDown();
  indexChoose = slot;
  ShowWaitingOthers(slot);
  if (WSController* run = WSController::InBattle()) run->ChangeDragon(slot);
  WaitChange.Dispose();
  // Reopens switching after timeWaitChange, five seconds by default, the same time the shade takes
  // to drain. OnDestroy disposes of the timer, so the callback can hold a plain pointer to the
  // layer.
  WaitChange = Timers::After(ThisLife(), timeWaitChange, [this] { isActiveChangeTap = true; });
}

// Takes a slot out of play. Unlike ChangeTap it doesn't consult isActiveChangeTap, so control
// passes on even during the wait.
void UIWSMain::ChangeTapRandom(int slot) {
  DebugCustom::Log("ChangeTapRandom");
  WSController* run = WSController::InBattle();
  listTapDragon.at(slot)->Active(false);
  if (!run) return;
  // A reference, so the erase below changes the run's own list of living slots.
  std::vector<int>& living = run->infoDragonWS.listIndex;
  std::erase(living, slot);
  if (living.empty()) return run->EndGameWS();
  // Losing a dragon that isn't being steered needs no switch. If slot 1 is steered and lost from
  // 0, 1 and 2, the pick is between 0 and 2.
  if (slot != indexChoose) return;
  const int next = Random::Pick(living);
  try {
    listTapDragon[next]->ScaleUp();
    indexChoose = next;
    ShowWaitingOthers(next);
    run->ChangeDragonRadom(next);
  } catch (const std::exception& fault) {
    // A switch that fails would leave no dragon under control, so the run is ended instead.
    Log::Error(std::string("the team could not switch dragons: ") + fault.what());
    run->EndGameWS();
  }
}

void UIWSMain::ShowWaitingOthers(int chosen) const {
  for (const auto& tab : listTapDragon) {
    if (tab->index != chosen) tab->ShowWaiting();
  }
}

void UIWSMain::NextRound(int round) {
  // Rounds count from zero and are shown from one: round 1 reads as 2.
  txtNextRound->SetText(Localize("lb_TURN", round + 1));
  txtRoundMain->SetText(Localize("lb_turn", round + 1));
  // Switched off and on so that a banner still active from the previous round is activated afresh.
  gRound->SetActive(false);
  gRound->SetActive(true);
}

void UIWSMain::HideAllTap() {
  // Also clears each tab's isActive, so ShowWaiting passes them over until InitInfo brings them
  // back.
  for (const auto& tab : listTapDragon) tab->Active(false);
}

void UIWSMain::ActiveCanvas(bool isActive) {
  // Hides through the group rather than by deactivating the node, which stays active.
  canvasGroup->SetAlpha(isActive ? 1 : 0);
  canvasGroup->SetInteractable(isActive);
}

PYRE_BEHAVIOUR(UIWSMain);

}  // namespace pyre
