#pragma once

#include <string>
#include <vector>

#include "engine/data/Localization.h"
#include "foundation/tables/SpriteRef.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// How one kind of reward is shown.
struct DataGift {
  void Bind(Fields& fields);
  std::string strName() const { return _strName.Text(); }
  std::string strDes() const { return _strDes.Text(); }

  bool isShowInfo = true;  ///< Whether a tap on the icon explains it.
  SpriteRef icon;
  SpriteRef iconDisable;
  SpriteRef iconShopPack;
  TextKey _strName;
  TextKey _strDes;
};

/// The icons and names of rewards, needed in every scene.
struct DataUi {
  void Bind(Fields& fields);

  /// A kind with no record or no icon shows as coins.
  const DataGift& GetInfoGift(TypeGift typeGift) const;
  const DataGift& GetInfoFragmentDragon(int typeDragon) const {
    return GetInfoGift(FragmentOf({TAB_DRAGON::DRAGON, typeDragon}));
  }
  const DataGift& GetInfoFragmentPet(int typePet) const { return GetInfoGift(FragmentOf({TAB_DRAGON::PET, typePet})); }
  const DataGift& GetInfoFragmentRS(int typeRS) const {
    return GetInfoGift(FragmentOf({TAB_DRAGON::RUNSTONE, typeRS}));
  }
  const SpriteRef& GetIconDragon(int typeDragon) const { return SpriteOrFirst(listSpriteDragonEnable, typeDragon); }

  std::vector<DataGift> listDataGifts;  ///< By `TypeGift`.
  SpriteRefs listSpriteDragonEnable;
};

/// The pictures of the battle's HUD.
struct DataUIIngame {
  void Bind(Fields& fields);

  SpriteRefs listSpriteAvatars;
  SpriteRefs listSpriteSkillDragon;
  SpriteRefs listSpriteSkillRS;
};

}  // namespace pyre
