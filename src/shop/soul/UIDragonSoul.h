#pragma once

#include <vector>

#include "foundation/ids/UnitIds.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class ElementUpgradeVy;
class ElementVy;
class Text;

/// The screen on which the four kinds of a dragon's soul are raised for coins and soul stones.
class UIDragonSoul final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnBackPressed() override;

  void InitInfo(TypeDragon typeDragon);
  void UpdateLevelVyTop(int levelCurrent, TypeVy typeVy);
  /// The flash of a new level, and that of a new rank, over a cell.
  void ActiveFXUpgrade(Node* transFX, int rank);
  void ActiveFXSwitch(Node* transFX);
  void OnClickBuyCoin();
  void OnClickBuyStone();

 private:
  void UpdateCoin();
  void UpdateSoulStone();
  void CheckPrices();

  /// Both by `TypeVy`.
  std::vector<Ref<ElementVy>> listVyTop;
  std::vector<Ref<ElementUpgradeVy>> listVyBottom;
  std::vector<Ref<Node>> listFxUpgrade;
  Ref<Node> fxSwitch;
  Ref<Text> txtCoin;
  Ref<Text> txtStone;
  Ref<Node> posDragon;
  /// A level was bought in this showing.
  bool isUpgrade = false;
};

}  // namespace pyre
