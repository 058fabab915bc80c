#pragma once

#include <string>
#include <vector>

#include "shop/packs/BasePopupPack.h"

// The offer of each family of packs; that of the gem sale has a file of its own.
namespace pyre {

class ElementBonusPack;
class ElementGiftBigSaleHalloween;
class ElementGiftPackDragon;
class Image;
class Skeleton;

/// An offer that is not the rotating deal's, and ends at the coming midnight.
class OfferOfTheDay : public BasePopupPack {
 protected:
  float SecondsOnOffer() const override;
};

class PopupStarterPack final : public OfferOfTheDay {
 private:
  void SetupBoughtPack() override;
};

class PopupSupplyPack final : public BasePopupPack {
 private:
  void OnPurchaseSucess(IdPack, bool) override { CloseAfterClaim(); }
};

class PopupFragmentPack final : public BasePopupPack {
 private:
  void OnPurchaseSucess(IdPack idpack, bool isSuccess) override;
};

class PopupRoyalGoldPack final : public BasePopupPack {
 private:
  void OnPurchaseSucess(IdPack idpack, bool isSuccess) override;
};

/// The dragon on sale, with a pet, a rune stone and a bonus.
class PopupPackDragon5 final : public BasePopupPack {
 public:
  void Bind(Fields& fields) override;

  /// Buy was pressed in this showing, so a dragon that is unlocked now comes from the pack.
  bool IsBuyIap = false;

 private:
  void ShowContents() override;
  void OnClickBuy() override;

  std::vector<Ref<Node>> listObjIcon;
  Ref<Image> imgIcon;
  Ref<Text> txtDragon;
  Ref<ElementGiftPackDragon> giftPet;
  Ref<ElementGiftPackDragon> giftRS;
  Ref<ElementBonusPack> elementBonusPack;
};

/// The seasonal sale, whose mascot stirs every few seconds.
class PopupBigSaleHalloween final : public OfferOfTheDay {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

 private:
  void ShowContents() override;
  void OnPurchaseSucess(IdPack, bool) override { CloseAfterClaim(); }
  void SetupBoughtPack() override;

  std::vector<Ref<ElementGiftBigSaleHalloween>> cells;
  Ref<Skeleton> skeletonAnimation;
  std::string ANI_IDLE;
  std::string ANI_ACTION;
  /// Seconds since the mascot last stirred.
  float time = 0;
};

}  // namespace pyre
