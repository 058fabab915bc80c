#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "foundation/profile/SaleOffers.h"

// The two sections above the rotating deal. Each is hidden while it has nothing to offer.
namespace pyre {

class ElementBigSaleDeal;
class ElementLimitedEventDeal;

/// The gem sale on its days, and otherwise the starter pack while the player is new.
class UIShopLimitedEventDeal final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init();
  /// Shows that kind of deal anew, if it is the one on offer.
  void CheckShowPack(TypePackEventDeal type);
  void SetPrice();
  void DisableShop() { SetActive(false); }

  Ref<ElementLimitedEventDeal> eventPack;

 private:
  bool CheckShowStarterPack();
  void SpawnElementPack(TypePackEventDeal type, IdPack id);

  std::map<TypePackEventDeal, Template> listPrefabPackEvent;
  TypePackEventDeal TypePack = TypePackEventDeal::STARTER_PACK;
};

/// The seasonal pack, once on each of its days.
class UIShopBigSaleDeal final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init();
  void DisableShop() { SetActive(false); }

  /// None for a season that has no pack.
  Ref<ElementBigSaleDeal> EventBigSale;

 private:
  void SpawnElementPack(TypePackBigSaleDeal type, IdPack id);

  std::map<TypePackBigSaleDeal, Template> listPrefabPackEvent;
};

}  // namespace pyre
