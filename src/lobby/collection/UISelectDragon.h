#pragma once

#include <optional>
#include <vector>

#include "foundation/ids/GameIds.h"
#include "foundation/rules/Unit.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class ElementDragonLobby;
class ElementSelectDragon;
class GrowthPanel;
class ScrollView;
class TeamPreview;
class Toggle;
class UIIndexDragon;
struct Sprite;

/// The collection: one kind of unit at a time as a grid of cards, under the team slot that is being edited. It is a
/// page of the tab bar, and `Show` makes it a screen of its own until the back key returns it.
class UISelectDragon final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void Show(bool isShown, bool isHide) override;

  /// Edits that team slot on that kind's tab.
  void Open(int slot, TAB_DRAGON kind);
  /// Draws the slots, the cards and the selected unit again from the save. The cards keep their order.
  void Refresh() { Redraw(false); }
  void ActiveScroll(bool isActive);
  /// Points at the first of the tutorial's steps here that is due.
  void ContinueTutorial();
  /// The evolve popup has raised the selected unit's star.
  void EvolveSuccess();

  std::optional<Unit> Selected() const;

  TAB_DRAGON tab = TAB_DRAGON::NONE;
  /// The selected unit within the tab's kind, and the edited team slot; -1 is none.
  int typeDragonSelected = -1;
  int slotSelected = -1;

 private:
  /// The button of one team slot, in its three looks.
  struct SlotButton {
    void Bind(Fields& fields);

    Ref<Node> open;
    Ref<Node> edited;
    Ref<Node> locked;
  };

  void OpenTab(TAB_DRAGON kind);
  void LayOutCards(const std::vector<int>& order);
  /// Back from a try-out, opens on the tried unit and answers true.
  bool CheckTryNOw();
  void Select(int type);
  void ActivePanelSelect(const Node& card);
  void SetPositionUISelect(int row);
  void Redraw(bool isUpdateLevel);
  void ShowSlots();
  void CheckDragonSoul();

  void OnClickSlot(int slot) { Open(slot, TAB_DRAGON::DRAGON); }
  void OnClickUnlockSlot(int slot);
  void OnClickCard(int type);
  /// The drawer's own close button: back to the unit that the edited slot holds.
  void OnClickCloseDrawer();
  void UnlockSucess(int type, TAB_DRAGON kind);

  // What the player does with the selected unit: UISelectDragonActions.cpp.
  void OfferActions();
  void OnClickUpgrade();
  void OnClickEvolve();
  void OnClickUnlock();
  void OnClickVideo();
  void OnClickEquip();
  void OnClickTryNow();
  void OnClickInfo();
  void OnClickDragonSoul();
  void ShowUpgrade(Unit unit);
  void OpenShop(TypeMoney money);

  Ref<TeamPreview> preview;
  Ref<UIIndexDragon> uiIndexDragon;
  Ref<GrowthPanel> growth;
  std::vector<SlotButton> slots;
  std::vector<Ref<Toggle>> tabs;
  Ref<ScrollView> scrollRect;
  /// Card i serves dragon i, pet i and rune stone i.
  std::vector<Ref<ElementDragonLobby>> listDragon;
  Ref<ElementSelectDragon> elementSelectDragon;
  Ref<Node> btnPetLeft;
  Ref<Node> btnRuneStone;
  Ref<Node> btnDragonSoul;
  Ref<Node> gNotiDragonSoul;
  Ref<Node> gLockDragonSoul;
  const Sprite* iconUnlockVy = nullptr;
  Ref<Node> gBottom;
};

}  // namespace pyre
