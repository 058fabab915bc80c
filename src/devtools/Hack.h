#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/ids/GameIds.h"
#include "foundation/screens/UICanvas.h"

// The tester's panel: a popup of the lobby that sets up a player's state at once. Only a tester reaches it.
namespace pyre {

class InputField;

namespace tester {

/// What a field of the panel holds. Text that is not a whole number is no value and its button changes nothing; an
/// empty or negative field takes the button's default; a number too long for any count stands at the largest.
struct Typed {
  bool isNumber = true;
  std::optional<std::int64_t> number;
};
Typed Read(std::string_view text);

/// The campaign level to be reached: one past the typed level, which is held to the campaign, or past its end.
int ReachedLevel(const Typed& typed);
/// A unit of `kinds` kinds to unlock, held to the kinds there are; none to unlock every kind.
std::optional<int> UnitToUnlock(const Typed& typed, int kinds);
/// The honor to write: at most what a campaign won at every difficulty gives, 99 by default.
int Honor(const Typed& typed);
/// The stars to give every dragon: at most a dragon's highest, 5 by default.
int Stars(const Typed& typed);

}  // namespace tester

/// The panel. Each button acts on the field before it; the lobby is loaded again where the lobby shows the change.
class Hack final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Show(bool isShown, bool isHideMain) override;

  void UnLockDragon();
  void UnLockPet();
  void UnLockRS();
  void Addcoin();
  void AddGem();
  void AddFragmentAll();
  void AddFragment();
  void AddEnergy();
  void AddSoulStone();
  void HackLevelEasy();
  void HackLevelNormal();
  void HackLevelHeroeic();
  void HackHonor();
  void HackStar();

  static constexpr int kCoins = 9'999'999;
  static constexpr int kGems = 999'999;
  static constexpr int kSoulStones = 999'999;
  static constexpr int kFragments = 99;
  static constexpr int kEnergy = 50;

 private:
  /// The field's value, or none when it is not a number (which the debug log is told).
  static std::optional<tester::Typed> Value(const InputField& field);
  void CampaignAt(const InputField& field, TypeModeLevel difficulty);

  Ref<InputField> ipUnlockRS, ipUnlockDaragon, ipUnlockPet;
  Ref<InputField> ipHackLevelEasy, ipHackLevelNormal, ipHackLevelHeroeic;
  Ref<InputField> ipHackHonor, ipHackStar;
};

/// Lets the lobby's hidden control open the panel, for a tester.
void InstallTesterPanel();

}  // namespace pyre
