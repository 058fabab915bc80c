/*
 * Lets the player pick boosters for the coming battle. The choice is held in the running profile
 * and the stock in the save, so this element keeps neither and reads both again at each redraw.
 * Picking a booster takes nothing from the stock; LevelSetUp does that when the battle is paid
 * for.
 */
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "lobby/campaign/BoosterScreens.h"

namespace pyre {
namespace {

/// One kind of booster on a set-up screen. A tap takes one along or puts it back, or with none in stock offers more.
class ElementAdvancedTech final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("typeAdvancedTech", typeAdvancedTech);
    fields.Required("txtQuantity", txtQuantity);
    fields.Required("txtDes", txtDes);
    fields.Required("gSelected", gSelected);
    fields.Required("gQuantity", gQuantity);
    fields.Required("gAdd", gAdd);
    fields.Required("imgIcon", imgIcon);
    fields.Required("imgBgIcon", imgBgIcon);
    Offer("OnClickbtnAdvancedTech", &ElementAdvancedTech::OnClickbtnAdvancedTech);
  }

  void OnEnable() override {
    // Every time the element is enabled its choice is dropped, so a set-up screen starts with none
    // taken along.
    ResetInfoAdvancedTech();
    PlayerDataManager::Instance()->actionUpdateUIAdvancedTech.Add(this, &ElementAdvancedTech::SetUpInfoAdvancedTech);
  }

  void OnDisable() override {
    // Asks for an existing save manager only, since it may already be gone when the scene is torn
    // down.
    if (const auto save = PlayerDataManager::Existing()) save->actionUpdateUIAdvancedTech.RemoveAll(this);
  }

 private:
  bool IsSelected() const { return RunningProfile().GetSelectedAdvancedTech(typeAdvancedTech); }
  void SetSelected(bool isSelected) { RunningProfile().SetSelectedAdvancedTech(typeAdvancedTech, isSelected); }
  int Quantity() const { return PlayerDataManager::GetBooster(typeAdvancedTech); }

  void OnClickbtnAdvancedTech() {
    // The first test lets a chosen booster be put back whatever the stock; the second allows a new
    // choice only with stock.
    if (IsSelected() || Quantity() > 0) {
      SetSelected(!IsSelected());
    } else {
      Lobby().OpenPopupNotEnoughAdvancedTech(typeAdvancedTech, imgIcon->GetSprite(), imgBgIcon->GetSprite());
    }
    SetUpInfoAdvancedTech();
    SoundManager::Instance()->PlaySoundButton();
  }

  void ResetInfoAdvancedTech() {
    SetSelected(false);
    // The description stays hidden until a tap or a stock update calls SetUpInfoAdvancedTech.
    txtDes->SetActive(false);
    ShowStock();
  }

  void SetUpInfoAdvancedTech() {
    txtDes->SetActive(true);
    txtDes->SetText(DescribeBooster(typeAdvancedTech));
    ShowStock();
  }

  /// The count is what will be left after the battle.
  void ShowStock() {
    const bool isInStock = Quantity() > 0;
    gQuantity->SetActive(isInStock);
    gAdd->SetActive(!isInStock);
    gSelected->SetActive(isInStock && IsSelected());
    // With 3 in stock, choosing one shows 2. With 1 it shows 0, and the count stays visible
    // because the real stock is still 1.
    txtQuantity->SetText(IsSelected() ? Quantity() - 1 : Quantity());
  }

  TypeAdvancedTech typeAdvancedTech = TypeAdvancedTech::ATK;
  Ref<Text> txtQuantity;
  Ref<Text> txtDes;
  Ref<Node> gSelected;
  Ref<Node> gQuantity;
  Ref<Node> gAdd;
  Ref<Image> imgIcon;
  Ref<Image> imgBgIcon;
};

}  // namespace

PYRE_BEHAVIOUR(ElementAdvancedTech);

}  // namespace pyre
