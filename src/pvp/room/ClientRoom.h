#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Timers.h"
#include "foundation/rules/PvpRules.h"
#include "pvp/room/PlayerInfo.h"
#include "pvp/room/PvpNetwork.h"

namespace pyre {

struct LevelInfo;

enum class ClientRoomState : unsigned char { INITED, CONNECTING, CONNECTED, PLAYING, ENDGAME, EXITED };

/// This device's side of one match room: it finds or makes the room, keeps its seats, sends and hears the match's
/// calls, turns what the room service says into the callbacks below, pings the other side, draws the tie-break on the
/// master client and carries the rematch. It lives on the object "__pvp__", which outlasts scenes; there is at most
/// one. Opponents that this device plays itself (a bot, a recorded game) sit in seats like people, with actor -2.
class ClientRoom final : public Behaviour, public RoomServiceListener {
 public:
  static constexpr unsigned char JOIN_RANDOM = 0;
  static constexpr unsigned char JOIN_WITH_NAME = 1;
  static constexpr unsigned char CREATE_WITH_NAME = 2;
  static constexpr float TIME_OUT_SEND = 3;
  static constexpr int kPlayerTtlMs = 15000;
  static constexpr int kEmptyRoomTtlMs = 15000;
  static constexpr char kObjectName[] = "__pvp__";
  static constexpr char kSqlLobby[] = "customSqlLobby";
  static constexpr char kBotLobby[] = "bot";
  /// After a refused rejoin the next one waits this long, twice as long after each further refusal up to the longest,
  /// and none is asked once the room's time to keep the seat has gone by since the first refusal.
  static constexpr float kFirstRejoinPause = 0.25f;
  static constexpr float kLongestRejoinPause = 2;
  /// How long an emotion face made while the link is down may wait for the rejoin; an older one is not shown late.
  static constexpr double kFreshFaceSeconds = 3;

  /// The room client now, or null.
  static ClientRoom* instance();

  // Entries: each returns the new room client, or null.
  static ClientRoom* JoinRandomRoomNormal(int seats, const std::string& sqlFilter, Action success, Action failure);
  static ClientRoom* joinRandomRoom_Bot(int seats, const Json& roomProperties,
                                        const std::vector<std::string>& lobbyProps, Action success, Action failure);
  static ClientRoom* createRoomWithName(const std::string& name, int seats, const Json& roomProperties,
                                        const std::vector<std::string>& lobbyProps, Action success, Action failure);
  static ClientRoom* joinRoomWithName(const std::string& name, int seats, const Json& roomProperties,
                                      const std::vector<std::string>& lobbyProps, Action success, Action failure);
  static void cleanClientRoomIfNeeded();

  PvP_PlayerManager& PlayerManager() { return *_playerManager; }
  bool IsFull() const { return _playerManager && _playerManager->IsFull(); }
  ClientRoomState roomState = ClientRoomState::INITED;
  int numberPlayers = 2;

  void SendReady(const std::string& infoLevel);
  void sendReady(int level, int mode);
  void SendPlayerLoadingDone();
  void updateScore(int score);
  void UpdateHp(float hp);
  void UpdateNumberOfLife(int lives);
  void UpdateEmotionFace(int emotion);
  void updateItem(int item);
  void updateShieldInfo(int count);
  void EndGame(int score);
  void Fail();
  void FailBot();
  void UpdateScoreBot(int score);
  void EnableBot1vs1();
  bool DoLuckyScoreIfNeeded();
  void Rematch();
  bool IsLocalPlayerWannaReplay() const;
  void SetTimerBotRematch1vs1();
  void SetTimerFakeRematch1vs1();
  void FakeOrBotExit1vs1();
  void FakeRematch1vs1(const LevelInfo& levelInfo);
  void EnableFake1vs1(Action done, Action err);
  void LoadLevelInfo(std::function<void(const LevelInfo&)> done, Action err,
                     std::optional<Helper::Level_Mode> levelMode = std::nullopt);
  void LockRoom();
  void UnlockRoom();
  /// Leaves the room; the callback runs once it is left, also when there was no room to leave.
  void LeaveRoom(Action callback);

  /// The room's name on the service.
  std::string RoomName() const { return PvpNetwork::Get().RoomName(); }
  bool IsMasterClient() const { return PvpNetwork::Get().IsMasterClient(); }
  /// This device's actor in the room, also while its link is down and the seat waits for it.
  int LocalActor() const;

  // The match's levels, and the one the ready exchange named.
  std::vector<Helper::Level_Mode> listLevelModePvP;
  int level = 0;
  int mode = 0;

  // What the screens and the match controller listen to; each is called only when set.
  std::function<void()> PvpOnDisconnect;
  std::function<void(int)> PvpOnPlayerJoin, PvpOnPlayerExit;
  std::function<void(int, int)> PvpOnScoreChange;
  std::function<void(int, float)> PvpOnHpChange;
  std::function<void(int, int)> PvpOnEatItem, PVPOnUpdateShieldInfo;
  std::function<void(int, int)> PvpOnAllReady;
  std::function<void(int, int)> PvpOnNumberLifeChange;
  std::function<void()> PvpOnCancelReady, PvpOnAllEndGame;
  std::function<void(int)> PvpOnPlayerFail;
  std::function<void()> PvpOnReceiveLuckyMoney;
  std::function<void()> PVPOnOtherWantRematch, PVPOnAllWannaRematch, PVPOnOtherExitRematch;
  std::function<void(int, int)> PvpOnRunEmotionFace;
  std::function<void()> PvpOnAllPlayerLoadingDone;
  std::function<void(bool)> WarningOtherDisconnect;
  std::function<void()> ReconnectSuccessed;

  // The handlers of the peer calls, which the bot and the recorded game also reach with actor -2.
  void _sendReady(int actor, int level, int mode);
  void _sendLevel(int actor, const std::string& levels);
  void _updateHp(float hp, int actor);
  void _updateItem(int item, int actor);
  void _updateShieldInfo(int count, int actor);
  void _updateEmotion(int emotion, int actor);
  void _Fail(int actor);
  void _EndGame(int score, int actor);
  void _Rematch(int actor);
  void _DoLuckyMoney(int n, const std::vector<std::int64_t>& actors, const std::vector<std::int64_t>& scores);
  void _SendPing(int actor);
  void _updateScore(int score, int actor);
  void _UpdateNumberOfLife(int lives, int actor);

  /// The player-left steps for a player of this room (also for a bot or recording that leaves).
  void OnPlayerLeftRoom(const std::shared_ptr<RoomPlayer>& player) override;
  /// The player-entered steps.
  void OnPlayerEnteredRoom(const std::shared_ptr<RoomPlayer>& player) override;

  bool IsTornDown() const { return isTornDown; }
  /// Keeps a timer among the room client's own, disposed with it.
  void Keep(TimerHandle timer) { disposables.push_back(std::move(timer)); }

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static constexpr int kFourSeats = 4;

  /// The match ended with the first `drawnSeats` seats of a four-seat room level, as a developer switch asks.
  void EndInADraw(int drawnSeats);
  static ClientRoom* Enter(unsigned char kind, int seats);
  /// Enters as above and keeps the room's properties and callbacks; a refusal runs `failure` at once.
  static ClientRoom* Enter(unsigned char kind, int seats, const Json& props, const std::vector<std::string>& lobbyProps,
                           Action success, Action failure);
  /// Whether the room service answers; says so in the log when it does not.
  static bool IsServiceConnected();
  void StartEntry();
  void CreateRandomRoom();
  void ResetForNewGame();
  void ReadyCheck();
  void LoadingCheck();
  void MarkTrack();
  /// The match ends for this player with the score it has: every other seat failed or left.
  bool EndIfAllOthersGone();
  /// The match ends once every seat has its result, whichever news of the last one came first.
  void EndIfAllEnded();
  void ArmOpponentRematch();
  void CatchUpOnTheOthers();
  void SendRpc(const std::string& name, std::vector<net::room::Value> args, bool toAll);
  /// Whether the link was lost during the match and the seat is not yet taken back.
  bool IsAway() const;
  void AskRejoinAgain(const std::string& reason);
  /// Back in the room: the calls made while away that still matter go, once each, in the order they were made.
  void SendHeldCalls();
  void Dispatch(int sender, const std::string& name, const std::vector<net::room::Value>& args, bool fromNetwork);
  void TearDown();
  void DisposeAll();

  void OnJoinedRoom() override;
  void OnJoinedLobby() override;
  void OnJoinRandomFailed(const std::string& reason) override;
  void OnJoinRoomFailed(const std::string& reason) override;
  void OnCreateRoomFailed(const std::string& reason) override;
  void OnPlayerPropertiesUpdate(const std::shared_ptr<RoomPlayer>& player,
                                const net::room::Properties& changed) override;
  void OnLeftRoom() override;
  void OnDisconnected(const std::string& reason) override;
  void OnRpc(int sender, const std::string& name, const std::vector<net::room::Value>& args) override;

  net::room::Properties roomProperties;
  std::vector<std::string> lobbyProperties;
  Action connectSucessCallback, connectFailedCallback, leftRoomCallback;
  std::vector<TimerHandle> disposables;
  bool isCheckReady = false;
  bool isSendReadyRPC = false;
  bool isCheckLoadingDone = false;
  float timeToSendPing = 0;
  float timeToCheckConnect = 0;
  double timeOtherLastSendPing = 0;
  std::unique_ptr<PvP_PlayerManager> _playerManager;
  unsigned char _action = JOIN_RANDOM;
  std::string _infoLevel;
  std::string roomName;
  bool isTornDown = false;

  /// A call made while the link was down, kept for the rejoin; it goes only while younger than `freshFor` seconds.
  struct HeldCall {
    std::string name;
    std::vector<net::room::Value> args;
    double madeAt = 0;
    double freshFor = 0;
  };
  std::vector<HeldCall> heldCalls;
  bool isAway = false;
  int refusedRejoins = 0;
  double firstRefusedRejoinAt = 0;
};

/// A room property table from the rules' JSON form.
net::room::Properties ToRoomProperties(const Json& json);

}  // namespace pyre
