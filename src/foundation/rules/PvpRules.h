#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "foundation/ids/BattleIds.h"
#include "foundation/ids/GameIds.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

/// One dragon of a published team.
struct InfoSlotDragon {
  int idSlot = 0;
  TypeDragon type{};
  int star = 0;
  int lvl = 0;
};

/// A player's team as the other players see it.
struct InfoSlotsDragon {
  static InfoSlotsDragon OfLocalPlayer();
  /// Reads what a peer sent. A slot that names no dragon is left out, and stars and levels are held to their limits.
  static InfoSlotsDragon FromJson(const Json& json);
  Json ToJson() const;

  std::vector<InfoSlotDragon> InfoSlots;
};

/// What the PvP rules ask of the room service.
struct PvpRoomHooks {
  virtual ~PvpRoomHooks() = default;
  virtual void SetNickName(const std::string& /*name*/) {}
  virtual void SetPlayerProperties(const Json& /*properties*/) {}
};

namespace Helper {

// The properties of a room.
inline constexpr char ELO_PROP_KEY[] = "C0";
inline constexpr char PVPRoom_Leve[] = "level";
inline constexpr char PVPRoom_Mod[] = "mode";
inline constexpr char PVPRoom_Random[] = "random";
inline constexpr char PVPRoom_Type[] = "type";
inline constexpr char PVPRoom_N[] = "n";
inline constexpr char PVPRoom_LevelShip[] = "LevelShip";
inline constexpr std::array<const char*, 1> LobbyProperties = {ELO_PROP_KEY};
inline constexpr std::array<const char*, 3> LobbyProperties_CustomRoom = {PVPRoom_Type, PVPRoom_N, PVPRoom_Random};

// The properties of a player.
inline constexpr char PVPPlayer_Avatar[] = "avatar";
inline constexpr char PVPPlayer_AvatarUrl[] = "avatarUrl";
inline constexpr char PVPPlayer_Rank[] = "rank";
inline constexpr char PVPPlayer_WinRate[] = "winRate";
inline constexpr char PVPPlayer_ShipType[] = "shipType";
inline constexpr char PVPPlayer_ShipLevel[] = "shipLevel";
inline constexpr char PVPPlayer_CountryCode[] = "countryCode";
inline constexpr char PVPPlayer_Skin[] = "skin";
inline constexpr char PVPPlayer_Star[] = "star";
inline constexpr char PvPPlayer_Score[] = "score";
inline constexpr char PvPPlayer_Hp[] = "hp";
inline constexpr char PvPNumberOfLife[] = "NumberOfLife";
inline constexpr char PvPPlayer_State[] = "State";
inline constexpr char PvpPlayer_Slots_Dragon[] = "SlotsDragon";
inline constexpr char PvpPlayer_PvpPoint[] = "PvpPoint";
inline constexpr char PvpPlayer_UniqueID[] = "pvpUniqueID";
inline constexpr char PvpPlayer_AdvancedTech[] = "pvpAdvancedTech";

struct Level_Mode {
  int level = 0;
  TypeModeLevel mode = TypeModeLevel::Easy;
};

/// The properties of a new room.
Json RoomProperties(TypeMoney type, int n, bool random, int levelShip);
/// Publishes the local player to the room service.
void SyncPvpInfo();

/// The next match's level. All fifty come once before any comes again.
Level_Mode GetLevelMode();
/// The level by which the enemies' health grows: that of the weaker side's best dragon.
int GetLevelHpBonusPvpMode(const InfoSlotsDragon& player, const InfoSlotsDragon& opponent);
int GetCoefficientKElo(int elo);

/// The chance that a bot or a recorded opponent agrees to a rematch; the closer the match, the higher.
double GetReplayProbability(int deltaScore, bool userReplay);
/// True with that probability.
bool DecideFunc(double prob);
float randomWinrateBot();
float randomTimeBotDecide();
float randomTimeWaitingRematch();

/// What a bot scores for a kill or a pickup in the player's battle. Its luck depends on the player's streak.
int GetScoreEnemyForBotPvp(int hpBase);
int GetScoreItemBot(TypeItem typeItem);

}  // namespace Helper

}  // namespace pyre
