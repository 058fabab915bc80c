#pragma once

#include <string>
#include <vector>

#include "engine/data/Localization.h"
#include "foundation/tables/SpriteRef.h"
#include "foundation/tables/rewards/RewardTables.h"

namespace pyre {

/// How one of a unit's four skills is shown.
struct DataUISkill {
  void Bind(Fields& fields);
  std::string strName() const { return _strName.Text(); }
  std::string strDes() const { return _strDes.Text(); }

  TextKey _strName;
  TextKey _strDes;
  SpriteRef sprEnable;
  SpriteRef sprDisable;
};

/// The lobby's pictures of units, skills and ranks.
class DataUILobby {
 public:
  void Bind(Fields& fields);

  /// A unit's portrait, grey while it is locked.
  const SpriteRef& GetIconDragon(int typeDragon) const;
  const SpriteRef& GetIconPet(int typePet) const;
  const SpriteRef& GetIconRunestone(int typeRunestone) const;
  const SpriteRef& GetIconEnableDragon(int typeDragon) const {
    return SpriteOrFirst(listSpriteDragonEnable, typeDragon);
  }
  const SpriteRef& GetIconEnablePet(int typePet) const { return SpriteOrFirst(listSpritePetEnable, typePet); }
  const SpriteRef& GetIconEnableRunestone(int typeRunestone) const {
    return SpriteOrFirst(listSpriteRunestoneEnable, typeRunestone);
  }
  const SpriteRef& GetIconVip(int vip) const;

  SpriteRefs listSpriteDragonEnable;
  SpriteRefs listSpriteDragonDisable;
  SpriteRefs listSpritePetEnable;
  SpriteRefs listSpritePetDisable;
  SpriteRefs listSpriteRunestoneEnable;
  SpriteRefs listSpriteRunestoneDisable;
  SpriteRefs listIconRunestone;  ///< The stones themselves.

  std::vector<DataUISkill> dataUIDragonSkill;
  std::vector<DataUISkill> dataUIPetSkill;
  std::vector<DataUISkill> dataUIRSSkill;
  SpriteRefs listSpriteSkillActiveDragons;
  SpriteRefs listSpriteSkillActiveRS;

  SpriteRefs iconHonorOn;
  SpriteRefs iconHonorOff;
  SpriteRefs listIconVip;
  SpriteRefs listSprIconBossMode;  ///< By boss-mode level less one.
  SpriteRefs listSprIconDisableBossMode;
  SpriteRefs listSprIconRankWS;  ///< With the next two, for the first three places of a ranking.
  SpriteRefs listSprIconBoundAvaterWS;
  SpriteRefs listBgRankingWS;
  SpriteRef sprFlagUnknown;
  std::vector<DataVictoryChest> dataVictoryChest;

 private:
  void BindUnits(Fields& fields);
  void BindRanks(Fields& fields);
};

}  // namespace pyre
