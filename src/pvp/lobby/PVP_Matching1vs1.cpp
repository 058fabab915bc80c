/*
 * Carries a joined room from waiting to the start of the battle. Init looks at the opponent's
 * seat: if it is taken the countdown starts, otherwise timers show the seconds, widen the search
 * and finally bring a bot. The room's callbacks move the screen between these two states, a join
 * stopping the timers and an exit starting the wait again. The end of the countdown only reports
 * this side ready; the battle loads when the room announces that all are. Seat 0 is read as this
 * player and seat 1 as the opponent.
 */
#include "pvp/lobby/PVP_Matching1vs1.h"

#include <algorithm>
#include <cctype>

#include "battle/level/LevelController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/rules/PvpRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/WaitingCanvas.h"
#include "foundation/sound/SoundManager.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "pvp/EloRank.h"
#include "pvp/LocalizePvp.h"
#include "pvp/cards/PVPCard.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/room/FakeRoomPlayer.h"

namespace pyre {
namespace {

constexpr int kSeats = 2;
constexpr int kOpponentSeat = 1;
constexpr int kCountDownDigits = 3;
// A digit appears at 1.5 times its size and settles at 0.9 within 0.15 seconds.
constexpr float kDigitBig = 1.5f, kDigitRest = 0.9f, kDigitEase = 0.15f;
constexpr std::string_view kNoCountry = "Other";
/// More than a full bag: every number in it comes once before any comes again.
constexpr int kMostDraws = 100;

// An empty code, "other" and "OTHER" all count as no country; "Others" doesn't, since the lengths
// must match too. The casts matter because `tolower` is undefined for negative `char` values.
bool IsNoCountry(const std::string& code) {
  return code.empty() || std::ranges::equal(code, kNoCountry, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

/// A level from the running profile's bag that this game has: the bag holds the duel's fifty numbers, more than the
/// levels made so far, and the other side refuses a list that names one it lacks.
Helper::Level_Mode DrawExistingLevel() {
  Helper::Level_Mode level = Helper::GetLevelMode();
  // The limit keeps the loop from running forever when no drawn number has a level; the last draw
  // is returned then.
  for (int tries = 0; tries < kMostDraws && !LevelController::Find(Helper::Path_LevelMap + std::to_string(level.level));
       ++tries)
    level = Helper::GetLevelMode();
  return level;
}

}  // namespace

std::string PVP_Matching1vs1::DrawLevels() {
  Json::Array levels;
  for (int drawn = 0; drawn < kLevelsInMatch; ++drawn) {
    const Helper::Level_Mode level = DrawExistingLevel();
    // The mode is an enum, so it is cast to be written into the JSON as a number.
    levels.push_back(Json::Object{{"level", level.level}, {"mode", static_cast<int>(level.mode)}});
  }
  return Json(levels).Dump();
}

// "vn" becomes "VN", while "" and "OTHER" become "Other". The test comes before the upper-casing,
// so the marker keeps its mixed case.
std::string PVP_Matching1vs1::ReportedCountry(const std::string& code) {
  if (IsNoCountry(code)) return std::string(kNoCountry);
  std::string upper = code;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

void PVP_Matching1vs1::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("exitButton", exitButton);
  fields.Required("txtTimeOut", txtTimeOut);
  fields.Required("winPointText", winPointText);
  fields.Required("loosePointText", loosePointText);
  fields.Required("playerCard", playerCard);
  fields.Required("opponentCard", opponentCard);
  fields.Required("listSprCountDown", listSprCountDown);
  // ShowDigit indexes the list with 0 to 2 through `at`, so a shorter list would throw in the
  // middle of a countdown; this reports it at binding instead.
  fields.Expect(listSprCountDown.size() == kCountDownDigits, "'listSprCountDown' needs a picture for each of 3, 2, 1");
  fields.Required("imgCountDown", imgCountDown);
  fields.Required("imgReadyFight", imgReadyFight);
  fields.Required("gPointWin", gPointWin);
  fields.Required("gPointLose", gPointLose);
  fields.Required("audioSource", audioSource);
  Offer("OnClickExit", &PVP_Matching1vs1::OnClickExit);
  Offer("Init", &PVP_Matching1vs1::Init);
}

void PVP_Matching1vs1::OnStart() { EventManager::Instance().AddListener(this, &PVP_Matching1vs1::OnExitRoomClickBack); }

// Init mutes the music, so a screen destroyed while open has to give the volume back. The sound
// manager may already be gone by then, hence the check.
void PVP_Matching1vs1::OnDestroy() {
  if (SoundManager* sound = SoundManager::Instance().Get()) sound->bgMusic->SetVolume(sound->ValueBGMusic());
}

void PVP_Matching1vs1::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  // Read after the base call, so it sees the new state: hiding the screen restores the music that
  // Init muted.
  if (!IsShow()) SoundManager::Instance()->bgMusic->SetVolume(SoundManager::Instance()->ValueBGMusic());
}

void PVP_Matching1vs1::OnExitRoomClickBack(const EventExitRoomClickBack&) {
  Log::Debug("PvP: a room was joined after it was left");
  Exit();
}

// The flag lives in GameManager and outlasts this screen, so a path that blocks the back key must
// be matched by one that frees it.
void PVP_Matching1vs1::SetNoBack(bool isNoBack) { GameManager::Instance()->isNoBack = isNoBack; }

// Opening.

void PVP_Matching1vs1::Init() {
  // The same screen is opened again for later rooms, so pictures, timers and flags from the
  // previous use are reset before the new room is looked at.
  SoundManager& sound = *SoundManager::Instance();
  sound.bgMusic->SetVolume(0);
  audioSource->SetVolume(sound.ValueFXSound());
  imgCountDown->GetNode()->SetActive(false);
  imgReadyFight->GetNode()->SetActive(false);
  exitButton->GetNode()->SetActive(true);
  gPointWin->SetActive(false);
  gPointLose->SetActive(false);
  DisposeAllTimers();
  StopCountDown();
  isClickExit = false;
  awaitingRejoin = false;
  clientRoom = ClientRoom::instance();
  // The entry calls this when the lobby is reached. It can outlive the screen, hence the weak
  // reference.
  if (PVPControler* entry = PVPControler::Instance().Get())
    entry->ActionJoinLobbyWhenCreateAgainRoom = [self = Ref(this)] {
      if (self) self->Rejoin();
    };
  // Without a room the screen stays in its reset state, with no timer running.
  if (!clientRoom) return;
  InstallCallbacks();
  auto& seats = clientRoom->PlayerManager();
  playerCard->ShowNoEffect(seats.GetPlayerInfo(0));
  txtTimeOut->GetNode()->SetActive(true);
  // A player who joined someone else's room finds the seat taken and counts down at once; one who
  // opened the room waits and hears of the opponent through PvpOnPlayerJoin.
  if (seats.GetRoomPlayer(kOpponentSeat)) {
    opponentCard->ShowNoEffect(seats.GetPlayerInfo(kOpponentSeat));
    StartCountDown();
  } else {
    opponentCard->HideNoEffect();
    StartBotTimer();
    StartWaitingSeconds();
    StartWidening();
  }
}

// The callbacks belong to one ClientRoom, so Rejoin installs them again on the room it gets. They
// hold weak references because a room may call after the screen is gone.
void PVP_Matching1vs1::InstallCallbacks() {
  const Ref<PVP_Matching1vs1> self = this;
  clientRoom->PvpOnPlayerJoin = [self](int seat) {
    if (self) self->PvpOnPlayerJoin(seat);
  };
  clientRoom->PvpOnPlayerExit = [self](int seat) {
    if (self) self->PvpOnPlayerExit(seat);
  };
  clientRoom->PvpOnAllReady = [self](int level, int mode) {
    if (self) self->PvpOnAllReady(level, mode);
  };
  clientRoom->PvpOnCancelReady = [self] {
    if (self) self->PvpOnCancelReady();
  };
}

void PVP_Matching1vs1::DisposeAllTimers() {
  // Handles are cleared as well as disposed, since the start methods test them with IsRunning. The
  // countdown isn't among them; StopCountDown handles that one.
  for (TimerHandle* timer : {&timerBotObservable, &timerMatchingObservableProcess_2, &timeOutObservable}) {
    timer->Dispose();
    *timer = {};
  }
}

// Waiting alone.

void PVP_Matching1vs1::StartBotTimer() {
  // A running timer isn't restarted. Widening doesn't stop it either: a room rejoined after second
  // 7 and still empty gets its bot at second 20 of the whole wait, about 13 seconds later.
  if (timerBotObservable.IsRunning()) return;
  timerBotObservable = Timers::After(ThisLife(), kSecondsToBot, [this] {
    timerBotObservable = {};
    if (!clientRoom) return;
    // Locking comes before the seat is tested, so that no player can slip in between the test and
    // the bot. If someone has already taken the seat, no bot is added.
    clientRoom->LockRoom();
    if (!clientRoom->IsFull()) clientRoom->EnableBot1vs1();
  });
}

void PVP_Matching1vs1::StartWaitingSeconds() {
  if (timeOutObservable.IsRunning()) return;
  gPointWin->SetActive(false);
  gPointLose->SetActive(false);
  const auto show = [this] { txtTimeOut->SetText(Format("{0:00}", waitedSeconds)); };
  // Starts at 1 and is shown straight away, so the text reads "01" during the first second and
  // "02" after the first tick.
  waitedSeconds = 1;
  show();
  timeOutObservable = Timers::Every(ThisLife(), 1, [this, show] {
    ++waitedSeconds;
    show();
  });
}

// The band widens only in the lobby: the battle scene's entry has no screen to rejoin from.
void PVP_Matching1vs1::StartWidening() {
  const PVPControler* entry = PVPControler::Instance().Get();
  // The streak filters have no band, so there is nothing to widen for them.
  if (!entry || entry->typeSqlLobbyFilter != TypeSqlLobbyFilter::NORMAl) return;
  if (Service<Scenes>().Current() != LoadingScene::kLobby) return;
  timerMatchingObservableProcess_2 = Timers::After(ThisLife(), kSecondsToWiden, [this] {
    timerMatchingObservableProcess_2 = {};
    // The opponent may have arrived in the meantime; leaving then would break up a complete room.
    if (!clientRoom || clientRoom->IsFull()) return;
    // Set before leaving: the lobby, where the rejoin reads it, may come before the leave's own callback.
    const auto widen = [] {
      if (PVPControler* entry = PVPControler::Instance().Get())
        entry->typeProcessFilterPvp = TypeProcessFilterPvp::PROCESS_2;
    };
    widen();
    awaitingRejoin = true;
    clientRoom->LeaveRoom(widen);
  });
}

void PVP_Matching1vs1::Rejoin() {
  // The entry calls this without knowing why the lobby was reached; only a leave made for widening
  // passes. The flag is used up here, so one widening gives one rejoin.
  if (!IsShow() || isClickExit || !std::exchange(awaitingRejoin, false)) return;
  PVPControler* entry = PVPControler::Instance().Get();
  if (!entry) return;
  const Ref<PVP_Matching1vs1> self = this;
  ClientRoom::JoinRandomRoomNormal(
      kSeats, entry->GetSqlLobbyFilter(TypeSqlLobbyFilter::NORMAl, entry->typeProcessFilterPvp),
      [self] {
        if (!self) return;
        // Fetched again, because the old reference belongs to the room that was left.
        self->clientRoom = ClientRoom::instance();
        if (!self->clientRoom) return;
        self->InstallCallbacks();
        auto& seats = self->clientRoom->PlayerManager();
        // The seat is still empty, so the wait goes on with the seconds and the bot timer
        // untouched; they are stopped only once an opponent is there.
        if (!seats.GetRoomPlayer(kOpponentSeat)) return self->opponentCard->HideNoEffect();
        self->DisposeAllTimers();
        self->opponentCard->ShowNoEffect(seats.GetPlayerInfo(kOpponentSeat));
        self->StartCountDown();
      },
      [] {
        WaitingCanvas::Instance()->Hide();
        DialogBehaviour::Instance()->ShowDialogConfirm(LocalizePvp::cannot_join_room(),
                                                       LocalizePvp::disconnected_try_again());
      });
}

// The room's news.

void PVP_Matching1vs1::PvpOnPlayerJoin(int seat) {
  DisposeAllTimers();
  auto& seats = clientRoom->PlayerManager();
  (seat == 0 ? playerCard : opponentCard)->Show(seats.GetPlayerInfo(seat));
  if (!clientRoom->IsFull()) return;
  // Closed before the countdown starts, so that no further player is sent to a full room.
  clientRoom->LockRoom();
  StartCountDown();
}

// The seat number isn't needed: with two seats, the one who left is the opponent.
void PVP_Matching1vs1::PvpOnPlayerExit(int /*seat*/) {
  // Undoes the lock made when the room filled up; otherwise nobody could take the free seat.
  clientRoom->UnlockRoom();
  // The join disposed the old timer, so the remaining player gets a full 20 seconds again before a
  // bot comes.
  StartBotTimer();
  StartWaitingSeconds();
  txtTimeOut->GetNode()->SetActive(true);
  imgCountDown->GetNode()->SetActive(false);
  imgReadyFight->GetNode()->SetActive(false);
  StopCountDown();
  opponentCard->Hide();
  // Waiting again: the player may leave again.
  exitButton->GetNode()->SetActive(true);
  SetNoBack(false);
}

// The ready exchange was called off, so the ways out that StartCountDown had closed are opened
// again.
void PVP_Matching1vs1::PvpOnCancelReady() {
  exitButton->GetNode()->SetActive(true);
  SetNoBack(false);
}

void PVP_Matching1vs1::PvpOnAllReady(int level, int mode) {
  ReportMatchStart(*clientRoom, 0);
  Profile& profile = RunningProfile();
  // The level, mode and game mode travel to the battle scene through the profile, so they have to
  // be set before the load begins.
  profile.CurrentLevelSelect = level;
  profile.CurrentModeSelect = mode;
  profile.CurrentGameMode = GameMode::PVP;
  // Freed before the scene changes, or the back key would stay blocked in the battle.
  SetNoBack(false);
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
}

// Player1 is this account with its saved points, Player2 whatever the opponent's seat holds. Being
// static and given the room, it can also report a rematch when this screen isn't open.
void PVP_Matching1vs1::ReportMatchStart(ClientRoom& room, int rematchCount) {
  const auto& opponent = room.PlayerManager().GetPlayerInfo(kOpponentSeat);
  const ProfileModel& account = Context::CurrentUserProfile();
  net::CreateRoomPVPRequest request;
  request.RoomId = room.RoomName();
  request.Player1 = account.ZentorId;
  request.Player2 = opponent.uniqueId;
  request.Player1_Country = ReportedCountry(account.CountryCode);
  request.Player2_Country = ReportedCountry(opponent.countryCode);
  request.Player1_ELO = PlayerDataManager::GetPvpPoint();
  request.Player2_ELO = opponent.pvpPoint;
  request.RematchCount = rematchCount;
  ZentorIO::Instance().SendMessageG(request);
}

// The countdown.

void PVP_Matching1vs1::StartCountDown() {
  // From here the player can't leave: the button and the back key return only if the opponent
  // goes, the ready is cancelled or the battle loads.
  exitButton->GetNode()->SetActive(false);
  SetNoBack(true);
  txtTimeOut->GetNode()->SetActive(false);
  imgCountDown->GetNode()->SetActive(true);
  imgReadyFight->GetNode()->SetActive(true);
  ShowEloPreview();
  // Ends a countdown that may still be running; two tickers would advance the digits twice a
  // second.
  StopCountDown();
  countDownTicks = 0;
  // The size is set directly, so the first digit has something to shrink from; later ones are
  // enlarged by TickCountDown.
  imgCountDown->GetNode()->SetLocalScale(kDigitBig);
  ShowDigit(0);
  audioSource->Play();  // three beats and the start, a second apart
  countDownObservable = Timers::Every(ThisLife(), 1, [this] { TickCountDown(); });
}

void PVP_Matching1vs1::ShowEloPreview() {
  const auto& seats = clientRoom->PlayerManager();
  const int own = seats.GetPlayerInfo(0).pvpPoint;
  const int opponent = seats.GetPlayerInfo(kOpponentSeat).pvpPoint;
  // Kept in the profile and not on the screen, so it is still there once the battle has replaced
  // this scene.
  RunningProfile().pvpPointOpponent = opponent;
  gPointWin->SetActive(true);
  gPointLose->SetActive(true);
  winPointText->SetText(EloRank::PreviewWin(own, opponent));
  loosePointText->SetText(EloRank::PreviewLoss(own, opponent));
}

void PVP_Matching1vs1::ShowDigit(int index) {
  listSprCountDown.at(index).ShowOn(*imgCountDown);
  // Fits the image to the new picture, which may differ in size from the one before.
  imgCountDown->SetNativeSize();
  tween::Scale(imgCountDown->GetNode(), kDigitRest, kDigitEase).BindTo(ThisLife());
}

void PVP_Matching1vs1::TickCountDown() {
  // Picture 0 is up from the start; tick 1 brings picture 1, tick 2 picture 2, and tick 3 ends the
  // countdown, so 3, 2 and 1 get about a second each.
  if (++countDownTicks < kCountDownDigits) {
    tween::Scale(imgCountDown->GetNode(), kDigitBig, kDigitEase)
        .BindTo(ThisLife())
        .OnComplete([this, next = countDownTicks] { ShowDigit(next); });
    return;
  }
  imgCountDown->GetNode()->SetActive(false);
  StopCountDown();
  FinishCountDown();
}

void PVP_Matching1vs1::StopCountDown() {
  countDownObservable.Dispose();
  countDownObservable = {};
}

void PVP_Matching1vs1::FinishCountDown() {
  exitButton->GetNode()->SetActive(false);
  // When the network is gone, checkInternet shows the message and closes this screen, so no ready
  // is sent. A scene without an entry skips the test.
  if (PVPControler* entry = PVPControler::Instance().Get(); entry && !entry->checkInternet()) return;
  if (!clientRoom) return;
  // Only the master chooses the levels; the other side sends an empty list, which just says it is
  // ready.
  if (!clientRoom->IsMasterClient()) return clientRoom->SendReady("");
  // The opponent may have left during the last beat; the master doesn't start a match with an
  // empty seat.
  if (clientRoom->numberPlayers != kSeats) return;
  auto& seats = clientRoom->PlayerManager();
  if (seats.IsFake(kOpponentSeat)) {
    // IsFake makes this cast valid. A fake opponent brings its own level and mode, so those are
    // sent instead of a new draw.
    const auto& recorded = static_cast<const FakeRoomPlayer&>(*seats.GetRoomPlayer(kOpponentSeat)).levelInfo;
    return clientRoom->sendReady(recorded.level, recorded.mode);
  }
  clientRoom->SendReady(DrawLevels());
}

// Leaving.

void PVP_Matching1vs1::Exit() {
  // Leaving brings the lobby back, and with this flag set Rejoin won't seek another room for a
  // player who is going.
  isClickExit = true;
  awaitingRejoin = false;
  imgCountDown->GetNode()->SetActive(false);
  imgReadyFight->GetNode()->SetActive(false);
  DisposeAllTimers();
  StopCountDown();
  if (PVPControler* entry = PVPControler::Instance().Get()) entry->ActionJoinLobbyWhenCreateAgainRoom = {};
  WaitingCanvas::Instance()->Show(LocalizePvp::leaving_room());
  if (clientRoom) {
    // The screen stays up under the overlay until the room has been left. The overlay is hidden
    // even if the screen has been destroyed by then.
    clientRoom->LeaveRoom([self = Ref(this)] {
      WaitingCanvas::Instance()->Hide();
      // Close calls the base class's back action; this class's own override would start Exit
      // again.
      if (self && self->IsShow()) self->Close();
    });
  } else {
    // With no room there is no leave to wait for, so the screen closes at once.
    WaitingCanvas::Instance()->Hide();
    if (IsShow()) Close();
  }
  SetNoBack(false);
}

PYRE_BEHAVIOUR(PVP_Matching1vs1);

}  // namespace pyre
