/*
 * Reads the contents of the shop's packs and checks that none is lacking. Bind hands each row to
 * ReadPack, which picks the gift rules by the pack's id, and then goes through the whole enum to
 * find ids without a row.
 */
#include "foundation/tables/rewards/IapConfig.h"

#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

constexpr int kValueTiers = 4;
/// A dragon pack shows its fourth gift as the bonus.
constexpr int kGiftsInDragonPack = 4;

bool IsPass(IdPack id) { return id == IdPack::PREMIUM_7DAY || id == IdPack::PREMIUM_30DAY; }

// Relies on the order of the enum: an id inserted between these two would count as a dragon pack.
bool IsDragonPack(IdPack id) { return id >= IdPack::DRAGON_PACK_X2_COIN_R5 && id <= IdPack::DRAGON_PACK_X4_GEM_R5; }

InfoPackage ReadPack(IdPack id, const Data& row) {
  Fields fields(row);
  InfoPackage pack;
  fields.Required("name", pack.name);
  fields.Optional("numBuy", pack.numBuy);
  fields.Required("vippoint", pack.vippoint);
  RequireGifts(fields, "listRewardPack", pack.listRewardPack, IsPass(id) ? GiftRoad::Pass : GiftRoad::Pack);
  // Other packs pass whatever their length; a dragon pack with three gifts fails.
  ExpectOf(fields, "listRewardPack", !IsDragonPack(id) || std::ssize(pack.listRewardPack) >= kGiftsInDragonPack,
           "of a dragon pack needs a fourth gift, its bonus");
  fields.RejectUnreadKeys();
  return pack;
}

}  // namespace

void IapConfig::Bind(Fields& fields) {
  for (const auto& [id, row] : fields.Get<std::map<IdPack, Data>>("dictInfoPackage"))
    dictInfoPackage[id] = ReadPack(id, row);
  for (const IdPack id : ValuesOf<IdPack>()) {
    // Ids below GEM_1 need no row. From GEM_1 on, a new enumerator needs its pack in the table
    // too.
    const bool isMarker = id < IdPack::GEM_1;
    ExpectOf(fields, "dictInfoPackage", isMarker || dictInfoPackage.contains(id), "lacks " + NameOf(id));
  }
  RequireExactly(fields, "listPercentSalePacks", listPercentSalePacks, kValueTiers);
  for (const auto kind : fields.Get<std::vector<TypePackXSpecialDeal>>("listInfoSlotPacks"))
    listInfoSlotPacks.push_back({kind});
}

}  // namespace pyre
