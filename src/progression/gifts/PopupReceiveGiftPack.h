#pragma once

#include "foundation/ids/ShopIds.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class GiftCells;

/// Lists what was in a pack that the shop has just granted.
class PopupReceiveGiftPack final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitGift(IdPack idPack);
  void OnBackPressed() override;

  /// The large picture of a kind.
  static const SpriteRef& GetIconGift(TypeGift type);
  /// Whether the pack writes an amount under single items too.
  static bool IsShowAmount(IdPack id);

  /// Runs when the popup closes.
  Action actionClaim;

 private:
  Ref<GiftCells> transContent;
  IdPack idpack = IdPack::NONE;
};

}  // namespace pyre
