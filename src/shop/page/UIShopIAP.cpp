/*
 * Runs the compact shop, in which one of three sections is visible at a time. Every way of
 * choosing a tab goes through ShowTab, which switches the sections and the tab toggles together
 * and notes that a choice was made. OnStart sets up the gems and falls back to the chests only if
 * nothing was chosen before it. The bottom bar and background are turned on in OnEnable and off in
 * OnBackPressed.
 */
#include "engine/ui/Ui.h"
#include "foundation/rules/OfferRules.h"
#include "lobby/LobbyController.h"
#include "progression/event/UIPopupEventLoop.h"
#include "shop/chests/UIShopChest.h"
#include "shop/page/UIShopGem.h"

namespace pyre {

/// The starter pack on the three-tab shop, for as long as the player can use it.
class ElementShopPack final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("idPack", idPack);
    Offer("OnClickBtnBuy", &ElementShopPack::OnClickBtnBuy);
  }

  void OnEnable() override { SetActive(Helper::IsCanShowPack(IdPack::STARTER_PACK)); }

 private:
  void OnClickBtnBuy() {
    // The popup may call back after this cell is gone, so the lambda holds a Ref and tests it
    // before hiding the cell.
    Lobby().OpenPopupPack(idPack, [cell = Ref(this)] {
      if (cell) cell->SetActive(false);
    });
  }

  IdPack idPack = IdPack::NONE;
};

/// The pack tab of the three-tab shop.
class UIShopPack final : public Behaviour {
 public:
  void Show(bool isShown) { SetActive(isShown); }
};

/// A compact shop, with a tab each for gems, packs and chests.
class UIShopIAP final : public UICanvas {
 public:
  void Bind(Fields& fields) override {
    UICanvas::Bind(fields);
    fields.Required("gBG", gBG);
    fields.Required("gBottom", gBottom);
    fields.Required("tabs", tabs);
    fields.Required("uiShopGem", uiShopGem);
    fields.Required("uiShopPack", uiShopPack);
    fields.Required("uiShopChest", uiShopChest);
    Offer("ShowTab", &UIShopIAP::ShowTab);
  }

  void OnStart() override {
    uiShopGem->Init();
    // A caller may open the shop on a given tab before OnStart runs; without this check the chests
    // would replace that choice.
    if (!isActive) ShowShopChest();
  }

  void OnEnable() override { ShowButtom(true); }

  void OnBackPressed() override {
    ShowButtom(false);
    UICanvas::OnBackPressed();
    // The event popup can lie beneath the shop. It is laid out again only if it exists and is
    // showing, so that it reflects what was obtained here.
    if (const auto event = Lobby().uiPopupEventLoop; event && event->IsShow()) event->SetLayout();
  }

  void ShowShopGem() { ShowTab(Tab::Gems); }
  void ShowShopPack() { ShowTab(Tab::Packs); }
  void ShowShopChest() { ShowTab(Tab::Chests); }

  void ShowButtom(bool isShown) {
    gBottom->SetActive(isShown);
    gBG->SetActive(isShown);
  }

 private:
  // The order must match that of the tabs in the template, since ShowTab casts a position to this
  // type: the toggle at position 1 is lit for Packs.
  enum class Tab { Gems, Packs, Chests };

  void ShowTab(Tab chosen) {
    isActive = true;
    uiShopGem->SetActive(chosen == Tab::Gems);
    uiShopPack->Show(chosen == Tab::Packs);
    uiShopChest->Show(chosen == Tab::Chests);
    for (int tab = 0; tab < std::ssize(tabs); ++tab) tabs[tab]->ShowOn(static_cast<Tab>(tab) == chosen);
  }

  Ref<Node> gBG;
  Ref<Node> gBottom;
  std::vector<Ref<Toggle>> tabs;
  Ref<UIShopGem> uiShopGem;
  Ref<UIShopPack> uiShopPack;
  Ref<UIShopChest> uiShopChest;
  /// A tab has been chosen.
  bool isActive = false;
};

PYRE_BEHAVIOUR(ElementShopPack);
PYRE_BEHAVIOUR(UIShopPack);
PYRE_BEHAVIOUR(UIShopIAP);

}  // namespace pyre
