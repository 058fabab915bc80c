#pragma once

#include <string>
#include <vector>

#include "foundation/ids/GameIds.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class Button;
class DifficultyButton;
class ElementDragonNestLobby;
class GiftCells;
class Image;
class Text;
struct Sprite;

/// What the set-up screens of the campaign and the boss mode share: the choice of a difficulty for the selected level,
/// its rewards and cost, the team and the boosters.
class LevelSetUp : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Show(bool isShown, bool isHideMain) override;

  /// A locked difficulty can be looked at, but not played.
  void SelectMode(const DifficultyButton& mode);
  virtual void SetReward(TypeModeLevel type);
  virtual void SetActivePlay(bool isActive);

 protected:
  static int Level();
  virtual std::string Title() const = 0;
  virtual int Zone() const = 0;
  virtual int EnergyCost() const = 0;
  virtual GiftList Rewards() const = 0;
  /// Whether the level's battle is in the game yet.
  virtual bool HasBattle() const = 0;
  virtual void OnClickBtnPlay() = 0;

  /// When the battle cannot start, says so or opens the energy shop.
  bool CheckCanStart();
  /// Spends the energy and the chosen boosters, and readies the profile for that kind of battle.
  void PayForBattle(GameMode mode);

  Ref<Button> btnPlay;
  /// The difficulty that is shown.
  TypeModeLevel typeModeLevel = TypeModeLevel::Easy;

 private:
  void ActionChosenDragon(int slot, int typeDragon);
  void ActionUnlockSlot(int slot);

  Ref<Node> gSelectedMode;
  Ref<Text> txtEnergy;
  Ref<Text> txtLevel;
  Ref<GiftCells> listGift;
  /// By `TypeModeLevel`.
  std::vector<Ref<DifficultyButton>> listMode;
  std::vector<Ref<ElementDragonNestLobby>> listDragonNest;
  Ref<Image> imgLand;
  /// The zones take turns through these.
  std::vector<const Sprite*> lands;
};

/// One difficulty of a set-up screen.
class DifficultyButton : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override { Refresh(); }
  virtual void Refresh();

  virtual bool IsUnLocked() const = 0;
  virtual bool IsWon() const = 0;

  TypeModeLevel typeModeLevel = TypeModeLevel::Easy;

 private:
  void OnClickSelectMode();

  Ref<Node> gLock;
  Ref<Node> gStar;
};

}  // namespace pyre
