#pragma once

#include <optional>
#include <vector>

#include "foundation/screens/UICanvas.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class Button;
class Countdown;
class ElementUIGift;
class Image;
class PriceButton;
class Text;
class UIShopDailySpecialDeal;

/// What a cell of the daily board offers. The number is part of its storage key.
PYRE_ENUM(TypeItemSpecialDeal, Free, Item_FragmentDragon, Item_FragmentPet, Item_FragmentRS, Item_Random, Item_Last);

/// The saved state of one cell.
struct DataElementDailySpecailDeal {
  /// Nothing unless the save holds a deal that such a cell could have rolled.
  static std::optional<DataElementDailySpecailDeal> Load(TypeItemSpecialDeal cell);
  void Store(TypeItemSpecialDeal cell) const;

  DataElementGift gift;
  bool IsClaimed = false;
};

/// One cell of the daily board, which can be taken once for each roll.
class ElementShopDailySpecialDeal final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// Shows the saved deal, or with `isReset` a new one.
  void Init(const UIShopDailySpecialDeal& controller, bool isReset);
  /// Saves and shows the cell as taken.
  void MarkClaimed(DataElementGift gift);

 private:
  void ShowDeal();
  void OnClickBtnBuy();

  TypeItemSpecialDeal type = TypeItemSpecialDeal::Free;
  DataElementDailySpecailDeal deal;
  Ref<ElementUIGift> icon;
  Ref<Text> txtName;
  Ref<PriceButton> btnBuy;
  Ref<Node> objBgDisable;
};

/// The board of daily deals (template `shop/daily`): rolled at midnight, and again for a video.
class UIShopDailySpecialDeal final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Init();
  DataElementGift Roll(TypeItemSpecialDeal cell) const;

 private:
  DataElementGift RollAnyFragments() const;
  DataElementGift RollSpecial() const;

  void InitCells(bool isReset);
  void Reset() { InitCells(true); }
  /// Begins a new day: new deals, and the video back.
  void ResetAll();
  void CheckResetShop();
  void SetVideoAvailable(bool isAvailable);
  void OnClickBtnVideoReset();

  std::vector<Ref<ElementShopDailySpecialDeal>> listElements;
  Ref<Button> btnVideoReset;
  Ref<Node> objDisVideo;
  Ref<Countdown> txtTimeReset;
  std::vector<TypeGift> listFragmentDragons;
  std::vector<TypeGift> listFragmentPets;
  std::vector<TypeGift> listFragmentRSs;
};

/// Asks before the fragments of a cell are bought.
class PopupConfirmDailySpecialDeal final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init(ElementShopDailySpecialDeal* cell, const GiftList& gifts, int price);

 private:
  void OnClickBtnBuy();

  std::vector<Ref<Image>> listSprIcon;
  Ref<Text> txtAmount;
  Ref<Text> txtTitle;
  Ref<PriceButton> btnBuy;
  GiftList data;
  Ref<ElementShopDailySpecialDeal> elementShopDailySpecialDeal;
};

}  // namespace pyre
