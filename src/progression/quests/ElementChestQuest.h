#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class Image;
class Text;
class TweenAnimation;

/// The chest that quest points fill. A tap opens it when it is full, and shows what it holds until then.
class ElementChestQuest final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Setup();
  /// Whether the chest is full.
  static bool IsNoti();

 private:
  void OnClickBtnChest();
  void ShowReward();
  void ResetNewChest();

  Ref<Image> imgIcon;
  Ref<Image> imgProcess;
  Ref<Text> txtProcess;
  Ref<Text> txtTitle;
  Ref<Text> txtDes;
  Ref<Node> objNoti;
  Ref<TweenAnimation> animationChest;
};

}  // namespace pyre
