#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/ids/GameIds.h"
#include "foundation/managers/Singleton.h"
#include "net/room/RoomClient.h"
#include "pvp/room/PvpNetwork.h"

namespace pyre {

class PVP_Matching1vs1;

enum class PVPState : unsigned char { EXITED, INLOBBY, INROOM };
/// What the last quick play looked for: rivals rated at most or above the player after a streak, or the own band.
PYRE_ENUM(TypeSqlLobbyFilter, PLAYER_LOSE, PLAYER_WIN, NORMAl);
/// How wide the band of a normal quick play is: the own band, with both neighbours, or every rating.
PYRE_ENUM(TypeProcessFilterPvp, PROCESS_1, PROCESS_2, PROCESS_3);

/// The stake of the room now played: nothing for quick play, coins for a named room.
struct PVPRoomInfo {
  static PVPRoomInfo& Get();
  static void Set(TypeMoney type, int amount);

  TypeMoney typeMoney = TypeMoney::Free;
  int n = 0;
};

/// The lobby's way into a duel: it logs in to the room service, runs quick play in a room chosen by the player's
/// streak and rating band, makes named rooms, opens the matching screen, and turns a lost link into a way out.
/// One per scene; the battle scene has its own for quick play after a match.
class PVPControler final : public Singleton<PVPControler>, public RoomServiceListener {
 public:
  static constexpr SingletonAttribute kSingleton{"PVPControler"};
  /// Players of other versions never meet.
  static constexpr char kGameVersion[] = "Cindral_1";
  static constexpr int kRoomSeats = 2;
  static constexpr std::size_t kShortestRoomName = 2;
  static constexpr std::size_t kLongestRoomName = 10;

  void OnAwake() override;
  void OnDestroy() override;

  /// The entry: logs in, then opens the duel's first screen.
  void ShowLobbyFromMainMenu();
  /// Quick play, once the player has been published.
  void OnPlayButtonClick();
  /// The filter of a random join over the creators' ratings ("C0"); empty for none.
  std::string GetSqlLobbyFilter(TypeSqlLobbyFilter type, TypeProcessFilterPvp typeProcess) const;
  void ShowMatching1vs1();
  void OpenPopupPvpMatching1vs1();
  void OpenPopupPrestartPvp1vs1();
  void OpenPopupRankingPvp1vs1();
  /// Whether the device has a network; without one it says so, and closing that leaves PvP.
  bool checkInternet();
  /// Leaves PvP: its screens close, the mode is the campaign's again, and the room service is let go.
  void Back();
  void HideAll();
  void HideAllPopup();
  /// Asks for a room's name, and makes that room.
  void OnCreateButtonClick();
  /// Makes a room of that name with a stake of coins, after the name's checks.
  void CreateRoomNamed(const std::string& name);
  /// A chat message's challenge: refused while the player is in PvP already.
  void LoginAndJoinRoomChallenge(const std::string& roomName);
  void ShowQuickPlay1vs1();
  void ShowRanking() { checkInternet(); }

  /// Letters and digits only, 2 to 10 of them; otherwise says which rule the name breaks first.
  static bool checkRoomNameValid(const std::string& name);
  /// The room of exactly that name among those the lobby listed last; none outside the lobby.
  std::optional<net::room::RoomInfo> getRoomInfo(const std::string& name) const;

  PVPState state = PVPState::EXITED;
  Ref<PVP_Matching1vs1> matchingScreen;
  TypeSqlLobbyFilter typeSqlLobbyFilter = TypeSqlLobbyFilter::NORMAl;
  TypeProcessFilterPvp typeProcessFilterPvp = TypeProcessFilterPvp::PROCESS_1;
  /// Set by the matching screen: its rejoin after the band has been widened.
  Action ActionJoinLobbyWhenCreateAgainRoom;
  Action showLobbyFromMainMenuCallback;
  bool _willShowQuickPlay1vs1 = false;

 private:
  /// Connects and publishes the player; `done` runs once the lobby is reached.
  void Login(Action done);
  /// Takes the rating that the backend keeps, then runs `done`; also when it does not answer.
  void ReadRating(Action done);
  void JoinRandom(const std::string& filter);
  void OnJoinFailed();
  void OnJoinedLobby() override;
  void OnDisconnected(const std::string& reason) override;
  void OnRoomList(const std::vector<net::room::RoomInfo>& rooms) override { listedRooms = rooms; }

  std::vector<net::room::RoomInfo> listedRooms;
};

}  // namespace pyre
