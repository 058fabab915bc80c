#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Timers.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"
#include "online/pictures/FlagLoader.h"
#include "pvp/room/PlayerInfo.h"

namespace pyre {

class Button;
class ClientRoom;
class ElementHp;
class Image;
class ParticleSystem;
class RectTransform;
class Text;

/// One side of the match HUD: a player's name, picture and flag, the dragon in play and those left, its health, its
/// half of the tug-of-war bar, and the skull and disconnect marks.
class PVPPlayer1vs1 final : public Behaviour {
 public:
  static constexpr float ScoreBarWidth = 541.6f;

  void Bind(Fields& fields) override;
  void OnCreate() override;

  void SetPlayerInfo(const PlayerInfo& info, bool isCompetitor);
  void SetScore(int score);
  void SetHp(float hp);
  void SetScoreBar(float ratio);
  void SetLightActive(bool isActive);
  void UpdateNumberLifeDragon(int number);
  /// Health to nothing and the skull; `done` 2.5 s later.
  void RunSkullAnim(Action done);
  void ActiveWarningDisconnect(bool isActive);

  const PlayerInfo& GetPlayerInfo() const { return _playerInfo; }
  int ShownLives() const { return currentNumberLife; }

 private:
  void ShowDragonOfSlot(int slotIndex);

  Ref<Text> Name;
  Ref<Text> ScoreTxt;
  Ref<Image> ScoreBar;
  Ref<Image> Avatar;
  Ref<Image> LightImg;
  Ref<Node> gSkull;
  Ref<Node> objWarningDisconnect;
  Ref<Image> imgCurrentDragon;
  std::vector<Ref<Node>> listObjDragons;
  Ref<ElementHp> health;
  std::vector<Ref<Node>> listObjAsvancedTechs;
  Ref<FlagLoader> flag;
  FlagsCache flagsCache;
  RectTransform* rectScoreBar = nullptr;
  RectTransform* rectImage = nullptr;
  int currentNumberLife = 0;
  int index = 0;
  PlayerInfo _playerInfo{0};
};

/// The HUD of a one-against-one match over the battle's own: the two players' cards, the tug-of-war score bar, the
/// match clock and its warnings, the wait for the other player, the emotion faces and the way out. It keeps no match
/// state: the room and the match controller tell it every change.
class PVP_CanvasIngame1vs1 final : public UICanvas {
 public:
  static constexpr Vec2 v3Target{1.2f, 1.2f};
  static constexpr Vec2 v3OppenentTarget{-1.2f, 1.2f};
  static constexpr Vec2 v3Scale{1.4f, 1.4f};

  /// The HUD of the running battle, or null.
  static PVP_CanvasIngame1vs1* Current();

  void Bind(Fields& fields) override;

  void Init();
  void ActiveNotiWaiting(bool isActive);
  void OnScoreChange(int seat, int score);
  void OnHpChange(int seat, float hp);
  void OnNumberLifeChange(int seat, int number);
  void RunEmotionFaceOpponent(int seat, int id);
  // A recorded opponent's items and shields have no place on this HUD.
  void OnEatItem(int /*seat*/, int /*type*/) {}
  void OnDisableShield(int /*seat*/) {}
  void OnUpdateShieldInfo(int /*seat*/, int /*count*/) {}
  void UpdateUiTime(const std::string& clock);
  void UpdateUiTimeWarning(int seconds);
  void RunAniWarningTimeUp();
  void ActiveWarning();
  void OnClickBtnChat();
  void OnClickBtnIconEmotions(int id);
  void OnClickBtnExit();
  void UpdateUiMineFace(int id);
  void UpdateUiOpponentFace(int id);

  /// The card of seat 0 or seat 1; null for any other seat.
  PVPPlayer1vs1* Card(int seat);
  bool IsWaitingShown() const;
  const std::string& ClockText() const;

 private:
  void ShowChat(bool isOpen);
  void PopFace(Node& container, Image& face, int id, Vec2 target, Vec2 rest, TimerHandle& hide);
  void Pulse(Node& node);

  Ref<PVPPlayer1vs1> player;
  Ref<PVPPlayer1vs1> opponent;
  Ref<Button> exitButton;
  Ref<ParticleSystem> fxScore;
  Ref<Text> txtTime;
  Ref<Button> btnChat;
  Ref<Node> objContainChat;
  Ref<Image> imgMineFace;
  Ref<Image> imgOppenentFace;
  Ref<Node> objMineFace;
  Ref<Node> objOppenentFace;
  SpriteRefs listSprEmotionsFace;
  std::vector<Ref<Button>> listBtnClickIconEmotions;
  Ref<Node> objOpenChat;
  Ref<Node> objCloseChat;
  Ref<Node> txtWaitingOtherPlayer;
  Ref<Text> txtTimeWarning;
  Ref<Node> gWarning;
  bool isOpenChat = false;
  bool isWaitingOver = false;
  Tween tweenScale;
  Tween tweenWarning;
  TimerHandle hideMineFace;
  TimerHandle hideOpponentFace;
  TimerHandle hideWarning;
};

}  // namespace pyre
