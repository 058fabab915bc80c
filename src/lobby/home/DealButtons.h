#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/GameIds.h"
#include "foundation/profile/SaleOffers.h"

namespace pyre {

class Text;

/// Advertises one of the shop's deals on the home page, or after a battle, and opens its offer. The templates are
/// lobby/deals/<the name of the deal's kind>.
class ElementBtnLimitedDeal : public Behaviour {
 public:
  /// What stands for the slot of a deal that is not in the rotation.
  static constexpr int kEventSlot = -1;
  static constexpr int kSeasonalSlot = -2;

  void Bind(Fields& fields) override;
  virtual void Init(IdPack pack, int slot);
  virtual void OnClickBtnBuy();

  TypeScreenGame typeScreenGame = TypeScreenGame::LOBBY;

 protected:
  virtual void OnBuySuccess();
  virtual void TellShop() const;
  void OpenOffer(IdPack pack);

  int currentSlot = 0;

 private:
  Ref<Text> txtPercent;
  IdPack id = IdPack::NONE;
};

/// The starter pack as an event deal.
class ElementBtnEventDeal : public ElementBtnLimitedDeal {
 protected:
  void TellShop() const override;
};

/// The gem sale, which offers its packs one after another.
class ElementBtnBigSaleGem final : public ElementBtnEventDeal {
 public:
  void Bind(Fields& fields) override;
  void Init(IdPack pack, int slot) override;
  void OnClickBtnBuy() override;

 private:
  void OnBuySuccess() override;

  Ref<Text> txtName;
};

/// A seasonal sale.
class ElementBtnSaleHalloween final : public ElementBtnLimitedDeal {
 private:
  void TellShop() const override;
};

/// The dragon pack, with the face of the dragon on sale.
class ElementBtnDragon5 final : public ElementBtnLimitedDeal {
 public:
  void Bind(Fields& fields) override;
  void Init(IdPack pack, int slot) override;

 private:
  std::vector<Ref<Node>> listObjIcon;
};

/// Adds a deal's button to a row of a battle screen. The result presses that button.
Action AddBattleDealButton(Node* row, const std::string& kindName, IdPack pack, int slot);

}  // namespace pyre
