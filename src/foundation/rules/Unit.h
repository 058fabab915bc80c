#pragma once

#include <string>

#include "foundation/tables/rewards/Gift.h"
#include "foundation/tables/units/UnitData.h"

namespace pyre {

/// All that the dragons, the pets or the rune stones share, over what is saved for their kind.
class UnitKind {
 public:
  /// Throws for `NONE`.
  explicit UnitKind(TAB_DRAGON kind);

  int Count() const;
  /// The unit of this kind in a team slot; -1 is none.
  int ChosenFor(int slot) const;
  void Choose(int type, int slot) const;
  /// The fragments that serve any unit of the kind.
  int GeneralFragments() const;
  void AddGeneralFragments(int amount) const;
  TypeGift GeneralFragment() const;

 private:
  friend class Unit;
  struct Accessors;

  static const Accessors& AccessorsOf(TAB_DRAGON kind);

  const Accessors* save;
};

/// One dragon, pet or rune stone as the player has it, so that a rule is written once for all three.
class Unit : public UnitId {
 public:
  Unit(UnitId id) : UnitId(id) {}
  Unit(TAB_DRAGON unitKind, int unitType) : UnitId{unitKind, unitType} {}

  UnitKind Kind() const { return UnitKind(kind); }
  const InfoUnitData& Row() const;
  const std::string& Name() const;

  bool IsOwned() const;
  void Unlock() const;
  int VideosWatched() const;
  void SetVideosWatched(int videos) const;

  UnitGrade Grade() const;
  void SetGrade(UnitGrade grade) const;
  bool IsMaxLevel() const;
  bool IsMaxStar() const;

  int Fragments() const;
  /// A negative amount spends.
  void AddFragments(int amount) const;

  /// The team slot that holds it; -1 is none.
  int Slot() const;
};

}  // namespace pyre
