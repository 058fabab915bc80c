/*
 * Loads the lobby's pictures and answers which one to show for a unit or a VIP level. Bind splits
 * the work between units and ranks, and the grey pictures are made from the coloured ones instead
 * of being read from the data. An enabled list and its grey twin therefore share one index, and
 * the portrait getters choose between them by asking PlayerDataManager whether the unit is
 * unlocked.
 */
#include "foundation/tables/DataUILobby.h"

#include "foundation/ids/GameIds.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameConfig.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kVictoryChestCount = 4;

}  // namespace

void DataUISkill::Bind(Fields& fields) {
  fields.Required("name", _strName);
  fields.Required("text", _strDes);
  fields.Required("icon", sprEnable);
  // Must follow the reading of the icon, which it greys.
  sprDisable = sprEnable.Greyed();
}

void DataUILobby::Bind(Fields& fields) {
  BindUnits(fields);
  BindRanks(fields);
  RequireExactly(fields, "dataVictoryChest", dataVictoryChest, kVictoryChestCount);
  ExpectRising(fields, "dataVictoryChest", dataVictoryChest, &DataVictoryChest::scoreReward);
}

void DataUILobby::BindUnits(Fields& fields) {
  RequireExactly(fields, "listSpriteDragonEnable", listSpriteDragonEnable, kDragonCount);
  RequireExactly(fields, "listSpritePetEnable", listSpritePetEnable, kPetCount);
  RequireExactly(fields, "listSpriteRunestoneEnable", listSpriteRunestoneEnable, kRuneStoneCount);
  RequireExactly(fields, "listIconRunestone", listIconRunestone, kRuneStoneCount);
  // Made only after the coloured lists are filled, or the grey ones would have nothing to be made
  // from.
  listSpriteDragonDisable = Greyed(listSpriteDragonEnable);
  listSpritePetDisable = Greyed(listSpritePetEnable);
  listSpriteRunestoneDisable = Greyed(listSpriteRunestoneEnable);

  RequireExactly(fields, "dataUIDragonSkill", dataUIDragonSkill, GameConfig::kSkillsPerUnit);
  RequireExactly(fields, "dataUIPetSkill", dataUIPetSkill, GameConfig::kSkillsPerUnit);
  RequireExactly(fields, "dataUIRSSkill", dataUIRSSkill, GameConfig::kSkillsPerUnit);
  RequireExactly(fields, "listSpriteSkillActiveDragons", listSpriteSkillActiveDragons, kDragonCount);
  RequireExactly(fields, "listSpriteSkillActiveRS", listSpriteSkillActiveRS, kRuneStoneCount);
}

void DataUILobby::BindRanks(Fields& fields) {
  RequireAtLeast(fields, "iconHonorOn", iconHonorOn, 1);
  // GetIconVip needs at least one icon: std::clamp is undefined when its upper limit lies below
  // its lower one.
  RequireAtLeast(fields, "listIconVip", listIconVip, 1);
  RequireExactly(fields, "listSprIconBossMode", listSprIconBossMode, CountOf<TypeBossMode>());
  RequireExactly(fields, "listSprIconRankWS", listSprIconRankWS, kPodiumPlaces);
  RequireExactly(fields, "listSprIconBoundAvaterWS", listSprIconBoundAvaterWS, kPodiumPlaces);
  RequireExactly(fields, "listBgRankingWS", listBgRankingWS, kPodiumPlaces);
  fields.Required("sprFlagUnknown", sprFlagUnknown);
  iconHonorOff = Greyed(iconHonorOn);
  listSprIconDisableBossMode = Greyed(listSprIconBossMode);
}

const SpriteRef& DataUILobby::GetIconDragon(int typeDragon) const {
  // The unlock state is asked at each call, so the choice of portrait is not kept from an earlier
  // one.
  return SpriteOrFirst(
      PlayerDataManager::GetUnlockDragon(typeDragon) ? listSpriteDragonEnable : listSpriteDragonDisable, typeDragon);
}

const SpriteRef& DataUILobby::GetIconPet(int typePet) const {
  return SpriteOrFirst(PlayerDataManager::GetUnlockPet(typePet) ? listSpritePetEnable : listSpritePetDisable, typePet);
}

const SpriteRef& DataUILobby::GetIconRunestone(int typeRunestone) const {
  const bool isOwned = PlayerDataManager::GetUnlockRunestone(typeRunestone);
  return SpriteOrFirst(isOwned ? listSpriteRunestoneEnable : listSpriteRunestoneDisable, typeRunestone);
}

const SpriteRef& DataUILobby::GetIconVip(int vip) const {
  // VIP levels count from 1 and places from 0. With five icons, level 3 gives place 2, level 0
  // gives place 0 and level 9 gives place 4.
  return listIconVip[std::clamp(vip, 1, static_cast<int>(listIconVip.size())) - 1];
}

}  // namespace pyre
