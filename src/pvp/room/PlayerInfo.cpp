/*
 * Keeps the seats of a match: who sits in each, with their score, health, lives, state and place
 * in the order. Seat 0 belongs to the local player, and newcomers take the first free seat. A seat
 * copies its values from the player's property table on sitting down; later changes come through
 * the setters or through property updates. The match setters find the seat by actor number, accept
 * a value only while it is PLAYING, and return the seat or -1. SetPlayerProperties goes the other
 * way, writing the table and sending it when the player is local.
 */
#include "pvp/room/PlayerInfo.h"

#include <algorithm>

#include "foundation/rules/ProgressRules.h"
#include "pvp/room/PvpNetwork.h"

namespace pyre {
namespace {

using net::room::Properties;
using net::room::Value;

// The boosters a player may bring to a match.
constexpr int kAdvancedTechCount = 4;
// Upper bound for the lives read from a property table.
constexpr int kMostLives = 4;

/// The boosters of a peer's "pvpAdvancedTech": known, distinct ids only.
std::vector<int> ReadAdvancedTech(const std::string& text) {
  // Order of first appearance is kept: [1, 1, 7, "a", 3] gives 1 and 3, since 7 is not below the
  // booster count and "a" is not an integer.
  std::vector<int> ids;
  for (const Json& item : Json::Parse(text).Items()) {
    const int id = item.AsInt(-1);
    if (item.IsInteger() && id >= 0 && id < kAdvancedTechCount && std::find(ids.begin(), ids.end(), id) == ids.end())
      ids.push_back(id);
  }
  return ids;
}

}  // namespace

// `out` is written only when the result is true, so callers can preload a fallback. A missing key,
// a value of another type and a number out of range all give false.
template <class T>
bool TryGetValue(const Properties& table, std::string_view key, T& out) {
  const auto found = table.find(key);
  if (found == table.end()) return false;
  const Value& value = found->second;
  if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* text = std::get_if<std::string>(&value)) return out = *text, true;
  } else if constexpr (std::is_same_v<T, float>) {
    if (const auto* real = std::get_if<double>(&value)) return out = static_cast<float>(*real), true;
    // A whole number is accepted for a float too, so a health sent as the integer 1 still reads as
    // 1.0.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return out = static_cast<float>(*whole), true;
  } else if constexpr (std::is_same_v<T, PlayerState>) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    // The range is checked before the cast, so a number that matches no state is refused and never
    // becomes an invalid enum value.
    if (whole && *whole >= 0 && *whole <= static_cast<int>(PlayerState::EXITED))
      return out = static_cast<PlayerState>(*whole), true;
  } else if constexpr (std::is_same_v<T, int>) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    // Refuses what an int cannot hold: 3000000000 gives false instead of a narrowed number.
    if (whole && *whole >= INT32_MIN && *whole <= INT32_MAX) return out = static_cast<int>(*whole), true;
  }
  return false;
}

// The template's body is in this file, so other files can link only to the types instantiated
// here. A new type needs both a branch above and a line here.
template bool TryGetValue(const Properties&, std::string_view, int&);
template bool TryGetValue(const Properties&, std::string_view, float&);
template bool TryGetValue(const Properties&, std::string_view, std::string&);
template bool TryGetValue(const Properties&, std::string_view, PlayerState&);

void PlayerInfo::SetRoomPlayer(std::shared_ptr<pyre::RoomPlayer> player) {
  roomPlayer = std::move(player);
  // A null player only empties the seat. Name, score and the rest stay as they were, which lets
  // RemovePlayer keep a settled score.
  if (!roomPlayer) return;
  const Properties& props = roomPlayer->CustomProperties;
  name = roomPlayer->NickName;
  const auto read = [&](std::string_view key, auto& field, auto fallback) {
    // The fallback goes in first because TryGetValue leaves the field alone when it fails;
    // otherwise the previous occupant's value would remain.
    field = fallback;
    TryGetValue(props, key, field);
  };
  read(Helper::PVPPlayer_Avatar, avatar, 0);
  read(Helper::PVPPlayer_AvatarUrl, avatarUrl, std::string());
  read(Helper::PvpPlayer_PvpPoint, pvpPoint, 0);
  read(Helper::PvpPlayer_Slots_Dragon, dataInfoSlotsDragon, std::string());
  if (!dataInfoSlotsDragon.empty()) infoSlotsDragon = InfoSlotsDragon::FromJson(Json::Parse(dataInfoSlotsDragon));
  read(Helper::PvpPlayer_AdvancedTech, dataAdvancedTech, std::string());
  if (!dataAdvancedTech.empty()) listInfoAdvancedTechs = ReadAdvancedTech(dataAdvancedTech);
  read(Helper::PVPPlayer_CountryCode, countryCode, std::string("other"));
  read(Helper::PvPPlayer_Score, score, 0);
  read(Helper::PvPPlayer_Hp, hp, 1.0f);
  // A table without a state reads as EXITED; AddPlayers replaces that with CONNECTED straight
  // afterwards.
  read(Helper::PvPPlayer_State, state, PlayerState::EXITED);
  read(Helper::PvPNumberOfLife, numberOfLife, 1);
  read(Helper::PvpPlayer_UniqueID, uniqueId, std::string());
  // The table may come from a peer, so its numbers are brought into range: health 1.7 becomes 1
  // and 9 lives become 4.
  hp = std::clamp(hp, 0.0f, 1.0f);
  numberOfLife = std::clamp(numberOfLife, 0, kMostLives);
}

// Changes the seat and the player's table in place. Nothing is sent to the service here, and the
// seat's state is left to the caller.
void PlayerInfo::ResetForNewGame() {
  score = luckyScore = 0;
  hp = 1;
  if (!roomPlayer) return;
  auto& props = roomPlayer->CustomProperties;
  props[Helper::PvPPlayer_Score] = std::int64_t{0};
  props[Helper::PvPPlayer_Hp] = 1.0;
  props[Helper::PvpPlayer_AdvancedTech] = std::string();
  props[Helper::PvPNumberOfLife] = static_cast<std::int64_t>(Helper::GetSlotDragonEquiped().size());
}

// `seats` must be at least 1, since seat 0 is filled at once. Each seat's `pos` equals its index,
// and GetPlayerInfoByID relies on that when it indexes with the result of GetPos.
PvP_PlayerManager::PvP_PlayerManager(int seats, std::shared_ptr<RoomPlayer> localPlayer) {
  for (int seat = 0; seat < seats; ++seat) players.emplace_back(seat);
  players[0].SetRoomPlayer(std::move(localPlayer));
}

PlayerInfo* PvP_PlayerManager::GetPlayerInfoByID(int actor) {
  const int seat = GetPos(actor);
  return seat < 0 ? nullptr : &players[seat];
}

// An emptied seat never matches, so an actor who has left gives -1 just like one who never joined.
int PvP_PlayerManager::GetPos(int actor) const {
  for (const auto& player : players)
    if (player.roomPlayer && player.roomPlayer->ActorNumber == actor) return player.pos;
  return -1;
}

std::shared_ptr<RoomPlayer> PvP_PlayerManager::GetRoomPlayer(int seat) const {
  return seat >= 0 && seat < SIZE() ? players[seat].roomPlayer : nullptr;
}

// Walks up from seat 0 and stops at the first free seat, or with -1 at a seat that already holds
// this actor. A full room also gives -1.
int PvP_PlayerManager::AddPlayers(std::shared_ptr<RoomPlayer> player) {
  for (auto& seat : players) {
    if (!seat.roomPlayer) {
      seat.SetRoomPlayer(std::move(player));
      // Overrides what SetRoomPlayer has just read, so a newcomer starts connected with no points
      // even if the table carries a score from an earlier match.
      seat.state = PlayerState::CONNECTED;
      seat.score = 0;
      return seat.pos;
    }
    if (seat.roomPlayer->ActorNumber == player->ActorNumber) return -1;
  }
  return -1;
}

int PvP_PlayerManager::RemovePlayer(int actor, bool isSettled) {
  // Starts at 1, so the local player is never removed from seat 0.
  for (std::size_t i = 1; i < players.size(); ++i) {
    auto& seat = players[i];
    if (!seat.roomPlayer || seat.roomPlayer->ActorNumber != actor) continue;
    seat.SetRoomPlayer(nullptr);
    // A settled player keeps the score already earned; an unsettled one gets the disconnect score.
    // The emptied seat still takes part in the order, hence the recalculation below.
    if (!isSettled) seat.score = DISCONNECTED_SCORE;
    seat.state = PlayerState::EXITED;
    calculateOrder();
    return seat.pos;
  }
  return -1;
}

void PvP_PlayerManager::SetState(int actor, PlayerState state) {
  if (auto* seat = GetPlayerInfoByID(actor)) seat->state = state;
}

PlayerState PvP_PlayerManager::GetState(int actor) const {
  const int seat = GetPos(actor);
  // An actor without a seat reads as EXITED, the same state RemovePlayer leaves behind.
  return seat < 0 ? PlayerState::EXITED : players[seat].state;
}

void PvP_PlayerManager::SetSendReady(int actor, bool sent) {
  if (auto* seat = GetPlayerInfoByID(actor)) seat->isSendReadyToPlay = sent;
}

bool PvP_PlayerManager::IsSendReady(int actor) const {
  const int seat = GetPos(actor);
  return seat >= 0 && players[seat].isSendReadyToPlay;
}

void PvP_PlayerManager::ResetAllSendReady() {
  for (auto& seat : players)
    if (seat.roomPlayer) seat.isSendReadyToPlay = false;
}

bool PvP_PlayerManager::IsFull() const {
  return std::all_of(players.begin(), players.end(), [](const PlayerInfo& p) { return p.roomPlayer != nullptr; });
}

// An empty seat fails this check, as it does the two like it below, so a match cannot start or
// count as playing with someone missing.
bool PvP_PlayerManager::CheckFullAndAllReady() const {
  return std::all_of(players.begin(), players.end(),
                     [](const PlayerInfo& p) { return p.roomPlayer && p.state == PlayerState::READY; });
}

bool PvP_PlayerManager::CheckFullAndAllSendReady() const {
  return std::all_of(players.begin(), players.end(),
                     [](const PlayerInfo& p) { return p.roomPlayer && p.isSendReadyToPlay; });
}

bool PvP_PlayerManager::CheckFullAndAllPlaying() const {
  return std::all_of(players.begin(), players.end(),
                     [](const PlayerInfo& p) { return p.roomPlayer && p.state == PlayerState::PLAYING; });
}

// Empty seats count as finished here: in a room of four, one player gone and three in ENDGAME is
// enough.
bool PvP_PlayerManager::CheckAllEndGameOrExit() const {
  return std::all_of(players.begin(), players.end(),
                     [](const PlayerInfo& p) { return !p.roomPlayer || p.state == PlayerState::ENDGAME; });
}

// Empty seats are not excused: RemovePlayer leaves EXITED behind, so one departure blocks the
// rematch.
bool PvP_PlayerManager::CheckAllWannaReplay() const {
  return std::all_of(players.begin(), players.end(),
                     [](const PlayerInfo& p) { return p.state == PlayerState::WANNA_REPLAY; });
}

bool PvP_PlayerManager::CheckAllWannaReplayOrReady() const {
  return std::all_of(players.begin(), players.end(), [](const PlayerInfo& p) {
    return p.state == PlayerState::READY || p.state == PlayerState::WANNA_REPLAY;
  });
}

bool PvP_PlayerManager::CheckAllFailOrExitButMe() const {
  const PlayerState mine = players[0].state;
  // Before the match is loading, empty seats merely mean that nobody has joined yet, so they must
  // not count as opponents gone.
  if (mine != PlayerState::LOADING_GAMEPLAY && mine != PlayerState::PLAYING && mine != PlayerState::ENDGAME)
    return false;
  return std::all_of(players.begin() + 1, players.end(), [](const PlayerInfo& p) {
    // A seat that ended with a real score does not count as gone. With one opponent out, one
    // failed and one finished on 1200, the result is false.
    return !p.roomPlayer || (p.state == PlayerState::ENDGAME && p.score == FAIL_SCORE);
  });
}

// Only occupied seats change, so the EXITED of a player who left survives; setAllConnected keeps
// to the same rule.
void PvP_PlayerManager::setAllPlaying() {
  for (auto& seat : players)
    if (seat.roomPlayer) seat.state = PlayerState::PLAYING;
}

void PvP_PlayerManager::setAllConnected() {
  for (auto& seat : players)
    if (seat.roomPlayer) seat.state = PlayerState::CONNECTED;
}

int PvP_PlayerManager::SetScore(int actor, int score) {
  auto* seat = GetPlayerInfoByID(actor);
  // Scores that come before the start or after the end are dropped, and -1 tells the caller that
  // nothing changed.
  if (!seat || seat->state != PlayerState::PLAYING) return -1;
  seat->score = score;
  calculateOrder();
  return seat->pos;
}

int PvP_PlayerManager::SetHp(int actor, float hp) {
  auto* seat = GetPlayerInfoByID(actor);
  if (!seat || seat->state != PlayerState::PLAYING) return -1;
  seat->hp = hp;
  calculateOrder();
  return seat->pos;
}

int PvP_PlayerManager::SetNumberOfLife(int actor, int lives) {
  auto* seat = GetPlayerInfoByID(actor);
  if (!seat || seat->state != PlayerState::PLAYING) return -1;
  seat->numberOfLife = lives;
  return seat->pos;
}

// Takes effect once per match: the seat leaves PLAYING here, so a second result for the same actor
// returns -1 and the first one stands.
int PvP_PlayerManager::EndGame(int actor, int score) {
  auto* seat = GetPlayerInfoByID(actor);
  if (!seat || seat->state != PlayerState::PLAYING) return -1;
  // Must come before `score` is overwritten. With a running score of 800, a final 0 leaves 800 in
  // `tempScore` and 0 in `score`, while a final 950 puts 950 in both.
  seat->tempScore = score > 0 ? score : seat->score;
  seat->score = score;
  seat->state = PlayerState::ENDGAME;
  // Ends what a locally played opponent still has pending, such as FakeRoomPlayer's timers.
  if (!seat->roomPlayer->IsLocal) seat->roomPlayer->Stop();
  calculateOrder();
  return seat->pos;
}

// A seat's order is the number of seats ahead of it, so 0 is first. Equal scores are split by
// lucky score, then by the lower seat, so no two seats share a place. Scores 500, 700, 500 with
// lucky scores 1, 0, 3 give the orders 2, 0, 1.
void PvP_PlayerManager::calculateOrder() {
  for (auto& seat : players) {
    seat.order = 0;
    for (const auto& other : players) {
      const bool ahead = other.score > seat.score ||
                         (other.score == seat.score && other.luckyScore > seat.luckyScore) ||
                         (other.score == seat.score && other.luckyScore == seat.luckyScore && other.pos < seat.pos);
      if (ahead) ++seat.order;
    }
  }
}

int PvP_PlayerManager::getHighestScore() const {
  // Starting from 0 means that a negative score is never the highest.
  int highest = 0;
  for (const auto& seat : players) highest = std::max(highest, seat.score);
  return highest;
}

// More than one entry means a tie, and the list is empty when each score is below zero. The
// pointers lead into `players`, so the caller changes the seats themselves and must not keep them
// beyond the manager's life.
std::vector<PlayerInfo*> PvP_PlayerManager::getTop() {
  const int highest = getHighestScore();
  std::vector<PlayerInfo*> top;
  for (auto& seat : players)
    if (seat.score == highest) top.push_back(&seat);
  return top;
}

bool PvP_PlayerManager::IsBot(int seat) const {
  const auto player = GetRoomPlayer(seat);
  return player && player->IsBot();
}

bool PvP_PlayerManager::IsFake(int seat) const {
  const auto player = GetRoomPlayer(seat);
  return player && player->IsFake();
}

void PvP_PlayerManager::browseAllBotPlayer(const std::function<void(PlayerInfo&)>& action) {
  for (auto& seat : players)
    if (IsBot(seat.pos)) action(seat);
}

void PvP_PlayerManager::browserAllFakePlayer(const std::function<void(PlayerInfo&)>& action) {
  for (auto& seat : players)
    if (IsFake(seat.pos)) action(seat);
}

void PvP_PlayerManager::browseAllFakeOrBotPlayer(const std::function<void(PlayerInfo&)>& action) {
  for (auto& seat : players)
    if (IsBot(seat.pos) || IsFake(seat.pos)) action(seat);
}

int PvP_PlayerManager::getNumberPlayer() const {
  return static_cast<int>(
      std::count_if(players.begin(), players.end(), [](const PlayerInfo& p) { return p.roomPlayer != nullptr; }));
}

void PvP_PlayerManager::ResetForNewGame() {
  for (auto& seat : players)
    if (seat.roomPlayer) seat.ResetForNewGame();
}

// Works in any state, unlike the match setters. Keys absent from `changed` leave their fields as
// they were.
void PvP_PlayerManager::UpdatePlayerPropertiesOnChange(int actor, const Properties& changed) {
  auto* seat = GetPlayerInfoByID(actor);
  if (!seat) return;
  TryGetValue(changed, Helper::PvPPlayer_Score, seat->score);
  if (TryGetValue(changed, Helper::PvPPlayer_Hp, seat->hp)) seat->hp = std::clamp(seat->hp, 0.0f, 1.0f);
  TryGetValue(changed, Helper::PvPPlayer_State, seat->state);
  if (TryGetValue(changed, Helper::PvPNumberOfLife, seat->numberOfLife))
    seat->numberOfLife = std::clamp(seat->numberOfLife, 0, kMostLives);
}

void PvP_PlayerManager::SetPlayerStatus(RoomPlayer& player, PlayerState state) {
  SetPlayerProperties(player, Helper::PvPPlayer_State, static_cast<std::int64_t>(state));
}

// Writes all four values before a single send. For a player who is not local, only this device's
// copy of the table changes.
void PvP_PlayerManager::SetPlayerProperties(RoomPlayer& player, const PlayerInfo& info) {
  auto& props = player.CustomProperties;
  props[Helper::PvPPlayer_Hp] = static_cast<double>(info.hp);
  props[Helper::PvPPlayer_Score] = static_cast<std::int64_t>(info.score);
  props[Helper::PvPPlayer_State] = static_cast<std::int64_t>(info.state);
  props[Helper::PvPNumberOfLife] = static_cast<std::int64_t>(info.numberOfLife);
  if (player.IsLocal) PvpNetwork::Get().SetLocalProperties(props);
}

void PvP_PlayerManager::SetPlayerProperties(RoomPlayer& player, std::string_view key, Value value) {
  player.CustomProperties[std::string(key)] = std::move(value);
  // Sends the whole table, not just the changed key.
  if (player.IsLocal) PvpNetwork::Get().SetLocalProperties(player.CustomProperties);
}

}  // namespace pyre
