#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Timers.h"
#include "pvp/room/PlayerInfo.h"

namespace pyre {

class ClientRoom;

/// The person-like names a bot goes by, given name and family name; a bot shows the first.
struct NameGenerator {
  static const std::array<const char*, 78> names;
  static std::string GetName();
};

struct CountryCodeGenerator {
  static constexpr std::array<const char*, 9> countryCodes = {"in", "id", "iq", "vn", "ph", "us", "br", "pk", "ru"};
  static std::string GetCountryCode();
};

/// An opponent that only this device knows of: it mirrors some of the player's health losses late, shows faces now
/// and then, scores through the battle's bot counter and decides by itself on a rematch.
class BotRoomPlayer final : public RoomPlayer {
 public:
  BotRoomPlayer(ClientRoom& room, std::string name, net::room::Properties props);
  ~BotRoomPlayer() override;

  /// The player's health changed by `delta`.
  void OnHpChange(PlayerInfo& botSeat, float delta);
  void OnUpdateScore(PlayerInfo& botSeat, int score);
  void OnUpdateItem(int /*item*/) {}
  void Stop() override;
  bool IsBot() const override { return true; }

  ClientRoom* clientRoom = nullptr;

 private:
  void WaitForEmotion(int seconds);

  std::vector<TimerHandle> disposables;
};

}  // namespace pyre
