#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/rules/Unit.h"

// The two panels of the collection page that describe the selected unit.
namespace pyre {

class Button;
class ElementInfoSkill;
class FragmentBar;
class FXUpgrade;
class Image;
class StatRows;
class Text;

/// The selected unit's name, stars, figures and skills.
class UIIndexDragon final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(Unit unit, bool isUpdateLevel);
  /// Asks the player to pick a unit of that kind instead.
  void HideAll(TAB_DRAGON kind);

 private:
  Ref<Node> gDetails;
  Ref<Text> txtName;
  std::vector<Ref<Node>> listStar;
  Ref<StatRows> stats;
  std::vector<Ref<ElementInfoSkill>> listSkill;
  Ref<Node> gNone;
  Ref<Image> imgNone;
  Ref<Text> txtNone;
};

/// The selected unit's way forward: level pips over the upgrade button, and fragments over the evolve button.
class GrowthPanel final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Show(Unit unit);
  void Clear(TAB_DRAGON kind);
  /// Flashes the pip of a level that was just reached.
  void ActiveFxUpgrade(int level);

  Ref<Button> btnUpgrade;

 private:
  void ShowKind(TAB_DRAGON kind, int level);

  std::vector<Ref<Node>> pips;
  std::vector<Ref<Node>> litPips;
  Ref<Image> pipLine;
  Ref<Node> gFullUpgrade;
  Ref<FXUpgrade> gFXUpgrade;
  Ref<Node> gPrice;
  Ref<Node> gUpgradeMax;
  Ref<Image> imgFragment;
  Ref<FragmentBar> fragments;
  Ref<Button> btnEvolve;
  Ref<Node> gEvolveReady;
  Ref<Node> gEvolveMax;
};

}  // namespace pyre
