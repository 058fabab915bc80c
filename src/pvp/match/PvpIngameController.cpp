/*
 * Joins the running battle to the network room: battle events go out through the room, and the
 * room's callbacks come back to drive the HUD, the battle's states and the popups. A match starts
 * when both players have loaded, runs until every seat has its result, may pass through a lucky
 * card that settles a tie, and ends on a result screen. From there the player goes back to the
 * lobby, looks for a new opponent or plays again in the same room. Callbacks can arrive late or
 * twice, so one-shot flags and checks on the room, HUD and controller guard the steps.
 */
#include "pvp/match/PvpIngameController.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "battle/hud/UiMainInGame.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventManager.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/WaitingCanvas.h"
#include "online/analytics/Analytics.h"
#include "pvp/LocalizePvp.h"
#include "pvp/lobby/PVP_Matching1vs1.h"
#include "pvp/match/FourSeatHud.h"
#include "pvp/match/FourSeatResult.h"
#include "pvp/match/LuckyCard.h"
#include "pvp/match/MatchHud.h"
#include "pvp/match/ResultScreens.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/screens/RankUp.h"

namespace pyre {
namespace {

constexpr char kObjectName[] = "PvpIngameController";
constexpr char kCloudsPath[] = "Pvp/BGCloundWaitPvp";
constexpr char kResultPath[] = "Pvp/PVP_Result1vs1";
constexpr char kResult1vs3Path[] = "Pvp/PVP_Result1vs3";
constexpr char kRematchPath[] = "Pvp/PVP_RematchPopup";
constexpr char kLuckyCardPath[] = "Pvp/PVP_LuckyCard";
constexpr float kAfterLuckyCardSeconds = 1.5f;
constexpr float kReadyAfterRematchSeconds = 0.8f;
constexpr int kTwoSeats = 2;
/// The longest that the way back waits for the room service to let the player go.
constexpr float kLeaveWaitSeconds = 15;

// Heights of the clouds, in world units of the battle camera: they wrap from below the field to above it.
constexpr float kCloudWrapBelow = -19.8f;
// Added to the height a cloud had before the frame's step, so a cloud that crosses -19.8 reappears
// near 39.6.
constexpr float kCloudWrapBy = 59.4f;
constexpr float kCloudLeaveAbove = 19.7f;
constexpr float kCloudsGoneSeconds = 5;

/// The room whose matches the rematch count counts: a new room's first match starts it again from nothing.
struct CountedRoom {
  std::string name;
};

bool IsTwoSeats(const ClientRoom& room) { return room.numberPlayers == kTwoSeats; }

}  // namespace

PYRE_BEHAVIOUR(CloundWaitPvp);
PYRE_BEHAVIOUR(PvpIngameController);

// The clouds.

void CloundWaitPvp::Bind(Fields& fields) {
  fields.Required("listObjClounds", listObjClounds);
  fields.Optional("speed", speed);
}

// While looping, every cloud sinks and wraps. Afterwards a cloud at 19.7 or higher stays where it
// is, out of the field, while lower ones go on sinking and are no longer wrapped, which clears the
// view.
void CloundWaitPvp::OnFrame() {
  for (const auto& cloud : listObjClounds) {
    const Vec2 at = cloud->Position();
    if (isLoop || at.y < kCloudLeaveAbove) cloud->SetPosition({at.x, at.y - speed * Time::Delta()});
    if (isLoop && cloud->Position().y < kCloudWrapBelow) cloud->SetPosition({at.x, at.y + kCloudWrapBy});
  }
}

void CloundWaitPvp::StopLooping() {
  // The exchange lets the first call alone start the timer; later calls do nothing. The clouds get
  // 5 seconds to sink before the whole node is switched off.
  if (!std::exchange(isLoop, false)) return;
  Timers::After(ThisLife(), kCloudsGoneSeconds, [this] { SetActive(false); });
}

// The controller.

PvpIngameController* PvpIngameController::Instance() {
  // Returns null when no battle is running, so callers must test the result. Within a battle it
  // reuses the controller found in the scene and creates one on a new node if there is none.
  if (!GameController::Existing()) return nullptr;
  if (auto* found = FindInScene<PvpIngameController>()) return found;
  return Node::Create(kObjectName)->Add<PvpIngameController>();
}

PVP_CanvasIngame1vs1* PvpIngameController::Hud() { return PVP_CanvasIngame1vs1::Current(); }

// The network keeps a listener entry for this object until OnDestroy removes it, so the two calls
// must stay paired.
void PvpIngameController::OnStart() {
  EventManager::Instance().AddListener(this, &PvpIngameController::OnChangeScorePvp);
  EventManager::Instance().AddListener(this, &PvpIngameController::OnUpdateUiHp);
  EventManager::Instance().AddListener(this, &PvpIngameController::OnChangeScoreBot);
  PvpNetwork::Get().AddListener(this);
}

void PvpIngameController::OnDestroy() { PvpNetwork::Get().RemoveListener(this); }

// Takes up the current room and hooks its callbacks. The room pointer is stored even when it is
// null, so that the `clientRoom` tests elsewhere see that there is no room. Clouds are made in PvP
// mode alone, and not a second time while the first are still held.
void PvpIngameController::InitPvpController() {
  isConnecting = false;
  if (GameController::Mode() == GameMode::PVP && !cloudWaitingPvp)
    cloudWaitingPvp = Template::Load(kCloudsPath).Instantiate<CloundWaitPvp>();
  ClientRoom* room = ClientRoom::instance();
  clientRoom = room;
  if (!room) return;
  if (!IsTwoSeats(*room)) return BindFourSeats(*room);
  BindRoom(*room);
  auto& counted = Service<CountedRoom>();
  // A rematch reloads the battle but keeps the room's name, so the count goes on; a different name
  // means a first match and sets it to 0.
  if (counted.name != room->RoomName()) {
    counted.name = room->RoomName();
    RunningProfile().NumberRematchPvp = 0;
  }
}

// Sets this one callback and leaves the room's others as they are, so the two-seat handlers below
// play no part in a four-seat match.
void PvpIngameController::BindFourSeats(ClientRoom& room) {
  // Only a knocked-out seat reaches the four-seat HUD from here, and only when that HUD is up.
  room.PvpOnPlayerFail = [](int seat) {
    if (const Ref<PVP_UIPlayer> hud = PVP_UIPlayer::Existing()) hud->OnPlayerFailed(seat);
  };
}

void PvpIngameController::BindRoom(ClientRoom& room) {
  // Wraps a HUD method as a room callback. The HUD is looked up at each call instead of being
  // captured, so a message that comes before it exists or after it has gone is dropped.
  const auto hud = [](auto method) {
    return [method](auto... arguments) {
      if (PVP_CanvasIngame1vs1* canvas = Hud()) (canvas->*method)(arguments...);
    };
  };
  room.PvpOnDisconnect = [this] { onDisconnect(); };
  // An empty function takes off whatever handler the room still held. A knocked-out seat is dealt
  // with in OnAllEndGame, once every result is in.
  room.PvpOnPlayerExit = {};
  room.PvpOnAllEndGame = [this] { OnAllEndGame(); };
  room.PvpOnPlayerFail = {};
  room.PvpOnScoreChange = hud(&PVP_CanvasIngame1vs1::OnScoreChange);
  room.PvpOnHpChange = hud(&PVP_CanvasIngame1vs1::OnHpChange);
  room.PvpOnNumberLifeChange = hud(&PVP_CanvasIngame1vs1::OnNumberLifeChange);
  room.PvpOnRunEmotionFace = hud(&PVP_CanvasIngame1vs1::RunEmotionFaceOpponent);
  room.PvpOnReceiveLuckyMoney = [this] { OnReceiveLuckyMoney(); };
  room.PVPOnOtherWantRematch = [this] { OnOtherWantRematch(); };
  room.PVPOnAllWannaRematch = [this] { OnAllWannaRematch(); };
  room.PVPOnOtherExitRematch = [this] { OnOtherExitRematch(); };
  room.PvpOnAllReady = [this](int level, int mode) { OnAllReady(level, mode); };
  room.PvpOnAllPlayerLoadingDone = [this] { OnAllPlayerLoadingDone(); };
  room.WarningOtherDisconnect = [this](bool isMissing) { OnWarningOtherDisconnect(isMissing); };
  room.ReconnectSuccessed = [this] { OnReconnectSuccessed(); };
}

// During play.

void PvpIngameController::OnChangeScorePvp(const EventChangeScorePvp&) {
  // Sends the battle's present total, not a difference, so a repeated event does no harm to the
  // sum.
  if (clientRoom && GameController::Existing()) SendScore(Battle().data.score);
}

void PvpIngameController::SendScore(int score) {
  if (clientRoom) clientRoom->updateScore(score);
}

void PvpIngameController::OnChangeScoreBot(const EventChangeScoreBot&) {
  if (clientRoom && GameController::Existing()) clientRoom->UpdateScoreBot(Battle().data.scoreBot);
}

void PvpIngameController::OnUpdateUiHp(const EventUpdateUiHp& event) {
  if (clientRoom) clientRoom->UpdateHp(event.ratioHp);
}

void PvpIngameController::OnChangeNumberLife(int lives) {
  if (clientRoom) clientRoom->UpdateNumberOfLife(lives);
}

void PvpIngameController::SendEmotionFace(int id) {
  if (clientRoom) clientRoom->UpdateEmotionFace(id);
}

// Play begins here: until this call the clouds cover the field and the HUD shows the waiting
// notice.
void PvpIngameController::OnAllPlayerLoadingDone() {
  Battle().FsmController.ChangeState(GameState::InGame);
  if (cloudWaitingPvp) cloudWaitingPvp->StopLooping();
  if (PVP_CanvasIngame1vs1* canvas = Hud()) canvas->ActiveNotiWaiting(false);
}

void PvpIngameController::OnWarningOtherDisconnect(bool isMissing) {
  // Card 1 is the opponent's; the mark for this player's own connection goes on card 0.
  if (PVP_CanvasIngame1vs1* canvas = Hud()) canvas->Card(1)->ActiveWarningDisconnect(isMissing);
}

void PvpIngameController::TranferLevelChangePvp() { Battle().FsmController.ChangeState(GameState::TranferLvlPvp); }

void PvpIngameController::InitTranferLevel() {
  // The same steps as the endless run's next level: the field is cleared and the next layout flies in.
  Battle().InitEndlessMode();
}

// A lost connection.

void PvpIngameController::onDisconnect() {
  Log::Debug("PvP: the connection is lost");
  // Rejoining is tried only for a match in play. In any other room state the loss is final at
  // once, and the routines still running are stopped.
  if (clientRoom && clientRoom->roomState != ClientRoomState::PLAYING) {
    RealDisconnect();
    StopAllRoutines();
    return;
  }
  // A second loss reported during the attempts must not start a second Reconnect beside the first.
  if (isConnecting) return;
  isConnecting = true;
  if (PVP_CanvasIngame1vs1* canvas = Hud()) canvas->Card(0)->ActiveWarningDisconnect(true);
  coroutineReconnect = StartRoutine(Reconnect());
}

// Tries up to `timeoutReconnect` times, with a pause of `kReconnectWaitSeconds` after each. A
// value of 3 would give three pauses before giving up. It asks for a reconnect only while the
// service is unreachable, so a rejoin already under way is left to finish.
Routine PvpIngameController::Reconnect() {
  PvpNetwork& network = PvpNetwork::Get();
  for (int attempt = 0; attempt < timeoutReconnect; ++attempt) {
    // Back in the room ends the wait; back on the service but not yet in the room waits for the rejoin under way.
    if (network.IsConnected() && network.InRoom()) break;
    if (!network.IsConnected()) network.ReconnectAndRejoin();
    co_await Seconds(kReconnectWaitSeconds);
  }
  // Tested again after the loop because the room may have been regained during the last pause.
  if (network.IsConnected() && network.InRoom()) {
    isConnecting = false;
    co_return;
  }
  Log::Debug("Disconnect from reconnect");
  RealDisconnect();
}

// The room reports the rejoin itself, possibly in the middle of a pause, so the routine is stopped
// here before it can run on to RealDisconnect.
void PvpIngameController::OnReconnectSuccessed() {
  isConnecting = false;
  coroutineReconnect.Stop();
  if (PVP_CanvasIngame1vs1* canvas = Hud()) canvas->Card(0)->ActiveWarningDisconnect(false);
}

// Gives the match up for good: the seats played by this device stop, the connection is closed, the
// battle pauses and a dialog leads back to the lobby.
void PvpIngameController::RealDisconnect() {
  isConnecting = false;
  HideWaiting();
  if (clientRoom) {
    clientRoom->PlayerManager().browseAllFakeOrBotPlayer([](PlayerInfo& seat) { seat.roomPlayer->Stop(); });
    // Set before Disconnect, so that a loss reported from then on finds the room out of PLAYING
    // and does not start Reconnect.
    clientRoom->roomState = ClientRoomState::EXITED;
  }
  PvpNetwork::Get().Disconnect();
  Battle().FsmController.ChangeState(GameState::PauseGame);
  DialogBehaviour::Instance()->ShowDialogConfirm(LocalizePvp::disconnected(), LocalizePvp::disconnected_try_again(),
                                                 [] {
                                                   // The time scale goes back to 1 before the lobby
                                                   // loads, whatever the paused battle had set. The
                                                   // lobby opens on no particular screen, unlike Back,
                                                   // which asks for the PvP selection.
                                                   Time::SetScale(1);
                                                   WaitingCanvas::Instance()->Show(LocalizePvp::leaving_room());
                                                   GameManager::Instance()->currentScreenLobby = TypeScreenLooby::NONE;
                                                   ClientRoom::cleanClientRoomIfNeeded();
                                                   LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
                                                 });
}

// The end of the match.

void PvpIngameController::OnAllEndGame() {
  Time::SetScale(1);
  GameController& battle = Battle();
  battle.data.isTimeupPVP = true;
  // A battle still running here means this player was not knocked out, so it ends as a victory.
  // One that is already over keeps its own outcome and does not enter GameOver again.
  if (!battle.FsmController.Is(GameState::GameOver)) {
    battle.isVictory = true;
    battle.FsmController.ChangeState(GameState::GameOver);
  }
  Log::Debug("PvP: every seat has its result");
  if (!clientRoom) return;
  if (IsTwoSeats(*clientRoom) && clientRoom->DoLuckyScoreIfNeeded()) return;  // the lucky scores will come
  auto& seats = clientRoom->PlayerManager();
  // Plays the skull on the failed seat's card and opens the result when that animation is done, or
  // at once if there is no HUD. The result is passed without a record, since a knock-out is
  // decided without comparing scores.
  const auto skullThen = [this](int seat, TypeResultPvp result) {
    PVP_CanvasIngame1vs1* canvas = Hud();
    const auto open = [this, result] {
      OpenPopupResult1vs1(result, std::nullopt);
      ArmOpponentDecision();
    };
    canvas ? canvas->Card(seat)->RunSkullAnim(open) : open();
  };
  // Seat 0 is tested first, so if both seats failed this player sees a loss.
  if (seats.IsFailed(0)) return skullThen(0, TypeResultPvp::LOSE);
  if (seats.IsFailed(1)) return skullThen(1, TypeResultPvp::WIN);
  ShowResult();
}

// Reached when no seat failed, or after the lucky card; by then the lucky scores are in the seat
// table and the record can settle a tie.
void PvpIngameController::ShowResult() {
  if (!clientRoom) return;
  const auto result = PVPResult1vs1Data::Of(clientRoom->PlayerManager());
  OpenPopupResult1vs1(result.isPlayerWin ? TypeResultPvp::WIN : TypeResultPvp::LOSE, result);
  ArmOpponentDecision();
}

/// An opponent played by this device decides on a rematch as a player would, a few seconds after the result.
void PvpIngameController::ArmOpponentDecision() {
  if (!clientRoom || !IsTwoSeats(*clientRoom)) return;
  // A seat that is neither kind gets no timer; its answer comes through the room's callbacks.
  if (clientRoom->PlayerManager().IsFake(1)) {
    clientRoom->SetTimerFakeRematch1vs1();
  } else if (clientRoom->PlayerManager().IsBot(1)) {
    clientRoom->SetTimerBotRematch1vs1();
  }
}

// Shows both lucky scores, waits 1.5 seconds once the card reports it is done, closes it and moves
// on to the result. The wait runs on real time, so the battle's time scale cannot stretch it.
void PvpIngameController::OnReceiveLuckyMoney() {
  if (!clientRoom || !IsTwoSeats(*clientRoom)) return;
  const auto& seats = clientRoom->PlayerManager();
  OpenLuckyCard(seats.GetPlayerInfo(0).luckyScore, seats.GetPlayerInfo(1).luckyScore, [this] {
    Timers::After(
        ThisLife(), kAfterLuckyCardSeconds,
        [this] {
          if (PVP_LuckyCard_) PVP_LuckyCard_->OnBackPressed();
          ShowResult();
        },
        TimeBase::Real);
  });
}

// Leaving, and a new match.

void PvpIngameController::Back() {
  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::SELECT_PVP;
  RunningProfile().NumberRematchPvp = 0;
  // Shared by the room's answer and the timer, so the lobby loads once, whichever comes first. If
  // the answer comes after 3 seconds, the timer finds this set at 15 and leaves alone any room
  // joined since.
  const auto isGone = std::make_shared<bool>(false);
  const auto toLobby = [isGone] {
    if (!std::exchange(*isGone, true)) LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
  };
  ClientRoom* room = ClientRoom::instance();
  // With no room to leave there is no answer to wait for, so the lobby loads straight away.
  if (!room) return toLobby();
  // A room service that never answers the leave keeps nobody on the result: after the wait the room is dropped here.
  Timers::After(
      {}, kLeaveWaitSeconds,
      [isGone, toLobby] {
        if (*isGone) return;
        ClientRoom::cleanClientRoomIfNeeded();
        toLobby();
      },
      TimeBase::Real);
  room->LeaveRoom(toLobby);
}

// Leaves the present room, if there is one, and then looks for another. The search has to start
// from the network's lobby, which may be reached before or after the leave is answered: the first
// case continues from here, the second from OnJoinedLobby.
void PvpIngameController::QuickPlay() {
  isQuickPlay = true;
  if (ClientRoom* room = ClientRoom::instance()) {
    ShowWaiting(LocalizePvp::leaving_room());
    room->LeaveRoom([self = Ref(this)] {
      // The controller may have been destroyed while the room was being left.
      if (!self) return;
      self->ShowWaiting(LocalizePvp::joining_other_room());
      if (PvpNetwork::Get().InLobby()) self->ContinueQuickPlay();
    });
    return;
  }
  ShowWaiting(LocalizePvp::joining_other_room());
  if (PvpNetwork::Get().InLobby()) ContinueQuickPlay();
}

void PvpIngameController::OnJoinedLobby() { ContinueQuickPlay(); }

void PvpIngameController::ContinueQuickPlay() {
  // The flag is used up here, so the two ways in start one search between them, and joining the
  // lobby for another reason starts none.
  if (!std::exchange(isQuickPlay, false)) return;
  // Any open room will do: a new opponent is wanted now, whatever the streak.
  ClientRoom::JoinRandomRoomNormal(
      kTwoSeats, "",
      [self = Ref(this)] {
        if (self) self->OpenPopupPvpMatching1vs1();
      },
      [] {
        HideWaiting();
        DialogBehaviour::Instance()->ShowDialogConfirm(LocalizePvp::cannot_join_room(),
                                                       LocalizePvp::disconnected_try_again());
      });
}

// Rematch.

void PvpIngameController::Rematch() {
  if (!clientRoom) return;
  // Sends this player's wish first, then shows the waiting popup until the other side answers.
  clientRoom->Rematch();
  OpenPopupPvpRematch(TypeRematchPvP::WAITING_OTHER, clientRoom->PlayerManager().GetPlayerInfo(1));
}

void PvpIngameController::OnOtherWantRematch() {
  // In quick play this player is already on the way out, so the other's wish is no longer shown.
  if (isQuickPlay || !clientRoom) return;
  OpenPopupPvpRematch(TypeRematchPvP::OTHER_WANT_REMATCH, clientRoom->PlayerManager().GetPlayerInfo(1));
}

// Sends the same wish as Rematch but opens no waiting popup, as the other player has already
// asked.
void PvpIngameController::AgreeRematch() {
  if (ClientRoom* room = ClientRoom::instance()) room->Rematch();
}

void PvpIngameController::OnAllWannaRematch() {
  if (PVP_RematchPopup_) PVP_RematchPopup_->OnBackPressed();
  ShowWaiting(LocalizePvp::loading());
  Timers::After(
      ThisLife(), kReadyAfterRematchSeconds,
      [this] {
        // The room is tested again because it may have gone during the 0.8 second wait.
        if (!clientRoom) return;
        auto& seats = clientRoom->PlayerManager();
        // Decides who picks the levels. Against a recording, the recorded level and mode are used,
        // so that both sides play the same thing. Otherwise the master draws for both players and
        // the other client draws nothing, which keeps the two from playing different levels. The
        // cast below relies on this test.
        if (seats.IsFake(1)) {
          const auto& recording = static_cast<FakeRoomPlayer&>(*seats.GetRoomPlayer(1)).levelInfo;
          clientRoom->sendReady(recording.level, recording.mode);
        } else if (clientRoom->IsMasterClient()) {
          clientRoom->SendReady(PVP_Matching1vs1::DrawLevels());
        } else {
          clientRoom->SendReady("");
          Log::Debug("sendReady: -1, -1");
        }
      },
      TimeBase::Real);
}

void PvpIngameController::OnOtherExitRematch() {
  if (isQuickPlay) return;
  // The result screen stays open, but its rematch button goes off since nobody is left to accept.
  if (PopupPvpResult1vs1) PopupPvpResult1vs1->ActiveBtnRematch(false);
  // The notice replaces a rematch popup that is already loaded; if none was opened, the disabled
  // button is the only sign.
  if (PVP_RematchPopup_ && clientRoom)
    OpenPopupPvpRematch(TypeRematchPvP::OTHER_EXIT, clientRoom->PlayerManager().GetPlayerInfo(1));
}

// Without a room the popup just closes. Otherwise the waiting screen stays up until the leave is
// answered.
void PvpIngameController::OnLeaveRematch() {
  ClientRoom* room = ClientRoom::instance();
  if (!room) {
    if (PVP_RematchPopup_) PVP_RematchPopup_->OnBackPressed();
    return;
  }
  ShowWaiting(LocalizePvp::leaving_room());
  room->LeaveRoom([] { HideWaiting(); });
}

void PvpIngameController::OnAllReady(int level, int mode) {
  // The battle is about to be reloaded, so a second ready message must not count, report or load
  // again.
  if (std::exchange(isRestarting, true)) return;
  Profile& profile = RunningProfile();
  profile.CurrentLevelSelect = level;
  profile.CurrentModeSelect = mode;
  // Routines and tweens are stopped before the load, so none goes on working on the scene being
  // left.
  StopAllRoutines();
  tween::KillAll();
  // Raised before the report, which needs the number of matches already played in the room: 1 for
  // the first rematch, 2 for the next.
  ++profile.NumberRematchPvp;
  if (clientRoom) PVP_Matching1vs1::ReportMatchStart(*clientRoom, profile.NumberRematchPvp);
  Analytics::LogGamePlayPvp();
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
}

// Going to the background while the matching screen is open gives up the search: the screen
// closes, the room is dropped and Back loads the lobby. During play, or on the way back to the
// foreground, nothing happens here.
void PvpIngameController::OnApplicationPause(bool paused) {
  if (!paused || !ClientRoom::instance() || GameController::Mode() != GameMode::PVP) return;
  if (!PVP_Matching1Vs1 || !PVP_Matching1Vs1->IsShow()) return;
  PVP_Matching1Vs1->OnBackPressed();
  ClientRoom::cleanClientRoomIfNeeded();
  Back();
}

// The battle's screens of the match.

template <class Screen>
void PvpIngameController::OpenScreen(Ref<Screen>& cached, const char* path, std::function<void(Screen&)> then) {
  // Loads the screen or reuses the cached one, shows it, then lets `then` fill it. `cached` refers
  // to a member of this controller, so the callback must test `self` before touching it.
  GameManager::Instance()->GetInstanceAsync<Screen>(
      cached,
      [self = Ref(this), &cached, then = std::move(then)](Screen* screen) {
        if (!self) return;
        if (!cached) cached = screen;
        screen->Show(true, false);
        if (then) then(*screen);
      },
      path, Battle().Hud().GetTranfParentBody());
}

void PvpIngameController::OpenPopupResult1vs1(TypeResultPvp type, std::optional<PVPResult1vs1Data> data) {
  // The record is captured by value because the screen may finish loading after the caller has
  // returned.
  OpenScreen<PVP_Result1vs1>(PopupPvpResult1vs1, kResultPath,
                             [type, data](PVP_Result1vs1& screen) { screen.ShowResult(type, data); });
}

void PvpIngameController::OpenPopupResult1vs3(const PVPResult1vs3Data& data) {
  OpenScreen<PVP_Result1vs3>(PopupPvpResult1vs3, kResult1vs3Path,
                             [data](PVP_Result1vs3& screen) { screen.ShowResult(data); });
  // The rank-up popup is requested after the result screen, and only when a rank reward is due.
  if (!data.isRankReward) return;
  // The claim ticks the rank's rewards off and closes the popup.
  OpenPvpRankUp(Battle().Hud().GetTranfParentBody(), data.rankOld, false, [] {
    if (const Ref<PVP_RankUp> popup = PVP_RankUp::Existing()) popup->Show(false, false);
  });
}

void PvpIngameController::OpenPopupPvpMatching1vs1() {
  OpenScreen<PVP_Matching1vs1>(PVP_Matching1Vs1, PVP_Matching1vs1::kTemplate,
                               [](PVP_Matching1vs1& screen) { screen.Init(); });
}

void PvpIngameController::OpenPopupPvpRematch(TypeRematchPvP type, const PlayerInfo& opponent) {
  // Only the name is copied, since `opponent` refers to the room's seat table and the room may be
  // gone when the popup has loaded. Calling this with the popup already loaded changes its face.
  OpenScreen<PVP_RematchPopup>(PVP_RematchPopup_, kRematchPath, [type, name = opponent.name](PVP_RematchPopup& popup) {
    switch (type) {
      case TypeRematchPvP::WAITING_OTHER:
        return popup.ShowWaitingOther(name);
      case TypeRematchPvP::OTHER_EXIT:
        return popup.ShowOtherExit(name);
      case TypeRematchPvP::OTHER_WANT_REMATCH:
        return popup.ShowOtherPlayerWantRematch(name);
    }
  });
}

void PvpIngameController::OpenLuckyCard(int playerScore, int opponentScore, Action done) {
  // `done` is handed over once the card has its scores; OnReceiveLuckyMoney relies on it to go on
  // to the result.
  OpenScreen<PVP_LuckyCard>(PVP_LuckyCard_, kLuckyCardPath,
                            [playerScore, opponentScore, done = std::move(done)](PVP_LuckyCard& card) {
                              card.Init(playerScore, opponentScore);
                              card.actionDone = done;
                            });
}

void PvpIngameController::ShowWaiting(const std::string& words) { WaitingCanvas::Instance()->Show(words); }

// Has to stay static, because callbacks that hold no controller call it after a failed join or a
// finished leave.
void PvpIngameController::HideWaiting() { WaitingCanvas::Instance()->Hide(); }

}  // namespace pyre
