/*
 * Loads the reward and battle pictures, and turns a TypeGift into its record with a fallback to
 * the first.
 */
#include "foundation/tables/DataUi.h"

#include "foundation/tables/TableRules.h"

namespace pyre {

void DataGift::Bind(Fields& fields) {
  fields.Optional("isShowInfo", isShowInfo);
  fields.Required("icon", icon);
  iconDisable = icon.Greyed();
  // The default is the plain icon, which must already be read.
  iconShopPack = fields.Get("iconShopPack", icon);
  fields.Required("name", _strName);
  fields.Required("text", _strDes);
}

void DataUi::Bind(Fields& fields) {
  auto gifts = fields.Get<std::map<TypeGift, DataGift>>("listDataGifts");
  for (const TypeGift type : ValuesOf<TypeGift>()) {
    if (type == TypeGift::None) continue;
    // Asked first, because gifts[type] would quietly make an empty record for a missing kind.
    ExpectOf(fields, "listDataGifts", gifts.contains(type), "lacks " + NameOf(type));
    listDataGifts.push_back(std::move(gifts[type]));
  }
  RequireExactly(fields, "listSpriteDragonEnable", listSpriteDragonEnable, kDragonCount);
}

const DataGift& DataUi::GetInfoGift(TypeGift typeGift) const {
  // A negative kind becomes a huge number here and fails the size test, so it also gets record 0.
  const auto index = static_cast<std::size_t>(typeGift);
  return index < listDataGifts.size() && listDataGifts[index].icon ? listDataGifts[index] : listDataGifts.at(0);
}

void DataUIIngame::Bind(Fields& fields) {
  RequireExactly(fields, "listSpriteAvatars", listSpriteAvatars, kDragonCount);
  RequireExactly(fields, "listSpriteSkillDragon", listSpriteSkillDragon, kDragonCount);
  RequireExactly(fields, "listSpriteSkillRS", listSpriteSkillRS, kRuneStoneCount);
}

}  // namespace pyre
