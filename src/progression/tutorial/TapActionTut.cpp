#include "foundation/save/PlayerDataManager.h"
#include "progression/tutorial/BaseActionTut.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

template <class... Steps>
bool AreDone(Steps... steps) {
  return (Save::GetStateTutorial(steps) && ...);
}

bool LacksPet() { return Save::GetPetChosenBySlot(0) == -1; }

bool LacksRuneStone() { return Save::GetRunestoneChosenBySlot(0) == -1; }

/// A step that has the player tap one control.
class TapActionTut final : public BaseActionTut {
 public:
  void RunAction(Node* target) override {
    if (!target) throw GameError(NameOf(step) + " has nothing to point at");
    Overlay().ActiveCircleTutorial(*target);
    Overlay().Say(speech);
  }

 private:
  // A step that only leads somewhere stays due until what it leads to is done, so that a restart finds the way back.
  bool IsDue() const override {
    using enum StepTut;
    switch (step) {
      case Go_SelectMap_1:
        return !AreDone(step) && Save::GetLevelReached() == 1;
      case Go_Lobby_1:
        return !AreDone(step) && !AreDone(Equip_RS);
      case Go_Select_Dragon_Lvl_1:
        return !AreDone(step, Upgrade_Dragon, Equip_Pet, Equip_RS);
      case Go_UI_Select_Pet:
        return LacksPet() && !AreDone(step, Select_Pet, Equip_Pet);
      case Select_Pet:
      case Equip_Pet:
        return LacksPet() && !AreDone(step, Equip_Pet);
      case Go_UI_Select_RS:
        return LacksRuneStone() && !AreDone(step, Select_RS, Equip_RS);
      case Select_RS:
      case Equip_RS:
        return LacksRuneStone() && !AreDone(step, Equip_RS);
      case Go_Lobby_2:
        return !AreDone(step) && AreDone(Equip_RS);
      default:
        return !AreDone(step);
    }
  }
};

}  // namespace

PYRE_BEHAVIOUR(TapActionTut);

}  // namespace pyre
