#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/scene/Timers.h"
#include "pvp/PVPRank.h"
#include "pvp/room/PlayerInfo.h"

namespace pyre {

class ClientRoom;

struct EventHP {
  float t = 0;
  float h = 0;
};
struct EventScore {
  float t = 0;
  int s = 0;
};
struct EventItem {
  float t = 0;
  int i = 0;
};
struct EventShield {
  float t = 0;
  int i = 0;
};
struct EventFailed {
  float t = 0;
};

/// One game that another player once played, as a timeline to replay.
struct LevelInfo {
  /// Reads the recording service's form; members it lacks keep their defaults.
  static LevelInfo FromJson(const Json& json);

  int version = 0;
  int shipType = 0;
  int levelShip = 0;
  int level = 0;
  int mode = 0;
  std::string name;
  std::string avatarUrl;
  PVPRank pvpRank = PVPRank::None;
  float winRate = 0;
  std::string countryCode;
  std::vector<EventHP> eHP;
  std::vector<EventScore> eScore;
  std::vector<EventItem> eItem;
  std::optional<std::vector<EventShield>> eShield = std::vector<EventShield>();
  std::optional<EventFailed> eFailed;
  int skin = 0;
  int rare = 0;
};

struct LoadPvpCompetitorRequest {
  int version = 1;
  int level = 0;
  int mode = 0;
  int levelShip = 1;
  Json ToJson() const;
};

struct LoadPvpCompetitorResponse {
  std::optional<std::string> error;
  LevelInfo levelInfo;
};

/// The recorded-opponent service over HTTP.
struct GCloudAPI {
  /// The address of a request: the service's base, "/pvp/LoadCompetitor?p=" and the request's JSON, percent-encoded.
  static std::string LoadPvpCompetitorUrl(const std::string& base, const LoadPvpCompetitorRequest& request);
  static std::optional<LoadPvpCompetitorResponse> ReadLoadPvpCompetitor(const std::string& body);
  static void LoadPvpCompetitor(const LoadPvpCompetitorRequest& request,
                                std::function<void(const LoadPvpCompetitorResponse&)> result,
                                std::function<void()> error);
};

/// A recorded game seated as an opponent: its events replay on timers from `StartGame`.
class FakeRoomPlayer final : public RoomPlayer {
 public:
  FakeRoomPlayer(ClientRoom& room, LevelInfo levelInfo);
  ~FakeRoomPlayer() override;

  void StartGame();
  void Stop() override;
  bool IsFake() const override { return true; }
  bool HasShieldInfo() const { return levelInfo.eShield.has_value(); }

  ClientRoom* clientRoom = nullptr;
  LevelInfo levelInfo;
  int nShield = 0;
  bool isStop = false;

 private:
  void At(float seconds, Action action);

  std::vector<TimerHandle> disposables;
};

}  // namespace pyre
