#pragma once

#include <array>

#include "foundation/ids/UnitIds.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/DataUi.h"

namespace pyre {

class PriceButton;
class Text;

/// A booster's icon and name.
const DataGift& BoosterInfo(TypeAdvancedTech type);
/// What it does, in a few words.
std::string DescribeBooster(TypeAdvancedTech type);

/// Sells one or five of a booster that has run out.
class PopupNotEnoughAdvancedTech final : public UICanvas {
 public:
  static constexpr int price1 = 7;
  static constexpr int price5 = 30;

  void Bind(Fields& fields) override;
  void SetInfo(TypeAdvancedTech type, const Sprite* icon, const Sprite* background);
  /// Less the discount of the player's VIP level.
  static int PriceDiscount(int price);

 private:
  void OnClickBtnBuyOne();
  void OnClickBtnBuyMore();
  void Buy(const PriceButton& offer, int count);

  Ref<PriceButton> btnBuyOne;
  Ref<PriceButton> btnBuyMore;
  Ref<Image> imgIcon;
  Ref<Image> bgIcon;
  Ref<Image> imgIconSmall1;
  Ref<Image> imgIconSmall2;
  Ref<Text> txtTitle;
  Ref<Text> txtDes;
  TypeAdvancedTech typeAdvancedTech = TypeAdvancedTech::ATK;
};

/// Draws and shows the booster that a video gave. The battle is paid for by then, so the only way on is to start it.
class UIPlayWithItem final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Show(bool isShown);
  void PlayGame();

 private:
  TypeAdvancedTech RandomItem() const;

  Ref<Image> imgIconItem;
  Ref<Text> txtEnergy;
  Ref<Text> txtDes;
  /// The chance of each kind; the last also takes what is left of 100.
  std::array<float, kBoosterCount> percent{};
};

}  // namespace pyre
