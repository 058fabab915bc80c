#pragma once

#include <vector>

#include "foundation/ids/UnitIds.h"

namespace pyre {

class Fields;

/// What levels cost in coins, and stars in fragments, for dragons, pets and rune stones.
class DataUpgradeDragon {
 public:
  /// The price of evolving from the highest star, which no stock is meant to reach.
  static constexpr int kNoEvolution = 9999;

  void Bind(Fields& fields);

  /// The coins for reaching `levelUpgrade` within `star`.
  int CoinUpgradeDragon(int levelUpgrade, int star) const {
    return CoinUpgrade(TAB_DRAGON::DRAGON, levelUpgrade, star);
  }
  int CoinUpgradePet(int levelUpgrade, int star) const { return CoinUpgrade(TAB_DRAGON::PET, levelUpgrade, star); }
  int CoinUpgradeRS(int levelUpgrade, int star) const { return CoinUpgrade(TAB_DRAGON::RUNSTONE, levelUpgrade, star); }
  int CoinUpgrade(TAB_DRAGON kind, int levelUpgrade, int star) const;

  /// The coins for the unit's next level.
  int GetCoinUpgradeDragon(int typeDragon) const { return GetCoinUpgrade(TAB_DRAGON::DRAGON, typeDragon); }
  int GetCoinUpgradePet(int typePet) const { return GetCoinUpgrade(TAB_DRAGON::PET, typePet); }
  int GetCoinUpgradeRS(int typeRS) const { return GetCoinUpgrade(TAB_DRAGON::RUNSTONE, typeRS); }
  int GetCoinUpgrade(TAB_DRAGON kind, int type) const;

  /// The fragments for the unit's next star.
  int GetFragmentEvolveDragon(int typeDragon) const { return GetFragmentEvolve(TAB_DRAGON::DRAGON, typeDragon); }
  int GetFragmentEvolvePet(int typePet) const { return GetFragmentEvolve(TAB_DRAGON::PET, typePet); }
  int GetFragmentEvolveRS(int typeRS) const { return GetFragmentEvolve(TAB_DRAGON::RUNSTONE, typeRS); }
  int GetFragmentEvolve(TAB_DRAGON kind, int type) const;

  /// The fragments that all evolutions from the first star to `star` take.
  int FragmentsToReach(TAB_DRAGON kind, int star) const;

  int coinBaseDragon = 0;
  int coinBasePet = 0;
  int coinBaseRS = 0;
  std::vector<int> coinBonusDragon;  ///< The rise in price from level to level, by star less one.
  std::vector<int> coinBonusPet;
  std::vector<int> coinBonusRS;
  std::vector<int> fragmentEvolveDragon;  ///< By the star evolved from.
  std::vector<int> fragmentEvolvePet;
  std::vector<int> fragmentEvolveRS;

 private:
  struct Prices {
    int base;
    int stepsPerStar;
    const std::vector<int>& steps;
    const std::vector<int>& fragments;
  };

  Prices PricesOf(TAB_DRAGON kind) const;
};

}  // namespace pyre
