#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class Text;
class UIDragonSoul;

/// One kind of one dragon's soul, with its level and the frame of its rank.
class SoulCell : public Behaviour {
 public:
  static constexpr int kHighestLevel = 999;

  void Bind(Fields& fields) override;
  virtual void InitInfo(UIDragonSoul* ui, TypeDragon dragon);

 protected:
  int Level() const;
  int Rank() const;
  void ShowLevel();
  virtual void ShowRank();

  TypeVy typeVy = TypeVy::VY_POWER;
  TypeDragon typeDragon = TypeDragon::Dragon01;
  Ref<UIDragonSoul> uiDragonSoul;

 private:
  void OnClickInfo();

  std::vector<Ref<Node>> gBorder;
  Ref<Text> txtLevel;
};

/// The orb beside the dragon, which celebrates each new level.
class ElementVy final : public SoulCell {
 public:
  void Bind(Fields& fields) override;
  void UpdateLevel(int levelCurrent);

 private:
  void ShowRank() override;

  std::vector<Ref<Node>> fxBorder;
};

/// The row that sells the next level: one for a tap, and one each frame while its button is held.
class ElementUpgradeVy final : public SoulCell {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(UIDragonSoul* ui, TypeDragon dragon) override;
  void OnFrame() override;
  void OnDisable() override { EndHold(); }
  /// Marks the prices that the player cannot pay.
  void CheckResourceUpgrade();

 private:
  void PointerDown();
  void PointerUp();
  void EndHold();
  void OnClickUpdrage();
  bool HasStones() const;
  bool HasCoins() const;

  Ref<Text> txtIndex;
  Ref<Text> txtCoin;
  Ref<Text> txtStone;
  /// The prices with the button, and what takes their place at the highest level.
  Ref<Node> _gUpgrade;
  Ref<Node> _gUpgradeMax;
  float timeStartHold = 0.2f;
  bool isStartHold = false;
  bool isHold = false;
  float tmpTime = 0;
};

}  // namespace pyre
