#pragma once

#include "engine/core/Enum.h"

namespace pyre {

/// A kind of unit: a tab of the collection, or what is being tried out.
PYRE_ENUM(TAB_DRAGON, NONE, DRAGON, PET, RUNSTONE);

/// The dragons. An empty team slot holds -1.
PYRE_ENUM(TypeDragon, Dragon01, Dragon02, Dragon03, Dragon04, Dragon05, Dragon06, Dragon07, Dragon08, Dragon09,
          Dragon10, Dragon11, Dragon12, Dragon13);

/// The pets that fly beside the dragon.
PYRE_ENUM(TypePet, None = -1, Pet01, Pet02, Pet03, Pet04, Pet05, Pet06, Pet07, Pet08, Pet09, Pet10, Pet11);

/// The rune stones, the dragon's support ships.
PYRE_ENUM(TypeSS, None = -1, SS01, SS02, SS03, SS04, SS05, SS06, SS07, SS08, SS09, SS10);

/// The four soul stats of a dragon. The names are part of storage keys.
PYRE_ENUM(TypeVy, VY_POWER, VY_ATTACK, VY_HEALTH, VY_SKILL);

/// How a unit is obtained.
PYRE_ENUM(TypeUnlock, DIAMOND, EVENT, VIDEO, _7DAY);

/// The dragons' active skills, in the order of the dragons.
PYRE_ENUM(TypeSkillActiveDragon, Skill_Active_Dragon_1, Skill_Active_Dragon_2, Skill_Active_Dragon_3,
          Skill_Active_Dragon_4, Skill_Active_Dragon_5, Skill_Active_Dragon_6, Skill_Active_Dragon_7,
          Skill_Active_Dragon_8, Skill_Active_Dragon_9, Skill_Active_Dragon_10, Skill_Active_Dragon_11,
          Skill_Active_Dragon_12, Skill_Active_Dragon_13);

/// The boosters chosen before a battle.
PYRE_ENUM(TypeAdvancedTech, ATK, FIRE_RATE, SKILL_COOLDOWN, HP);

/// The way a dragon or pet leans in flight.
PYRE_ENUM(TypeAniDragon, NONE, FLY, LEFT, RIGHT, UP, DOWN);

inline constexpr int kDragonCount = 13;
inline constexpr int kPetCount = 11;
inline constexpr int kRuneStoneCount = 10;
inline constexpr int kBoosterCount = 4;
inline constexpr int kTeamSlotCount = 4;

}  // namespace pyre
