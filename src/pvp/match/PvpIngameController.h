#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/events/GameEvents.h"
#include "pvp/match/MatchResults.h"
#include "pvp/room/PvpNetwork.h"

namespace pyre {

class ClientRoom;
class PVP_CanvasIngame1vs1;
class PVP_LuckyCard;
class PVP_Matching1vs1;
class PVP_RematchPopup;
class PVP_Result1vs1;
class PVP_Result1vs3;
class UICanvas;

/// The clouds that hide the field while both players load, drifting down until the match begins.
class CloundWaitPvp final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;
  /// Lets the clouds drift off the bottom, and takes them away a little later.
  void StopLooping();
  bool IsLooping() const { return isLoop; }

 private:
  std::vector<Ref<Node>> listObjClounds;
  float speed = 6;
  bool isLoop = true;
};

/// Joins a PvP battle to its match room: it forwards this player's score, health, dragons left and faces, lets the
/// match HUD follow the opponent, starts play once both have loaded, rides out a lost connection, and at the end
/// settles a tie with the lucky card, shows the result and runs the rematch, a new match and the way back.
class PvpIngameController final : public Behaviour, public RoomServiceListener {
 public:
  static constexpr int timeoutReconnect = 15;
  static constexpr float kReconnectWaitSeconds = 3;

  /// The controller of the running battle, made on first use; null outside a battle.
  static PvpIngameController* Instance();

  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void InitPvpController();
  void onDisconnect();
  void OnChangeNumberLife(int lives);
  void TranferLevelChangePvp();
  void InitTranferLevel();

  void SendEmotionFace(int id);
  void SendScore(int score);
  void Back();
  void QuickPlay();
  void Rematch();
  void OnLeaveRematch();
  void AgreeRematch();

  /// A result without a record is one decided by a failure: the screen shows only who won.
  void OpenPopupResult1vs1(TypeResultPvp type, std::optional<PVPResult1vs1Data> data);
  /// A four-seat match's result, and the rank-up when the match took the player to a new rank. No match seats four
  /// yet, so nothing calls it.
  void OpenPopupResult1vs3(const PVPResult1vs3Data& data);
  void OpenPopupPvpMatching1vs1();
  void OpenPopupPvpRematch(TypeRematchPvP type, const PlayerInfo& opponent);
  void OpenLuckyCard(int playerScore, int opponentScore, Action done);

  bool IsConnecting() const { return isConnecting; }
  bool IsQuickPlay() const { return isQuickPlay; }
  PVP_Result1vs1* ResultScreen() const { return PopupPvpResult1vs1.Get(); }
  PVP_RematchPopup* RematchPopup() const { return PVP_RematchPopup_.Get(); }
  PVP_LuckyCard* LuckyCard() const { return PVP_LuckyCard_.Get(); }

 private:
  void OnChangeScorePvp(const EventChangeScorePvp&);
  void OnUpdateUiHp(const EventUpdateUiHp& event);
  void OnChangeScoreBot(const EventChangeScoreBot&);
  void BindRoom(ClientRoom& room);
  static void BindFourSeats(ClientRoom& room);
  static PVP_CanvasIngame1vs1* Hud();

  void OnAllPlayerLoadingDone();
  void OnAllEndGame();
  void OnReceiveLuckyMoney();
  void ShowResult();
  void ArmOpponentDecision();
  void OnOtherWantRematch();
  void OnAllWannaRematch();
  void OnOtherExitRematch();
  void OnAllReady(int level, int mode);
  void OnReconnectSuccessed();
  void OnWarningOtherDisconnect(bool isMissing);

  Routine Reconnect();
  void RealDisconnect();
  void ContinueQuickPlay();
  void OnJoinedLobby() override;

  /// Opens a screen of the battle from its template under the HUD's body, caching it, and hands it over shown.
  template <class Screen>
  void OpenScreen(Ref<Screen>& cached, const char* path, std::function<void(Screen&)> then);
  void ShowWaiting(const std::string& words);
  static void HideWaiting();

  Ref<ClientRoom> clientRoom;
  bool isConnecting = false;
  RoutineHandle coroutineReconnect;
  Ref<PVP_Result1vs1> PopupPvpResult1vs1;
  Ref<PVP_Result1vs3> PopupPvpResult1vs3;
  Ref<PVP_Matching1vs1> PVP_Matching1Vs1;
  Ref<PVP_RematchPopup> PVP_RematchPopup_;
  Ref<PVP_LuckyCard> PVP_LuckyCard_;
  Ref<CloundWaitPvp> cloudWaitingPvp;
  bool isQuickPlay = false;
  bool isRestarting = false;
};

}  // namespace pyre
