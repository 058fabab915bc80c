#pragma once

#include <string>
#include <vector>

#include "engine/scene/Timers.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"

namespace pyre {

class AudioSource;
class Button;
class ClientRoom;
class Image;
class PVPCard;
class Text;
struct EventExitRoomClickBack;

/// The screen of a duel being put together. Alone, it counts the seconds, widens the search to the neighbouring bands
/// after 7 and seats a bot after 20; with both seats taken it locks the room, counts 3-2-1 over what the match is
/// worth, readies the player (the master also draws the levels), tells the backend and starts the battle.
class PVP_Matching1vs1 final : public UICanvas {
 public:
  static constexpr char kTemplate[] = "Pvp/PVP_Matching1vs1";
  static constexpr float kSecondsToBot = 20;
  static constexpr float kSecondsToWiden = 7;
  static constexpr int kLevelsInMatch = 3;

  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnDestroy() override;
  void Show(bool isShown, bool isHideMain) override;
  /// The back key leaves the room as the exit button does.
  void OnBackPressed() override { Exit(); }

  /// Sets the screen up for the room now joined; the opener calls it after showing it.
  void Init();
  void OnClickExit() { Exit(); }

  void PvpOnPlayerJoin(int seat);
  void PvpOnPlayerExit(int seat);
  void PvpOnAllReady(int level, int mode);
  void PvpOnCancelReady();

  /// A country as the backend's match record writes it: upper case, or "Other" for none.
  static std::string ReportedCountry(const std::string& code);
  /// The master's draw of a match's levels, as the JSON list that the ready exchange carries: three levels that this
  /// game has, at the easiest difficulty.
  static std::string DrawLevels();
  /// Tells the backend that a match of this room begins (the first, or a rematch), for it to settle the ratings.
  static void ReportMatchStart(ClientRoom& room, int rematchCount);

  bool isClickExit = false;

 private:
  void InstallCallbacks();
  void DisposeAllTimers();
  void StartBotTimer();
  void StartWaitingSeconds();
  void StartWidening();
  void Rejoin();
  void StartCountDown();
  void ShowEloPreview();
  void ShowDigit(int index);
  void TickCountDown();
  void StopCountDown();
  void FinishCountDown();
  void Exit();
  void Close() { UICanvas::OnBackPressed(); }
  void OnExitRoomClickBack(const EventExitRoomClickBack& event);
  void SetNoBack(bool isNoBack);

  Ref<Button> exitButton;
  Ref<Text> txtTimeOut;
  Ref<Text> winPointText, loosePointText;
  Ref<ClientRoom> clientRoom;
  Ref<PVPCard> playerCard, opponentCard;
  SpriteRefs listSprCountDown;
  Ref<Image> imgCountDown, imgReadyFight;
  Ref<Node> gPointWin, gPointLose;
  Ref<AudioSource> audioSource;
  TimerHandle countDownObservable;
  TimerHandle timeOutObservable;
  TimerHandle timerBotObservable;
  TimerHandle timerMatchingObservableProcess_2;
  int waitedSeconds = 0;
  int countDownTicks = 0;
  /// The band was widened by leaving the room: the next lobby brings the rejoin.
  bool awaitingRejoin = false;
};

}  // namespace pyre
