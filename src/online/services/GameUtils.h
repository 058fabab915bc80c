#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace pyre {

class Node;

/// Messages of the in-process router, which the game declares and never sends: each screen talks to its neighbours
/// directly.
struct GameMessage {
  virtual ~GameMessage() = default;
};

namespace HomeMessages {

enum class InappTab { COIN = 0, ITEMS = 1, GEM = 2, PACK = 3, NONE = 4 };

struct TopPanelMessage final : GameMessage {
  bool active = false;
  bool interactable = false;
};
struct InappMessage final : GameMessage {
  InappTab tab = InappTab::NONE;
};
struct DailyLoginMessage final : GameMessage {
  bool forceShow = false;
};
struct ScoreMessage final : GameMessage {
  int score = 0;
};
struct VipContainerPanelMessage final : GameMessage {
  static VipContainerPanelMessage& SetShowVIP(bool isShown);
  bool isShowVIP = false;
};

}  // namespace HomeMessages

namespace FacebookMessages {
struct LoginMessage final : GameMessage {};
}  // namespace FacebookMessages

/// Values shared by the maker's screens; nothing in this game reads them.
namespace GameUtils {

inline constexpr bool Endless_reset = true;
inline constexpr int LEVEL_PER_ZONE = 5;
inline constexpr int currentPlayerID = 1;
inline constexpr Vec2 kViewportMin{0.01f, 0.02f};
inline constexpr Vec2 kViewportMax{0.99f, 1.0f};
inline constexpr Vec2 kShipAreaMin{0.01f, 0.12f};
inline constexpr Vec2 kShipAreaMax{0.89f, 1.0f};
inline constexpr int ID_SHIP_MODE_PVP_SAME = -1;
inline constexpr int MAX_POWER_SHIP_MODE_PVP_SAME = 20;
inline constexpr std::string_view LB_BATTLE_ROYALE = "BattleRoyale";
inline constexpr std::string_view LB_ARENA = "Arena";
inline constexpr std::string_view LB_WORLDBOSS = "WorldBoss";
inline constexpr std::string_view LB_PVP = "PvPLeague";
inline constexpr std::string_view LB_EVENT = "Event";

namespace PvPLeaderboardName {
inline constexpr std::string_view PVP_LEAGUE = "PvPLeague";
}

/// Sends a message through the router; there is none, so nothing happens.
inline void RaiseMessage(const GameMessage&) {}

/// The difficulty last chosen, in the plain synced store under "Current_Difficult".
int Difficult();
void Difficult(int difficulty);

/// The nearest ancestor that is a canvas of the interface, or none.
Node* GetParentCanvas(Node* node);

}  // namespace GameUtils
}  // namespace pyre
