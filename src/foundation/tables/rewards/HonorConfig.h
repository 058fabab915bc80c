#pragma once

#include <string>
#include <vector>

#include "engine/data/Localization.h"

namespace pyre {

/// One rank of the honor ladder.
struct ElementHonorConfig {
  void Bind(Fields& fields);
  std::string nameHonor() const { return _nameHonor.Text(); }

  TextKey _nameHonor;
  std::string index;  ///< The numeral after the name.
  int idIcon = 0;
  int numHonor = 0;
  float atkBonus = 0;  ///< Percent.
  float hpBonus = 0;
};

/// How a team slot opens: at an honor rank, or sooner for gems.
struct ElementUnlockConfig {
  void Bind(Fields& fields);

  int idHonorUnlock = 0;
  int gemUnlock = 0;
};

/// The honor ladder, its bonuses and the team slots that it opens.
class HonorConfig {
 public:
  void Bind(Fields& fields);

  /// The highest rank that so much honor reaches; -1 below the first.
  int RankOf(int honor) const;
  int RankHonorCurrent() const;
  float GetPercentAtkBonus() const;
  float GetPercentHpBonus() const;

  int GetHonorUnlockDragonNest(int indexSlot) const {
    return listHonor.at(listHonorUnlockDragonest.at(indexSlot).idHonorUnlock).numHonor;
  }
  int GetGemUnlockDragonNest(int indexSlot) const { return listHonorUnlockDragonest.at(indexSlot).gemUnlock; }

  std::vector<ElementHonorConfig> listHonor;
  std::vector<ElementUnlockConfig> listHonorUnlockDragonest;

 private:
  float CurrentBonus(float ElementHonorConfig::*bonus) const;
};

}  // namespace pyre
