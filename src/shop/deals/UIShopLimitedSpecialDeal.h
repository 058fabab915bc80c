#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/profile/SaleOffers.h"

namespace pyre {

class Countdown;
class ElementLimitedSpecialDeal;

/// The shop's rotating deal: one pack at a time, until the end of the day on which it was first shown.
class UIShopLimitedSpecialDeal final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  void Init();
  /// Shows the current slot's offer, or moves on if its day is over.
  void CheckShowPack(TypePackXSpecialDeal type);
  /// Ends the offer, and shows the next slot's.
  void ShowNewPack();
  /// The offer's pack was obtained, here or on the home page.
  void OnObtained();

  /// The kind on show, and its cell if that kind has one.
  TypePackXSpecialDeal typePackX{};
  Ref<ElementLimitedSpecialDeal> PackDeal;

 private:
  bool IsTaken() const;
  /// The saved pack while it fits the kind on show, and otherwise a new one.
  IdPack PackOnOffer();
  void SpawnPack(IdPack id);
  void Advertise(TypePackLimitedDeal type, IdPack id) const;
  void RemoveCell();
  void UnlockSucess(int type, TAB_DRAGON tab);

  std::map<TypePackLimitedDeal, Template> listPrefabPacks;
  Ref<Countdown> txtTimeRefresh;
  int currentSlot = 0;
};

}  // namespace pyre
