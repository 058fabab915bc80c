#pragma once

#include <array>
#include <vector>

#include "engine/ui/Ui.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/screens/UICanvas.h"
#include "modes/worldscore/InfoDragonWS.h"

namespace pyre {

class ScrollView;
class UISelectTeamWS;

/// The unit of a kind held by a slot of the line-up, and its setter; -1 is none.
int ChosenWS(TAB_DRAGON kind, int team, int turn);
void SetChosenWS(TAB_DRAGON kind, int type, int team, int turn);
/// Puts `type` into the slot, out of whichever slot held it: a kind is in at most one of the nine.
void EquipWS(TAB_DRAGON kind, int type, int team, int turn);

/// One kind's cell of the grid: its icon, stars and level, and the slot badge while it sits in a slot.
class ElementDragonWS final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void InitInfoDragon() { Fill(TAB_DRAGON::DRAGON); }
  void InitInfoPet() { Fill(TAB_DRAGON::PET); }
  void InitInfoRS() { Fill(TAB_DRAGON::RUNSTONE); }
  void ActiveTeam(int slotTeam, int slotTurn);
  void HideTeam();
  /// Shows or hides its home holder.
  void Active(bool isShown);
  void ResetDragon();
  void ActiveStatusSelected();
  void ActivePanelSelect(bool isFirst);
  int GetSiblingIndexCurrent() const;
  void SetPostElementSelectDragon(bool isFirst);
  void OnClick();

  bool IsUnlocked() const { return isUnlocked; }

  Ref<Node> parent;
  Ref<Node> gTeam, gBoder;
  int type = 0;
  int star = kReset;
  int team = -1, turn = -1;
  int indexPos = 0;
  RoutineHandle positioning;

  static constexpr int kReset = 99;

 private:
  void Fill(TAB_DRAGON kind);
  Routine Place();

  Ref<Image> icon, imgTeam;
  Ref<Text> txtTeam, txtLevel;
  std::vector<Ref<Node>> stars;
  bool isUnlocked = false;
};

/// The panel over the selected cell: its frame, its slot badge, and the equip button or the lock.
class ElementSelectDragonWS final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void InitInfo(UISelectTeamWS& screen);
  void SetUISelect(UISelectTeamWS& screen);
  void SetTeam(int team, int turn);
  void ActiveTeam(bool isShown) { gTeam->SetActive(isShown); }
  void HideAll();

  Ref<Node> gSelected;
  /// The selected cell's border and slot badge, hidden while it is selected.
  Ref<Node> gBoderSelected, gSlotSelected;

 private:
  Ref<Node> gTeam, panelEquip, btnEquip, objEquipped, panelLock;
  Ref<Image> imgTeam;
  Ref<Text> txtTeam;
  Ref<Button> equip;
};

/// A category's preview of the selected slot, which is also the category's tab.
class UISelectKindWS : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// Shows a kind, or the empty marker for -1.
  virtual void Preview(int type) = 0;
  void ShowBorder(bool isShown);

  /// Its borders of the selected slot: the pet has one at each side.
  std::vector<Ref<Node>> selectedBorder;

 protected:
  UISelectKindWS(TAB_DRAGON unitKind) : kind(unitKind) {}
  /// Opens this category on the screen.
  void Open() const;
  /// Fills the grid with this category's cells, and puts those in slots into their holders.
  void FillGrid() const;
  void Sort() const;
  void Equip() const;

  TAB_DRAGON kind;
  std::vector<Ref<Node>> empty;
};

class UISelectDragonWS final : public UISelectKindWS {
 public:
  UISelectDragonWS() : UISelectKindWS(TAB_DRAGON::DRAGON) {}
  void Bind(Fields& fields) override;
  void OnClickDragon() { Open(); }
  void InitDragon(int type);
  void Preview(int type) override { InitDragon(type); }
  void InitInfoDragon() const { FillGrid(); }
  void SortDragon() const { Sort(); }
  void EquipDragon() const { Equip(); }
  void HideAll();

 private:
  Ref<Node> modelPoint;
};

class UISelectPetWS final : public UISelectKindWS {
 public:
  UISelectPetWS() : UISelectKindWS(TAB_DRAGON::PET) {}
  void Bind(Fields& fields) override;
  void OnClickPet() { Open(); }
  void InitPet(int type);
  void Preview(int type) override { InitPet(type); }
  void InitInfoPet() const { FillGrid(); }
  void SortPet() const { Sort(); }
  void EquipPet() const { Equip(); }
  void HideAll();

 private:
  Ref<Node> modelLeft, modelRight;
};

class UISelectRSWS final : public UISelectKindWS {
 public:
  UISelectRSWS() : UISelectKindWS(TAB_DRAGON::RUNSTONE) {}
  void Bind(Fields& fields) override;
  void OnClickRS() { Open(); }
  void InitRS(int type);
  void Preview(int type) override { InitRS(type); }
  void InitInfoRS() const { FillGrid(); }
  void SortRS() const { Sort(); }
  void EquipRS() const { Equip(); }
  void HideAll() { ShowBorder(false); }

 private:
  Ref<Image> icon;
};

/// The line-up's nine slots, three teams in each of three turns, each with a dragon, a pet and a rune stone. A kind of
/// each category stands in at most one slot; the picks are stored per slot as they are equipped.
class UISelectTeamWS final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

  void OnClickTurnAndTeam(int turn, int team);
  void OnClickTeam(int team);
  void OnClickEquip();
  void ActiveSlot(int team, int turn);
  void SetPositionUISelect(int row);
  void UpdateLanguage();
  void HideAll() {}

  UISelectKindWS* Open() const;

  std::vector<int> listSlotActive;
  Ref<ElementSelectDragonWS> elementSelectDragonWS;
  Ref<ScrollView> scrollRect;
  Ref<Node> recContentDragon;
  std::vector<Ref<ElementDragonWS>> listDragon;
  std::vector<Ref<Node>> listTeam;
  Ref<UISelectDragonWS> uiDragon;
  Ref<UISelectPetWS> uiPet;
  Ref<UISelectRSWS> uiRS;
  TAB_DRAGON tab = TAB_DRAGON::NONE;
  int typeDragonSelected = -1;
  int teamSelected = -1, turnSelected = -1;

 private:
  std::vector<Ref<Button>> btnTeam, btnTurn;
  std::vector<Ref<Node>> gTeamOn, gTurnOn;
  std::vector<Ref<Image>> imgTeamOn, imgTeamOff;
  std::vector<Ref<Text>> txtTeamOn, txtIdTeamOn, txtTeamOff, txtIdTeamOff, txtIdTurnOn, txtIdTurnOff;
};

/// Opens the team selection for one slot, made once and kept while the lobby stands.
void OpenUISelectTeamWS(Action actionOpen, Action actionClose, int team, int turn);

}  // namespace pyre
