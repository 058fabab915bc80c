/*
 * Fills the current save with random but repeatable progress: campaign, currencies, collections
 * and, for some seeds, a file of remote settings. One random source, made from the seed, is handed
 * from step to step, so adding, dropping or moving a draw changes what later steps get from the
 * same seed. Dragons are collected before pets and runestones, because those are put only into
 * team slots that already have a dragon.
 */
#include "dev/AdvancedSave.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "engine/scene/Template.h"
#include "foundation/ids/ShopIds.h"
#include "foundation/profile/Profile.h"
#include "foundation/profile/SaleOffers.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

constexpr float kShareOwned = 0.6f;
constexpr float kShareWithRemoteSettings = 0.5f;

/// From 1 to `most`, a small amount being as likely as a large one.
int AnyAmount(RandomSource& chance, int most) { return RoundToInt(std::pow(static_cast<float>(most), chance.Value())); }

void AdvanceCampaign(RandomSource& chance) {
  for (const StepTut step : ValuesOf<StepTut>()) Save::SetStateTutorial(step, true);
  const int levels = static_cast<int>(Template::List(Helper::Path_LevelMap).size());
  // `Range` leaves out its upper bound. With 40 levels it draws 11 to 51, and the cap turns the 12
  // values from 40 up into a finished campaign.
  const int cleared = std::min(levels, chance.Range(levels / 4 + 1, levels + levels / 4 + 2));
  Save::SetLevelReached(cleared + 1);
  for (int level = 1; level <= cleared; ++level) {
    // Modes are won from 0 up to the one drawn, so a level has no gap below its hardest win.
    const int hardest = chance.Range(0, CountOf<TypeModeLevel>());
    for (int mode = 0; mode <= hardest; ++mode) Save::SetSuccessLevel(level, static_cast<TypeModeLevel>(mode), true);
  }
  RunningProfile().SetHonorCache();
}

void FillPurse(RandomSource& chance) {
  // A draw of 0.5 gives the square root of 50,000, rounded to 224, and so 224,000 coins.
  Save::SetCoin(1000 * AnyAmount(chance, 50'000));
  Save::SetGem(100 * AnyAmount(chance, 2000));
  Save::SetSoulStone(10 * AnyAmount(chance, 5000));
  Save::SetEnergy(chance.Range(0, 500));
  Save::SetVipPoint(AnyAmount(chance, 50'000));
  for (int booster = 0; booster < kBoosterCount; ++booster)
    Save::SetBooster(static_cast<TypeAdvancedTech>(booster), chance.Range(0, 6));
}

void Collect(RandomSource& chance, TAB_DRAGON tab, UnitGrade highest) {
  const UnitKind kind(tab);
  kind.AddGeneralFragments(AnyAmount(chance, 3000));
  std::vector<int> owned;
  for (int type = 0; type < kind.Count(); ++type) {
    const Unit unit(tab, type);
    unit.AddFragments(AnyAmount(chance, 3000));
    if (!unit.IsOwned() && chance.Value() > kShareOwned) continue;
    unit.Unlock();
    // The draw starts at the present star, so that is not lowered; the added 1 lets the highest
    // star come up. With a top level of 30, the level draw below runs from 0 to 59, and the upper
    // half of it becomes 30.
    const int star = chance.Range(unit.Grade().star, highest.star + 1);
    // Often at the top of its star, where it can evolve.
    unit.SetGrade({star, std::min(highest.level, chance.Range(0, 2 * highest.level))});
    owned.push_back(type);
  }
  // Stops at the first locked slot, or when no owned unit is left.
  for (int slot = 0; slot < kTeamSlotCount && Save::GetUnlockDragonNest(slot) && !owned.empty(); ++slot) {
    const auto chosen = owned.begin() + chance.Range(0, static_cast<int>(owned.size()));
    if (tab == TAB_DRAGON::DRAGON || Save::GetDragonChosenBySlot(slot) >= 0) kind.Choose(*chosen, slot);
    // Taken out so that one unit cannot fill two slots, even when this slot was passed over for
    // want of a dragon.
    owned.erase(chosen);
  }
}

/// Some of the switches that a live game gets from its server, which otherwise keep their defaults: the packs of the
/// rotating deal, with gold among them, seasonal looks, and the offers that only some players see.
void WriteRemoteSettings(RandomSource& chance) {
  if (chance.Value() > kShareWithRemoteSettings) return;
  const std::vector<TypePackXSpecialDeal> kinds = ValuesOf<TypePackXSpecialDeal>();
  std::vector<int> rotation;
  for (int slot = 0; slot < SlotPackRotation::kSlots; ++slot)
    rotation.push_back(ToInt(kinds[chance.Range(0, std::ssize(kinds))]));
  const Json settings = Json()
                            .Set("shop_pack_special_deal_config", Json().Set("config", rotation))
                            .Set("shop_pack_replace_dragon_pack", chance.Range(0, CountOf<TypePackLimitedDeal>()))
                            .Set("lvl_show_popup_big_sale", chance.Range(1, 10))
                            .Set("Show_UI_Lobby_Halloween", chance.Value() < 0.5f)
                            .Set("show_offline_reward", chance.Value() < 0.5f)
                            .Set("show_dragon_support", chance.Value() < 0.5f)
                            .Set("config_hide_shop_feather", chance.Value() < 0.5f);
  // The stream is a temporary, so the file is closed by the end of this statement.
  std::ofstream(Engine::Current().Config().dataDir / "remote-config.json") << settings.Dump();
}

}  // namespace

void WriteAdvancedSave(std::uint64_t seed) {
  RandomSource chance(seed);
  AdvanceCampaign(chance);
  FillPurse(chance);
  const GameConfig& config = Tables().dataGameConfig;
  Collect(chance, TAB_DRAGON::DRAGON, {config.starDragonUpgradeMax, config.levelDragonUpgradeMax});
  Collect(chance, TAB_DRAGON::PET, {config.starPetUpgradeMax, config.levelPetUpgradeMax});
  Collect(chance, TAB_DRAGON::RUNSTONE, {config.starRSUpgradeMax, config.levelRSUpgradeMax});
  WriteRemoteSettings(chance);
}

}  // namespace pyre
