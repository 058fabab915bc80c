#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;

/// Asks for a rating. It can be put off once; five stars lead to the game's store page.
class PopupRateGame final : public UICanvas {
 public:
  /// Whether a victory has asked for the prompt and the player still takes it. A yes uses the request up.
  static bool TakeRequest();

  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void LightStars(int count);
  void OnClickStar(int index);
  void OnClickConfirm();
  void OnClickLater();

  std::vector<Ref<Node>> litStars;
  Ref<Button> btnConfirm;
  int numberStarSelect = 0;
};

}  // namespace pyre
