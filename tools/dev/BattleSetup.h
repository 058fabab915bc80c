#pragma once

#include <optional>
#include <string>

#include "foundation/ids/GameIds.h"
#include "foundation/tables/units/UnitData.h"

namespace pyre {

class Driver;

/// The units of the first team slot; -1 is none, or for the stars, as saved.
struct Loadout {
  /// Unlocks and equips them.
  void Equip() const;

  int dragon = -1;
  int pet = -1;
  int stone = -1;
  int stars = -1;
  /// The dragon's level within its star.
  int grade = -1;
  /// The pet's and the stone's own star and level, where they lag behind the dragon as a campaign's do.
  std::optional<UnitGrade> petGrade = std::nullopt;
  std::optional<UnitGrade> stoneGrade = std::nullopt;
};

/// The team that the campaign prints, "5.7 4.5 4.3": the dragon's, the pet's and the stone's star and level, with the
/// first pet and stone unless `loadout` names others.
Loadout GradedTeam(const std::string& grades, Loadout loadout = {});

/// As a command line gives it: 0, 1 or 2.
TypeModeLevel DifficultyNumbered(int number);

/// Marks the tutorial done and goes straight into a level of the profile's game mode, or of `mode` if given; returns
/// once it is in play. `waves`, written as in a level, are played in place of the level's own, and over `scenery` (a
/// `TypeMap`) if one is named.
void EnterLevel(Driver& driver, int level, TypeModeLevel difficulty, const std::string& waves = "",
                const std::string& scenery = "", std::optional<GameMode> mode = std::nullopt);
/// The same for a new endless run, from the first level of its bag.
void EnterEndless(Driver& driver);
/// A game mode by the name that a command line gives: campaign, endless, boss or ws.
GameMode ModeNamed(const std::string& name);

}  // namespace pyre
