#pragma once

#include <string_view>

/// The room service's wire, on its own Socket.IO namespace of the backend. Every event carries one JSON object; the
/// client never waits for an acknowledgement, and the service answers with events of its own. Everything the service
/// sends about one room reaches each of its players in one order.
///
/// Client to service:
///   hello      {version}                              enters the lobby of that game version
///   joinRandom {lobby, filter, maxPlayers, nick, player}
///   create     {name, lobby, maxPlayers, room, lobbyProps, playerTtl, emptyTtl, nick, player}; an empty name is chosen
///   join       {name, nick, player}
///   rejoin     {name, actor, token}                   takes the seat back within the player's time to live
///   leave      {inactive}
///   props      {props}                                this player's properties, sent back to all, this player too
///   room       {open, visible, maxPlayers, props}     any of them
///   rpc        {name, args}                           to every other player, stamped with the true sender
///   list       {lobby}
/// Service to client:
///   lobby {}, joined {name, actor, token, master, maxPlayers, room, players: [{actor, nick, props}], rejoined},
///   joinRandomFailed / joinFailed / createFailed {reason}, entered {actor, nick, props}, left {actor},
///   props {actor, props}, room {props}, rpc {sender, name, args}, master {actor}, leftRoom {}, roomList {rooms},
///   refused {reason} for a message it cannot read.
namespace net::room {

inline constexpr std::string_view kNamespace = "/room";

namespace ToService {
inline constexpr std::string_view kHello = "hello";
inline constexpr std::string_view kJoinRandom = "joinRandom";
inline constexpr std::string_view kCreate = "create";
inline constexpr std::string_view kJoin = "join";
inline constexpr std::string_view kRejoin = "rejoin";
inline constexpr std::string_view kLeave = "leave";
inline constexpr std::string_view kProps = "props";
inline constexpr std::string_view kRoom = "room";
inline constexpr std::string_view kRpc = "rpc";
inline constexpr std::string_view kList = "list";
}  // namespace ToService

namespace ToClient {
inline constexpr std::string_view kLobby = "lobby";
inline constexpr std::string_view kJoined = "joined";
inline constexpr std::string_view kJoinRandomFailed = "joinRandomFailed";
inline constexpr std::string_view kJoinFailed = "joinFailed";
inline constexpr std::string_view kCreateFailed = "createFailed";
inline constexpr std::string_view kEntered = "entered";
inline constexpr std::string_view kLeft = "left";
inline constexpr std::string_view kProps = "props";
inline constexpr std::string_view kRoom = "room";
inline constexpr std::string_view kRpc = "rpc";
inline constexpr std::string_view kMaster = "master";
inline constexpr std::string_view kLeftRoom = "leftRoom";
inline constexpr std::string_view kRoomList = "roomList";
inline constexpr std::string_view kRefused = "refused";
}  // namespace ToClient

/// Bounds the service holds every client to.
inline constexpr int kMaxPlayers = 16;
inline constexpr std::size_t kMaxNameLength = 64;
inline constexpr std::size_t kMaxProperties = 64;
inline constexpr int kMaxTimeToLiveMs = 300000;

}  // namespace net::room
