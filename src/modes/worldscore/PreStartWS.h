#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Ui.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class ElementUIGift;

/// The day's free plays of the world score.
inline constexpr int MAX_COUNT_PLAY_WS = 5;

/// Clears the day's score, plays and chest claims once a daily boundary (23:59:59 on the clock used) has passed since
/// the stored one; a first use only stores the last boundary. Gives the seconds until the next one.
double ResetDayWS(DateTime now);

/// A chest's gifts as granted: the random kinds become the fragments of one randomly chosen unit.
GiftList ResolveChestGifts(const GiftList& gifts);

/// A team's cell on the pre-start screen: its dragon's portrait, slot number and stars, or nothing.
class ElementDragonModeWS final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void InitInfoDragon(int turnShown, int teamShown);
  void ActiveDragon(bool isShown);
  void OnClickDragon();

  int star = 0;
  bool isActive = false;
  int team = 0, turn = 0;

 private:
  Ref<Image> imgIcon, imgSlot;
  Ref<Text> txtSlot;
  std::vector<Ref<Node>> stars;
  Ref<Node> dragonPart;
};

/// One of the day's four score chests: closed, glowing once the day's score opens it, open once all is claimed.
class ElementVictoryChest final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void CheckStatusChest();
  void OnClickChest();

  int indexChest = 0;

 private:
  Ref<Node> chestClose, chestOpen, light;
  std::vector<Ref<Text>> txtScores;
};

/// A chest's gifts: three free, three more for gems, each claimed once a day.
class PopupVictoryChest final : public UICanvas {
 public:
  void Bind(Fields& fields) override;

  void InitInfo(int index);
  void CheckClaim();
  void ClaimFreeGift();
  void ClaimSpecialGift();

  int indexChest = 0;

 private:
  std::vector<Ref<ElementUIGift>> giftsFree, giftsGem;
  std::vector<Ref<Node>> btnFree, btnGem;  // on, off, claimed
  Ref<Text> txtScore;
  std::vector<Ref<Text>> txtGems;
};

/// Tells from which level on the world score is open.
class PopupCheckUnlockWS final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

 private:
  Ref<Text> txtDes;
};

/// The last stop before a run: the line-up turn by turn, the day's score and its chests, the time to the daily reset,
/// and the play button, free while the day's free plays last.
class UIPreStartModeWS final : public UICanvas {
 public:
  static constexpr int GEM_PLAY_WS = 5;

  void Bind(Fields& fields) override;
  void OnFrame() override { TimeCountDownReset(); }

  void InitInfo();
  void OnClickSelectTurn(int turn);
  void UpdateDragon();
  void ProcessTime();
  void GetTimeReset(DateTime now);
  void TimeCountDownReset();
  void CheckStatusChest(int index);
  void PlayerWSFree();
  void PlayerWSByGem();

  /// The turns' badges, also the team selection's.
  SpriteRefs spiteTurn;
  int turnSelected = -1;
  float _timeReset = 0;
  float _time = 0;
  bool GetTimeSucess = false;

 private:
  static void StartRun();
  void ShowTimeLeft();

  Ref<Text> txtScore, txtTime, txtFreePlay;
  std::vector<Ref<Node>> turnOn, turnOff;
  std::vector<Ref<Text>> labelsOn, labelsOff;
  std::vector<Ref<ElementDragonModeWS>> dragon;
  std::vector<Ref<ElementVictoryChest>> chest;
  Ref<Node> panelFree, panelGem;
};

/// Kept by the lobby while it stands; null until first opened.
UIPreStartModeWS* PreStartWS();
void OpenUIPreStartModeWS();
void OpenPopupVictoryChestWS(int indexChest);
void OpenPopupCheckUnlockWS();

}  // namespace pyre
