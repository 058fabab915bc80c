#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/rules/PvpRules.h"
#include "net/room/RoomClient.h"

namespace pyre {

class ClientRoom;

/// A seat's state in the match.
enum class PlayerState : unsigned char { CONNECTED, READY, LOADING_GAMEPLAY, PLAYING, ENDGAME, WANNA_REPLAY, EXITED };

/// A player of a room: a person on the room service, or an opponent that this device plays itself (a bot or a recorded
/// game, actor -2), which carries its properties here.
class RoomPlayer {
 public:
  static constexpr int kLocalOpponentActor = -2;

  RoomPlayer(int actorNumber, std::string nickName, net::room::Properties props, bool isLocal)
      : ActorNumber(actorNumber), NickName(std::move(nickName)), CustomProperties(std::move(props)), IsLocal(isLocal) {}
  virtual ~RoomPlayer() = default;
  /// Ends whatever an opponent of this device's own has running.
  virtual void Stop() {}
  virtual bool IsBot() const { return false; }
  virtual bool IsFake() const { return false; }

  int ActorNumber = 0;
  std::string NickName;
  net::room::Properties CustomProperties;
  bool IsLocal = false;
};

/// One seat: who sits there, what they published, and their live values in the match.
class PlayerInfo {
 public:
  static constexpr int FAIL_SCORE = -1;

  explicit PlayerInfo(int pos) : pos(pos) {}

  /// Seats a player and reads all it published; none only clears the reference, keeping what was read.
  void SetRoomPlayer(std::shared_ptr<RoomPlayer> player);
  void ResetForNewGame();

  std::string name;
  int avatar = 0;
  int pvpPoint = 0;
  std::string dataInfoSlotsDragon;
  std::optional<InfoSlotsDragon> infoSlotsDragon;
  std::string dataAdvancedTech;
  std::optional<std::vector<int>> listInfoAdvancedTechs;
  std::string countryCode = "other";
  std::string avatarUrl;
  int tempScore = 0;
  std::string uniqueId;
  int pos = 0;
  int score = 0;
  int luckyScore = 0;
  float hp = 1;
  PlayerState state = PlayerState::EXITED;
  int order = 0;
  int numberOfLife = 1;
  bool isSendReadyToPlay = false;
  /// Who sits here; none when the seat is empty.
  std::shared_ptr<pyre::RoomPlayer> roomPlayer;
};

/// Reads a property of the kind asked for; leaves `out` as it was when the key is absent or of another kind.
template <class T>
bool TryGetValue(const net::room::Properties& table, std::string_view key, T& out);

/// The seats of a room. Seat 0 is always this device's player.
class PvP_PlayerManager {
 public:
  static constexpr int DISCONNECTED_SCORE = -2;
  static constexpr int FAIL_SCORE = PlayerInfo::FAIL_SCORE;

  PvP_PlayerManager(int seats, std::shared_ptr<RoomPlayer> localPlayer);

  int SIZE() const { return static_cast<int>(players.size()); }
  PlayerInfo& GetPlayerInfo(int seat) { return players.at(seat); }
  const PlayerInfo& GetPlayerInfo(int seat) const { return players.at(seat); }
  PlayerInfo* GetPlayerInfoByID(int actor);
  int GetPos(int actor) const;
  std::shared_ptr<RoomPlayer> GetRoomPlayer(int seat) const;
  int AddPlayers(std::shared_ptr<RoomPlayer> player);
  /// Empties that player's seat (never seat 0): one who leaves a match scores DISCONNECTED_SCORE, one who leaves a
  /// settled match keeps the score it ended with. Its seat, or -1 when the player had none.
  int RemovePlayer(int actor, bool isSettled = false);
  void SetState(int actor, PlayerState state);
  PlayerState GetState(int actor) const;
  void SetStateLocalPlayer(PlayerState state) { players[0].state = state; }
  PlayerState GetStateLocalPlayer() const { return players[0].state; }
  void SetSendReady(int actor, bool sent);
  bool IsSendReady(int actor) const;
  void ResetAllSendReady();

  bool IsFull() const;
  bool CheckFullAndAllReady() const;
  bool CheckFullAndAllSendReady() const;
  bool CheckFullAndAllPlaying() const;
  bool CheckAllEndGameOrExit() const;
  bool CheckAllWannaReplay() const;
  bool CheckAllWannaReplayOrReady() const;
  bool CheckAllFailOrExitButMe() const;
  void setAllPlaying();
  void setAllConnected();

  int SetScore(int actor, int score);
  int SetHp(int actor, float hp);
  int SetNumberOfLife(int actor, int lives);
  /// The seat's result, for a seat still playing; stops an opponent this device plays. -1 otherwise.
  int EndGame(int actor, int score);
  void calculateOrder();
  std::vector<PlayerInfo*> getTop();
  int getHighestScore() const;
  int GetDeltaScore(int a, int b) const { return players.at(a).score - players.at(b).score; }
  bool IsFailed(int seat) const { return players.at(seat).score == FAIL_SCORE; }
  bool IsBot(int seat) const;
  bool IsFake(int seat) const;
  void browseAllBotPlayer(const std::function<void(PlayerInfo&)>& action);
  void browserAllFakePlayer(const std::function<void(PlayerInfo&)>& action);
  void browseAllFakeOrBotPlayer(const std::function<void(PlayerInfo&)>& action);
  int getNumberPlayer() const;
  int getNumberPlayerMissing() const { return SIZE() - getNumberPlayer(); }
  void ResetForNewGame();

  /// Writes this device's player's own properties (or an opponent's of its own), sending the whole table.
  static void SetPlayerStatus(RoomPlayer& player, PlayerState state);
  static void SetPlayerProperties(RoomPlayer& player, const PlayerInfo& info);
  static void SetPlayerProperties(RoomPlayer& player, std::string_view key, net::room::Value value);

  /// Reads the live values of a player's changed properties into its seat; keys absent or of another kind are kept.
  void UpdatePlayerPropertiesOnChange(int actor, const net::room::Properties& changed);

  std::vector<PlayerInfo> players;
};

}  // namespace pyre
