#pragma once

#include <vector>

#include "foundation/rules/Unit.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class ElementDragonEvolve;
class ElementInfoSkill;
class FragmentBar;
class Image;
class StatRows;
class Text;
class UISelectDragon;
class UnitPose;

/// Compares the collection's selected unit with what it will be one star higher, and takes the fragments for it.
class PopupEvolve final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(UISelectDragon& collection);

 private:
  void OnClickEvolve();
  void OpenChestShop();
  void OnClickInfoFragment();
  void OnClickInfoFragmentAll();

  Ref<UISelectDragon> dataDragon;
  Unit unit{TAB_DRAGON::DRAGON, 0};
  Ref<Text> txtName;
  Ref<ElementDragonEvolve> dragonCurrent;
  Ref<ElementDragonEvolve> dragonEvolve;
  std::vector<Ref<ElementInfoSkill>> listSkill;  ///< Of both sides.
  Ref<StatRows> stats;
  Ref<FragmentBar> fragments;
  Ref<Image> img_Fragment_Evolve;
  Ref<Text> txt_Fragment_Evolve;
  Ref<Image> img_Fragment_Evolve_All;
  Ref<Text> txt_Fragment_Evolve_all;
  /// Greyed while fragments are short, though it still tells why when pressed.
  Ref<Node> btnConfirm;
};

/// The evolved unit itself: its pose, its level, and its stars with the new one last.
class ElementDragonEvolveSuccess final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetInfo(Unit unit);

 private:
  Ref<UnitPose> pose;
  Ref<Text> txtLevel;
  std::vector<Ref<Node>> listStar;
};

/// Shows off a unit that has just gained a star.
class PopupEvolveSuccess final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(Unit unit);

 private:
  Ref<ElementDragonEvolveSuccess> dragon;
  Ref<Text> txtName;
  Ref<StatRows> stats;
  std::vector<Ref<ElementInfoSkill>> listSkill;
};

}  // namespace pyre
