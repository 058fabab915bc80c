#pragma once

#include <vector>

#include "shop/packs/PackPopups.h"

namespace pyre {

class ElementGiftPack;
class TweenAnimation;

/// One of the gem sale's tabs.
class TabPopupBigSale final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Init(IdPack pack);
  void SetupOnTab(bool isSelected);

 private:
  Ref<Image> imgIcon;
  Ref<Node> objLight;
  Ref<Node> transParentIcon;
  Ref<Text> txtGems;
};

/// The gem sale, with a tab for each of its packs that is left.
class PopupBigSale final : public OfferOfTheDay {
 public:
  void Bind(Fields& fields) override;

 private:
  void ShowContents() override;
  void SetupBoughtPack() override;
  void ShowTabs();
  void CheckIdPack(int index);
  /// Moves that many tabs along, round the ends.
  void OnClickTurn(int steps);

  Ref<ElementGiftPack> reward;
  Ref<Text> txtSaleTitle;
  Ref<Text> txtSaleContent;
  std::vector<Ref<TabPopupBigSale>> listTabs;
  Ref<Node> btnNext;
  Ref<Node> btnPre;
  /// The lines that join three tabs, and two.
  Ref<Node> objLine1;
  Ref<Node> objLine2;
  Ref<TweenAnimation> tweenAnimation;
  std::vector<IdPack> listIdBigSales;
  int indexTab = 0;
};

}  // namespace pyre
