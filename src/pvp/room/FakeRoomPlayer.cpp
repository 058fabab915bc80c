/*
 * Fetches another player's recorded game over HTTP and replays it as an opponent in the room. The
 * response body becomes a LevelInfo, whose identity fields turn into the seat's room properties
 * and whose events are put on timers by StartGame. Those timers call the same ClientRoom handlers
 * that peer calls reach, under the local opponent's actor number, so the room needs no separate
 * path for a recording. The replay ends with Stop or with the player's destruction, and either one
 * disposes the pending timers.
 */
#include "pvp/room/FakeRoomPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Http.h"
#include "foundation/config/ServerConfig.h"
#include "net/Url.h"
#include "pvp/room/ClientRoom.h"

namespace pyre {
namespace {

constexpr int kShieldItem = 2;
// Range in seconds for how long a shield lasts when it has to be inferred from an item pickup.
constexpr float kShieldShortest = 5;
constexpr float kShieldLongest = 10;

template <class Event, class Read>
std::vector<Event> ReadEvents(const Json& list, const Read& read) {
  // Entries that are not objects are skipped, so a malformed one costs only itself and the rest
  // keep their order.
  std::vector<Event> events;
  for (const Json& item : list.Items())
    if (item.IsObject()) events.push_back(read(item));
  return events;
}

net::room::Properties PropertiesOf(const LevelInfo& info) {
  // Numbers are widened to int64 or double because TryGetValue looks for those types only. State,
  // score and health are absent here, so the seat takes its fallbacks for them.
  return {{Helper::PVPPlayer_Rank, static_cast<std::int64_t>(info.pvpRank)},
          {Helper::PVPPlayer_WinRate, static_cast<double>(info.winRate)},
          {Helper::PVPPlayer_ShipType, static_cast<std::int64_t>(info.shipType)},
          {Helper::PVPPlayer_ShipLevel, static_cast<std::int64_t>(info.levelShip)},
          {Helper::PVPPlayer_CountryCode, info.countryCode},
          {Helper::PVPPlayer_Skin, static_cast<std::int64_t>(info.skin)}};
}

}  // namespace

LevelInfo LevelInfo::FromJson(const Json& json) {
  LevelInfo info;
  info.version = json["version"].AsInt();
  info.shipType = json["shipType"].AsInt();
  info.levelShip = json["levelShip"].AsInt();
  info.level = json["level"].AsInt();
  info.mode = json["mode"].AsInt();
  info.name = json["name"].AsString();
  info.avatarUrl = json["avatarUrl"].AsString();
  // Clamped before the cast to the enum: 20 becomes 14, and the fallback is -1.
  info.pvpRank = static_cast<PVPRank>(std::clamp(json["pvpRank"].AsInt(-1), -1, 14));
  info.winRate = json["winRate"].AsFloat();
  info.countryCode = json["countryCode"].AsString();
  info.eHP = ReadEvents<EventHP>(json["eHP"], [](const Json& e) {
    return EventHP{e["t"].AsFloat(), e["h"].AsFloat()};
  });
  info.eScore = ReadEvents<EventScore>(json["eScore"], [](const Json& e) {
    return EventScore{e["t"].AsFloat(), e["s"].AsInt()};
  });
  info.eItem = ReadEvents<EventItem>(json["eItem"], [](const Json& e) {
    return EventItem{e["t"].AsFloat(), e["i"].AsInt()};
  });
  // Three cases: no "eShield" keeps the default empty list, null clears the optional so that
  // StartGame infers shields from items, and a list is replayed as recorded.
  if (json.Has("eShield")) {
    if (json["eShield"].IsNull())
      info.eShield.reset();
    else
      info.eShield = ReadEvents<EventShield>(json["eShield"], [](const Json& e) {
        return EventShield{e["t"].AsFloat(), e["i"].AsInt()};
      });
  }
  if (json["eFailed"].IsObject()) info.eFailed = EventFailed{json["eFailed"]["t"].AsFloat()};
  info.skin = json["skin"].AsInt();
  info.rare = json["rare"].AsInt();
  return info;
}

Json LoadPvpCompetitorRequest::ToJson() const {
  return Json::Object{{"version", version}, {"level", level}, {"mode", mode}, {"levelShip", levelShip}};
}

std::string GCloudAPI::LoadPvpCompetitorUrl(const std::string& base, const LoadPvpCompetitorRequest& request) {
  return base + "/pvp/LoadCompetitor?p=" + net::UrlEncode(request.ToJson().Dump());
}

std::optional<LoadPvpCompetitorResponse> GCloudAPI::ReadLoadPvpCompetitor(const std::string& body) {
  const Json json = Json::Parse(body);
  if (!json.IsObject()) return std::nullopt;
  LoadPvpCompetitorResponse response;
  if (json.Has("error") && !json["error"].IsNull()) response.error = json["error"].AsString("error");
  // A body with an error passes even without "levelInfo", so a caller has to look at `error`
  // before using the level.
  if (!response.error && !json["levelInfo"].IsObject()) return std::nullopt;
  response.levelInfo = LevelInfo::FromJson(json["levelInfo"]);
  return response;
}

// An error reported by the service arrives through `result` with its `error` set. `error` runs for
// a bad base address, a failed request or an unreadable body; for a bad address it runs before
// this call returns.
void GCloudAPI::LoadPvpCompetitor(const LoadPvpCompetitorRequest& request,
                                  std::function<void(const LoadPvpCompetitorResponse&)> result,
                                  std::function<void()> error) {
  const std::string base = ServerConfigManager::Instance().Config().gcloudLink;
  if (!Http::IsWebAddress(base)) return error();
  Http::Get(LoadPvpCompetitorUrl(base, request))
      .Subscribe(
          {},
          [result, error](const std::string& body) {
            if (const auto response = ReadLoadPvpCompetitor(body))
              result(*response);
            else
              error();
          },
          [error](std::exception_ptr) { error(); });
}

// The base class is built before the members, so the name and properties are read from `info`
// before it is moved into `levelInfo`.
FakeRoomPlayer::FakeRoomPlayer(ClientRoom& room, LevelInfo info)
    : RoomPlayer(kLocalOpponentActor, info.name, PropertiesOf(info), false),
      clientRoom(&room),
      levelInfo(std::move(info)) {}

FakeRoomPlayer::~FakeRoomPlayer() {
  // The timers' callbacks hold a raw `this`, so none may outlive the player.
  for (const auto& timer : disposables) timer.Dispose();
}

void FakeRoomPlayer::At(float seconds, Action action) {
  disposables.push_back(Timers::After(
      clientRoom->ThisLife(), std::max(seconds, 0.0f),
      [this, action = std::move(action)] {
        if (!isStop) action();
      },
      TimeBase::Real));
}

// Event times count from this call. `isStop` has to be cleared first, as At drops each action
// while it is set.
void FakeRoomPlayer::StartGame() {
  isStop = false;
  nShield = 0;
  for (const auto& e : levelInfo.eScore) At(e.t, [this, s = e.s] { clientRoom->_updateScore(s, ActorNumber); });
  for (const auto& e : levelInfo.eHP) At(e.t, [this, h = e.h] { clientRoom->_updateHp(h, ActorNumber); });
  for (const auto& e : levelInfo.eItem) {
    At(e.t, [this, item = e.i] {
      clientRoom->_updateItem(item, ActorNumber);
      // Without a shield timeline, each shield item adds one and takes it back later. Items at 10
      // s and 12 s lasting 6 s and 9 s give the counts 1, 2, then 1 at 16 s and 0 at 21 s.
      if (item != kShieldItem || HasShieldInfo()) return;
      clientRoom->_updateShieldInfo(++nShield, ActorNumber);
      At(Random::Range(kShieldShortest, kShieldLongest), [this] {
        nShield = std::max(nShield - 1, 0);
        clientRoom->_updateShieldInfo(nShield, ActorNumber);
      });
    });
  }
  if (levelInfo.eShield)
    for (const auto& e : *levelInfo.eShield)
      At(e.t, [this, count = e.i] { clientRoom->_updateShieldInfo(count, ActorNumber); });
  if (levelInfo.eFailed)
    At(levelInfo.eFailed->t, [this] {
      clientRoom->_Fail(ActorNumber);
      // Cancels the events still waiting, so nothing recorded for a later moment is replayed after
      // the failure.
      Stop();
    });
}

void FakeRoomPlayer::Stop() {
  Log::Debug("STOP FAKE");
  for (const auto& timer : disposables) timer.Dispose();
  disposables.clear();
  isStop = true;
}

}  // namespace pyre
