/*
 * Takes the player from the menu to a two-seat room and its matching screen. The steps are
 * asynchronous and handed on by callbacks: the backend's rating is read, the room service is
 * joined, and reaching the lobby runs whatever action was left waiting. Joins, random or named,
 * end in the same matching screen, which is kept and set up again at each opening. `state`
 * separates a chosen exit from a lost link, so it has to change before the connection does.
 */
#include "pvp/lobby/PVPControler.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Format.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/PvpRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/WaitingCanvas.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "net/messages/Pvp.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Network.h"
#include "pvp/LocalizePvp.h"
#include "pvp/PvpTracking.h"
#include "pvp/lobby/PVP_Matching1vs1.h"
#include "pvp/room/ClientRoom.h"
#include "pvp/screens/PVP_PrestartPvp1vs1.h"
#include "pvp/screens/RoomPopups.h"
#include "pvp/screens/UIRankingPvp1vs1.h"

namespace pyre {
namespace {

/// Three matches lost, or won, in a row turn quick play from the player's band to weaker, or stronger, rivals.
constexpr int kStreakForFilter = 3;
constexpr char kRatingBoard[] = "PVP";
// Limit for the rating request; once it has passed, the entry goes on with the points saved on the
// device.
constexpr float kRatingWaitSeconds = 5;

void Message(const std::string& title, const std::string& text, Action onClose = {}) {
  DialogBehaviour::Instance()->ShowDialogConfirm(title, text, std::move(onClose));
}

WaitingOverlay& Waiting() { return *WaitingCanvas::Instance(); }

/// The creators' ratings of the rating bands.
int LowOf(int band) { return Tables().configRankPvp.listConfigRanksPvp.at(band).RangRanks[0]; }
// `at` throws for a band outside the table, so a band has to be checked before it gets here.
int HighOf(int band) { return Tables().configRankPvp.listConfigRanksPvp.at(band).RangRanks[1]; }

}  // namespace

PVPRoomInfo& PVPRoomInfo::Get() { return Service<PVPRoomInfo>(); }

// Both fields are written together, so an amount from an earlier room can't survive beside a new
// currency.
void PVPRoomInfo::Set(TypeMoney type, int amount) {
  Get().typeMoney = type;
  Get().n = amount;
}

// Puts the time scale back to 1, whatever an earlier scene left, and starts listening to the room
// service; OnJoinedLobby and OnDisconnected depend on that registration.
void PVPControler::OnAwake() {
  Time::SetScale(1);
  state = PVPState::EXITED;
  Service<SessionManager>().NewSessionAction = [] { Log::Debug("PvP: a new session has begun"); };
  PvpNetwork::Get().AddListener(this);
}

// Pairs with AddListener in OnAwake; without it the network would hold on to a listener that has
// been destroyed.
void PVPControler::OnDestroy() { PvpNetwork::Get().RemoveListener(this); }

// The entry.

void PVPControler::ShowLobbyFromMainMenu() {
  if (!checkInternet()) return;
  // Set before connecting, because OnDisconnected stays silent while the state is EXITED and a
  // failed login would go unreported.
  state = PVPState::INLOBBY;
  // This way skips the board, which brings the backend's rating: the room, the bot and the result's points must
  // count from that one, not from a copy on this device that a new season or another device has left behind.
  ReadRating([self = Ref(this)] {
    if (!self) return;
    self->Login([self] {
      // The overlay isn't part of this object, so it is hidden even when the entry was destroyed
      // during the login.
      Waiting().Hide();
      if (self) self->OpenPopupPrestartPvp1vs1();
    });
  });
}

void PVPControler::ReadRating(Action done) {
  Waiting().Show(LocalizePvp::loading());
  net::LeaderBoardMyScoreRequest request;
  request.LeaderBoardName = kRatingBoard;
  // Without an answer the device's copy stands: the way in never waits for longer than the wait allows.
  auto once = std::make_shared<Action>(std::move(done));
  // Answer, error and timeout share this step. The action is emptied before it runs, so an answer
  // that comes after the timeout can still save the rating but can't log in a second time.
  const auto goOn = [once] {
    if (*once) std::exchange(*once, {})();
  };
  ZentorIO::Instance().SendMessageT(
      request,
      [goOn](const net::MessageResponse& reply) {
        // A reply that can't be read leaves the saved points as they are, and the entry still goes
        // on.
        if (const auto score = net::ReadAs<net::InfoMyScore>(reply.Body.text))
          PlayerDataManager::SavePvpPoint(score->Score);
        goOn();
      },
      [goOn](const net::ZentorError&) { goOn(); }, kRatingWaitSeconds, [goOn] { goOn(); });
}

// With a live connection `done` runs at once, inside this call; otherwise it is stored and runs
// from OnJoinedLobby.
void PVPControler::Login(Action done) {
  PvpNetwork& network = PvpNetwork::Get();
  if (network.IsConnected()) {
    Helper::SyncPvpInfo();
    if (done) done();
    return;
  }
  network.ConnectUsingSettings(kGameVersion);
  Waiting().Show(LocalizePvp::connecting());
  Helper::SyncPvpInfo();
  network.SetLocalProperties({{Helper::PvPPlayer_Score, std::int64_t{0}},
                              {Helper::PvPPlayer_Hp, 1.0},
                              {Helper::PvPPlayer_State, static_cast<std::int64_t>(PlayerState::CONNECTED)}});
  // There is room for one waiting action: another login before the lobby is reached replaces it.
  showLobbyFromMainMenuCallback = std::move(done);
}

// Shows the message itself, so callers simply return on false.
bool PVPControler::checkInternet() {
  if (Service<Network>().isReachable) return true;
  HideAllPopup();
  Message(LocalizePvp::cannot_join_room(), LocalizePvp::disconnected_try_again(), [this] { Back(); });
  return false;
}

void PVPControler::Back() {
  HideAll();
  // Comes before Disconnect, so that the resulting OnDisconnected finds EXITED and doesn't report
  // a lost link to a player who chose to leave.
  state = PVPState::EXITED;
  RunningProfile().CurrentGameMode = GameMode::CAMPAIGN;
  PvpNetwork::Get().Disconnect();
}

// Goes through the screen's back action, which also leaves the room; merely hiding the screen
// would keep the seat taken.
void PVPControler::HideAll() {
  if (matchingScreen && matchingScreen->IsShow()) matchingScreen->OnBackPressed();
}

// The overlay goes down first, because leaving a room puts up one of its own that must stay until
// the room has been left.
void PVPControler::HideAllPopup() {
  Waiting().Hide();
  HideAll();
}

// Quick play.

void PVPControler::OnPlayButtonClick() {
  if (!checkInternet()) return;
  PVPRoomInfo::Set(TypeMoney::Free, 0);
  Waiting().Show(LocalizePvp::joining_room(), [] {
    Waiting().Hide();
    Message(LocalizePvp::timeout(), LocalizePvp::cannot_join_room_try_again());
    ClientRoom::cleanClientRoomIfNeeded();
  });
  // Losses count first: a player on a losing streak meets no stronger rival.
  if (PlayerDataManager::GetNumberLosePvp() >= kStreakForFilter) {
    // The process value is left alone for a streak, since GetSqlLobbyFilter returns before reading
    // it.
    typeSqlLobbyFilter = TypeSqlLobbyFilter::PLAYER_LOSE;
  } else if (PlayerDataManager::GetNumberWinPvp() >= kStreakForFilter) {
    typeSqlLobbyFilter = TypeSqlLobbyFilter::PLAYER_WIN;
  } else {
    typeSqlLobbyFilter = TypeSqlLobbyFilter::NORMAl;
    // An earlier search may have widened this to PROCESS_2; a new quick play starts from the own
    // band again.
    typeProcessFilterPvp = TypeProcessFilterPvp::PROCESS_1;
  }
  JoinRandom(GetSqlLobbyFilter(typeSqlLobbyFilter, typeProcessFilterPvp));
}

void PVPControler::JoinRandom(const std::string& filter) {
  ClientRoom::JoinRandomRoomNormal(
      kRoomSeats, filter, [this] { ShowMatching1vs1(); }, [this] { OnJoinFailed(); });
}

void PVPControler::OnJoinFailed() {
  Waiting().Hide();
  Message(LocalizePvp::cannot_join_room(), LocalizePvp::disconnected_try_again());
}

// With 1200 points a losing streak gives "C0 <= 1200" and a winning one "C0 > 1200". Without a
// streak, a player in band 2 of five searches from the low to the high of band 2 under PROCESS_1,
// and from the low of band 1 to the high of band 3 under PROCESS_2.
std::string PVPControler::GetSqlLobbyFilter(TypeSqlLobbyFilter type, TypeProcessFilterPvp typeProcess) const {
  const int points = PlayerDataManager::GetPvpPoint();
  switch (type) {
    case TypeSqlLobbyFilter::PLAYER_LOSE:
      return Format("C0 <= {0}", points);
    case TypeSqlLobbyFilter::PLAYER_WIN:
      return Format("C0 > {0}", points);
    case TypeSqlLobbyFilter::NORMAl:
      break;
  }
  // An empty table gives -1 here, so the range check below turns down every band and the join runs
  // unfiltered.
  const int top = static_cast<int>(Tables().configRankPvp.listConfigRanksPvp.size()) - 1;
  const int band = PlayerDataManager::GetCurrentRankEloPvp();
  if (band < 0 || band > top) return {};
  switch (typeProcess) {
    case TypeProcessFilterPvp::PROCESS_1:
      // No upper limit for the top band, so ratings beyond the table's last number still match.
      if (band == top) return Format("C0 >= {0}", LowOf(top));
      return Format("C0 BETWEEN {0} AND {1}", LowOf(band), HighOf(band));
    case TypeProcessFilterPvp::PROCESS_2:
      // Band 0 has no lower neighbour; `band - 1` would index outside the table.
      if (band == 0) return Format("C0 BETWEEN {0} AND {1}", LowOf(0), HighOf(1));
      if (band == top) return Format("C0 > {0}", LowOf(top));
      return Format("C0 BETWEEN {0} AND {1}", LowOf(band - 1), HighOf(band + 1));
    case TypeProcessFilterPvp::PROCESS_3:
      return Format("C0 >= {0}", LowOf(0));
  }
  return {};
}

// Only leaves a request: the join itself runs in OnJoinedLobby, without a rating filter.
void PVPControler::ShowQuickPlay1vs1() {
  _willShowQuickPlay1vs1 = true;
  Waiting().Show(LocalizePvp::joining_other_room());
}

// Named rooms.

bool PVPControler::checkRoomNameValid(const std::string& name) {
  static const std::regex kLettersAndDigits("^[a-zA-Z0-9]+$");
  std::string broken;
  // Length is tested before characters and counts bytes: "a" is too short, "abcdefghijk" with 11
  // is too long, and "ab c" fails on the space.
  if (name.size() < kShortestRoomName) {
    broken = LocalizePvp::must_contain_2_char();
  } else if (name.size() > kLongestRoomName) {
    broken = LocalizePvp::must_contain_10_char();
  } else if (!std::regex_match(name, kLettersAndDigits)) {
    broken = LocalizePvp::must_only_letter_number();
  }
  if (broken.empty()) return true;
  Message(LocalizePvp::room_name_is_not_valid(), broken);
  return false;
}

std::optional<net::room::RoomInfo> PVPControler::getRoomInfo(const std::string& name) const {
  if (!PvpNetwork::Get().InLobby()) {
    Log::Error("Not inside lobby");
    return std::nullopt;
  }
  // Searches the last list received, so a room made since then can be missed; the failure callback
  // in CreateRoomNamed covers that case.
  for (const auto& room : listedRooms)
    if (room.name == name) return room;
  return std::nullopt;
}

void PVPControler::OnCreateButtonClick() {
  if (!checkInternet()) return;
  // The callback is static and can outlive this entry, hence the weak reference.
  PVP_CreateRoom::onRequestCreateRoom = [self = Ref(this)](const std::string& name) {
    if (self) self->CreateRoomNamed(name);
  };
  PVP_CreateRoom::Instance()->Show(true, false);
}

void PVPControler::CreateRoomNamed(const std::string& name) {
  if (!checkInternet() || !checkRoomNameValid(name)) return;
  if (getRoomInfo(name)) return Message(LocalizePvp::cannot_create_room(), LocalizePvp::room_name_exits());
  Waiting().Show(LocalizePvp::Create_room(), [] {
    Waiting().Hide();
    Message(LocalizePvp::timeout(), LocalizePvp::Cannot_create_room_tryagain());
    ClientRoom::cleanClientRoomIfNeeded();
  });
  const auto lobbyVisible = Helper::LobbyProperties_CustomRoom;
  ClientRoom::createRoomWithName(
      name, kRoomSeats, Helper::RoomProperties(TypeMoney::Coin, 0, false, 1),
      std::vector<std::string>(lobbyVisible.begin(), lobbyVisible.end()),
      [this] {
        // The stake changes only once the room exists; a failed attempt leaves the previous one in
        // place.
        PVPRoomInfo::Set(TypeMoney::Coin, 0);
        ShowMatching1vs1();
      },
      [] {
        Waiting().Hide();
        Message(LocalizePvp::cannot_create_room(), LocalizePvp::room_name_exits());
      });
}

void PVPControler::LoginAndJoinRoomChallenge(const std::string& /*roomName*/) {
  if (state != PVPState::EXITED) return Message(LocalizePvp::cannot_join_room(), LocalizePvp::already_in_room());
  if (PlayerDataManager::GetLevelReached() > ServerConfig::PvpConfig().levelUnlock && checkInternet())
    state = PVPState::INLOBBY;
}

// The lobby's screens.

void PVPControler::ShowMatching1vs1() {
  OpenPopupPvpMatching1vs1();
  Waiting().Hide();
}

// The first loaded screen is kept and shown again later. Init has to run on each opening, because
// the screen must take up the room joined now.
void PVPControler::OpenPopupPvpMatching1vs1() {
  const auto onLoaded = [this](class PVP_Matching1vs1* loaded) {
    if (!matchingScreen) matchingScreen = loaded;
    matchingScreen->Show(true, true);
    matchingScreen->Init();
  };
  // Over the lobby's popups; in a scene without the lobby, under this entry.
  LobbyController* lobby = FindInScene<LobbyController>();
  Node* layer = lobby ? lobby->popupTranform1.Get() : GetNode();
  GameManager::Instance()->GetInstanceAsync(matchingScreen, onLoaded, PVP_Matching1vs1::kTemplate, layer);
}

void PVPControler::OpenPopupPrestartPvp1vs1() { OpenPrestartPvp1vs1(); }

void PVPControler::OpenPopupRankingPvp1vs1() { OpenUiRankingPvp1vs1(); }

// What the room service says.

void PVPControler::OnJoinedLobby() {
  state = PVPState::INLOBBY;
  // The answer arrives through OnRoomList and fills the list that getRoomInfo searches.
  PvpNetwork::Get().ListRooms("");
  // A waiting quick play goes first and skips the steps below. The flag is cleared as it is read,
  // so later returns to the lobby don't join again.
  if (std::exchange(_willShowQuickPlay1vs1, false)) return JoinRandom("");
  // Taken out before it runs, so one login opens the first screen once.
  if (Action done = std::exchange(showLobbyFromMainMenuCallback, {})) done();
  // Reached when the matching screen left its room to widen the search; the screen itself decides
  // whether a rejoin is due.
  if (matchingScreen && matchingScreen->IsShow() && ActionJoinLobbyWhenCreateAgainRoom)
    ActionJoinLobbyWhenCreateAgainRoom();
}

void PVPControler::OnDisconnected(const std::string& reason) {
  Log::Debug("PvP: the room service is gone (" + reason + ")");
  // EXITED means that Back caused the disconnect, so there is nothing to tell the player.
  if (state == PVPState::EXITED) return;
  HideAllPopup();
  Message(LocalizePvp::cannot_join_room(), LocalizePvp::disconnected_try_again(), [this] { Back(); });
}

PYRE_BEHAVIOUR(PVPControler);

}  // namespace pyre
