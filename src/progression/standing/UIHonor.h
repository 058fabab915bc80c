#pragma once

#include <map>
#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class CanvasGroup;
class Image;
class ScrollView;
class Text;
struct Sprite;

/// Where a rank stands from the player's: passed, held, next, or further up.
PYRE_ENUM(TypePositionHonor, PREVIOUS, CURREENT, NEXT1, NEXT2);

/// One rank's row of the honor ladder.
class ElementUIHonor final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetInfo(TypePositionHonor position, int idHonor);
  /// How many team slots that rank lets the player open.
  static int GetSlotMaxUnlock(int idHonor);

 private:
  void ShowPosition(TypePositionHonor position);

  std::map<TypePositionHonor, const Sprite*> backgrounds;
  Ref<Image> imgBG;
  /// Greys a rank that is passed.
  Ref<CanvasGroup> details;
  Ref<Node> gSelected;
  Ref<Node> imgTick;
  Ref<Image> imgIcon;
  Ref<Text> txtIndex;
  Ref<Text> txtNamw;
  Ref<Text> txtAtk;
  Ref<Text> txtHp;
  Ref<Image> imgProgress;
  Ref<Text> txtHonor;
  /// The lit picture of each team slot.
  std::vector<Ref<Node>> imgSlot;
};

/// The honor ladder: every rank with its bonuses, opened on the player's own.
class UIHonor final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Show(bool isShown, bool isHideMain) override;

 private:
  void ShowLadder(int rank);
  void ShowStanding(int rank);

  std::vector<Ref<ElementUIHonor>> listHonor;
  Ref<ScrollView> list;
  Ref<Image> imgRank;
  Ref<Text> txtTotal;
};

}  // namespace pyre
