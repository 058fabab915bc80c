#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "lobby/collection/CollectionRules.h"

// The pieces that the collection's page and its popups show a unit with.
namespace pyre {

class Image;
class Text;
struct DataUISkill;
struct SpriteRef;

/// Its level counted across stars.
int OverallLevel(Unit unit);
/// That level over the last level of its star or of a later one: "14/20".
std::string LevelText(Unit unit, int starsAhead = 0);
/// Grey while it is locked.
const SpriteRef& PortraitOf(Unit unit);
/// The texts that name a kind and tell of a unit.
const char* TitleKeyOf(TAB_DRAGON kind);
std::string DescriptionKeyOf(Unit unit);
const DataUISkill& SkillOf(TAB_DRAGON kind, int idSkill);
/// The first skill of a dragon or a rune stone has a picture of that unit's own.
const SpriteRef& SkillIconOf(Unit unit, int idSkill);

/// A unit's figures, one row each, with what its next step adds.
class StatRows final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// With `hasGrown`, the figures run up from those on show.
  void Show(Unit unit, bool hasGrown = false);

 private:
  struct Row {
    void Bind(Fields& fields);
    void ShowValue(const UnitStat& stat, bool hasGrown);

    Ref<Node> body;
    Ref<Text> txtCurrent;
    Ref<Node> gArrow;
    Ref<Text> txtBonus;
    int shown = 0;
  };

  void OnClickIndex(TypeIndexDragon index);

  std::array<Row, kStatCount> rows;
  bool showsGains = true;
  bool showsNoGain = false;  ///< Writes a gain of nothing as "0".
};

/// The way to a unit's next star: its own fragments, and behind them the general ones.
class FragmentBar final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Show(const FragmentStock& stock);
  void Clear();

 private:
  Ref<Image> barEvolve;
  Ref<Image> barEvolveAll;
  Ref<Text> txtEvolve;
};

/// A unit at its best: the three-quarter model of a dragon or a pet, or the stone itself.
class UnitPose final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Show(Unit unit);

 private:
  Ref<Node> posDragon;
  Ref<Node> posPet;
  Ref<Image> imgIconRS;
};

}  // namespace pyre
