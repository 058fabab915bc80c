#pragma once

#include <map>
#include <vector>

#include "foundation/events/GameEvents.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/rewards/ConfigDataVip.h"

namespace pyre {

class Button;
class GiftCells;
class Image;
class PageView;
class Text;
struct Sprite;

/// The head of one VIP level's page: its badge, and the player's way there.
class ElementCellViewVip final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// `page` 0 is VIP 1.
  void InitInfo(int page);

 private:
  Ref<Image> imgBadge;
  Ref<Image> imgProgress;
  Ref<Text> txtProgress;
  Ref<Text> txtVip;
  Ref<Text> txtHint;
};

/// The VIP levels, a page each, with their lasting benefits and their one gift.
class UIVip final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  /// Opens on the next level to reach.
  void InitData();
  /// Shows the points as they are now, on the same page.
  void Refresh();

 private:
  void ChangeTab(int index);
  void SetInfoVip(const EventUPVIP&) { Refresh(); }
  void SetLayoutVip(int page);
  void ShowBenefits(int page);
  void TurnPage(int step);
  void ClaimGift();

  Ref<PageView> scrollViewController;
  std::vector<Ref<ElementCellViewVip>> listVip;
  Ref<Button> btnPrevious;
  Ref<Button> btnNext;
  /// A line for each kind, in its order, with an `icon`, a `label`, and the tags `gNew` and `gFrom`.
  std::vector<Ref<Node>> listBenefit;
  std::map<TypeRewardVip, const Sprite*> benefitIcons;
  Ref<GiftCells> listGift;
  Ref<Node> gClaimGiftOn;
  Ref<Node> gClaimGiftOff;
  Ref<Node> gClaimedGift;
  /// The page on show.
  int currentVip = -1;
};

}  // namespace pyre
