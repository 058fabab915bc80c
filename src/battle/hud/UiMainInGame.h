#pragma once

#include <vector>

#include "battle/hud/NotiMission.h"
#include "engine/audio/AudioClip.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

class Button;
class CanvasGroup;
class ElementBtnSkillDragon;
class ElementBtnSkillSS;
class ElementHp;
class ElementUiItem;
class Image;
class RectTransform;
class SelectSkillDragonEndlessMode;
class ShipController;
class Text;
struct EventUpdateUiHp;

/// The battle's heads-up display. It decides nothing: the battle, the pickups and the dragon tell it what to show.
class UiMainInGame final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  /// Lays it out for the game mode.
  void Init();
  /// Where the battle's screens go, and the popups above them.
  Node* GetTranfParentBody() const { return parentBody; }
  Node* GetTranfParentBodyTop() const { return parentBodyTop; }
  void ActiveGroupUiMain(bool isActive);

  void UpdateUiCoinCollect(int coin);
  void UpdateUiFeathers();
  void UpdateUiTarget(int percent, bool isCompleted);

  void OnClickBtnPause();
  /// The button stays off until the first level has been won.
  void ActiveBtnPause(bool isActive);
  /// Fades the dimming panel, in real time.
  void SetAlphaPanelBG(float alpha);
  /// Shows the whole seconds left, in real time, and nothing during the last one.
  Routine SetUICountDown(float seconds);

  /// The first cell that shows this kind or is free; null when there is none.
  ElementUiItem* GetUiItem(TypeItem typeItem) const;
  void DisActiveUiItem(TypeItem type);
  void ResetAllItem();

  void ActiveNotiHitBullet(bool isActive);
  void ActiveNotiMission();
  void ActiveNotiEndGame(TypeNoti type, bool isDie);
  void ActiveNotiRankup();
  void ActiveNotiLevelup();
  void ActiveWarningSpeedup();

  void SetLayoutAvatar(int idDragon);
  /// Starts the ring that runs round the portrait while a dragon is borrowed.
  void ActiveBgItemDragon(bool isActive);
  void ResetCountdownAvatar();

  // The skill buttons. `index` is the dragon's place in a world-score team, and 0 in every other mode.
  void SetupBtnSkillDragon(int type, int index, ShipController* ship);
  /// Hides all dragon buttons but that one, or all.
  void ActiveSKill(bool isActive, int index);
  /// Disables all dragon buttons but that one, or all.
  void ActiveBtnSKill(bool isActive, int index);
  void SetIconSkillActive(int type, int index, ShipController* dragon);
  Node* GetTransformSkillShip(int index) const;
  void ActiveBtnSkillRS(ShipController* dragon, int index, bool isActive, int typeSkill, bool isInteractable);
  void ActiveSKillRS(bool isActive, int index);
  void ResetAllSKillRS();
  void ActiveUiSelectSkillDragonEndless(bool isActive);

  /// The curtain between two world-score rounds: one opens it, the other closes it.
  Ref<Node> gPanelOn;
  Ref<Node> gPanelOff;
  /// Where the endless mode puts its egg button and its level label. They show in that mode only.
  Ref<Node> eggEndlessMode;
  Ref<Node> infoEndlessIngame;

 private:
  void BindCounters(Fields& fields);
  void BindNotices(Fields& fields);
  void InitCounters();
  void InitTarget();
  void InitItemCells();
  void InitBoosters();
  void OnUpdateUiHp(const EventUpdateUiHp& event);

  Ref<Node> objGroup;
  Ref<Node> parentBody;
  Ref<Node> parentBodyTop;

  Ref<Node> gGroupHp;
  Ref<ElementHp> uiHp;
  Ref<Image> imgAvatar;
  Ref<Image> imgCoutdownAvatar;
  Tween borrowedTime;

  Ref<Node> gCoin;
  Ref<Text> txtCoinClollect;
  Ref<Node> objFeather;
  Ref<Text> txtNumberFeather;
  Ref<Node> gTarget;
  Ref<Text> txtTarget;
  Ref<Image> imgTarget;
  /// Stands on the bar at the share of enemies that wins the level.
  Ref<Node> targetMark;
  std::vector<Ref<Node>> listObjAdvancedTechs;
  Ref<Button> btnPause;

  Ref<Node> gGroupItem;
  Ref<RectTransform> rectTransformItem;
  std::vector<Ref<ElementUiItem>> elementUiItems;

  std::vector<Ref<ElementBtnSkillDragon>> btnSkillDragon;
  std::vector<Ref<ElementBtnSkillSS>> btnSkillRS;
  Ref<SelectSkillDragonEndlessMode> selectSkillDragonEndlessMode;

  Ref<NotiMission> objNotiMissionLvl;
  Ref<Node> objNotiHitBullet;
  Ref<Node> objNotiLevelup;
  Ref<Node> objNotiRankup;
  Ref<Node> gWarningSpeedup;
  Ref<CanvasGroup> imgBg;
  Ref<Text> txtCountDown;
  AudioClip countdownSound;
};

}  // namespace pyre
