#pragma once

#include <array>
#include <optional>

#include "foundation/ids/ShopIds.h"
#include "foundation/tables/rewards/Gift.h"

// What a pack is worth and what it really holds: offers, receipts and the granting all ask here, so they agree.
namespace pyre {

/// How an offer advertises a pack.
struct PackValue {
  const char* badgeKey;  ///< The text "x2 value" to "x5 value".
  int percent;
};

/// The dragons that a dragon pack can hold, in the order of their pictures in the templates.
inline constexpr std::array kDragonsOnSale{TypeGift::Dragon05, TypeGift::Dragon06, TypeGift::Dragon08,
                                           TypeGift::Dragon10};

const GiftList& ContentsOf(IdPack pack);
/// Nothing for the packs that are never on special offer.
std::optional<PackValue> ValueOf(IdPack pack);

/// The dragon that the rotating deal has put in the dragon pack; the first while it has named none.
TypeGift DragonOnSale();

/// The entry as the player would get it now: the dragon on sale, the fragments chosen for the team, or fragments in
/// place of a dragon pack's companion that the player has already. Random kinds stay as they are.
DataElementGift AsOffered(DataElementGift entry);
/// The fragments for the team are chosen on first sight and kept, until this has them chosen again.
void ForgetChosenFragments();

}  // namespace pyre
