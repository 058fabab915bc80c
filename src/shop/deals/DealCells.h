#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/profile/SaleOffers.h"
#include "foundation/tables/rewards/Gift.h"

// The banners on which the shop shows its deals (templates shop/deals/*).
namespace pyre {

class Button;
class GiftCells;
class Image;
class Text;
class TweenAnimation;

/// Shows what a pack holds and is worth, and opens its offer.
class DealCell : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  virtual void OnClickBtnBuy();
  /// The light that sweeps over the banner.
  virtual void ActiveFxLight(bool isActive);
  /// Flourishes, for a banner that has them.
  void PlayAnimationBgIcon();
  void PlayAnimationIcon();

 protected:
  void ShowPack(IdPack pack, int slot);
  virtual GiftList Contents() const;
  bool IsTaken() const;
  /// Runs once the slot has been marked as taken.
  virtual void OnBuySuccess() = 0;

  IdPack id = IdPack::NONE;
  int currentSlot = 0;
  /// The badge of a day of sales.
  Ref<Node> objSale;

 private:
  Ref<Text> txtXValue;
  Ref<Text> txtPercent;
  Ref<GiftCells> gifts;
  Ref<Image> fx;
  Ref<TweenAnimation> tweenBgIcon;
  Ref<TweenAnimation> tweenIcon;
  /// The background moves by itself, and needs no flourish.
  bool isPlayAnimation = false;
};

/// The rotating deal, which stays on show when taken.
class ElementLimitedSpecialDeal : public DealCell {
 public:
  void Bind(Fields& fields) override;
  virtual void Init(IdPack pack, int slot, TypePackLimitedDeal kind);
  virtual void DisableBtn(bool isDisable);
  void ActiveFxLight(bool isActive) override;

  TypePackLimitedDeal type{};

 private:
  void OnBuySuccess() override;

  Ref<Button> btnBuy;
  /// Shown once it is taken, and until then.
  std::vector<Ref<Node>> listObjsDisable;
  std::vector<Ref<Node>> listObjFx;
};

/// The starter pack or the gem sale, as the event deal.
class ElementLimitedEventDeal : public DealCell {
 public:
  void Init(IdPack pack, int slot, TypePackEventDeal kind);
  /// Brings the labels up to date.
  virtual void SetPrice() {}

 protected:
  void OnBuySuccess() override;

 private:
  TypePackEventDeal type{};
};

/// A seasonal pack.
class ElementBigSaleDeal : public DealCell {
 public:
  void Init(IdPack pack, int slot, TypePackBigSaleDeal kind);

 private:
  void OnBuySuccess() override;

  TypePackBigSaleDeal type{};
};

}  // namespace pyre
