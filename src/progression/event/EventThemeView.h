#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/RewardIds.h"

namespace pyre {

class Image;
class Text;

/// Dresses a card or a screen in one of the event's themes. It fills whichever of its pieces the template has.
class EventThemeView final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Show(TypeEventLoop theme, bool isGreyed = false);

 private:
  void ShowDragon(TypeEventLoop theme);

  Ref<Image> imgBG;
  Ref<Image> imgLight;
  Ref<Image> iconRewardDragon;
  Ref<Image> iconRewardPet;
  Ref<Image> iconRewardRS;
  Ref<Text> txtTheme;
  Ref<Text> txtName;
  Ref<Node> posDragon;
  /// A pose of its own, since the lobby's shared ones wander from screen to screen.
  Ref<Node> dragon;
};

}  // namespace pyre
