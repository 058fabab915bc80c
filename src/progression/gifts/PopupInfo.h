#pragma once

#include "foundation/ids/RewardIds.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class CanvasGroup;
class Image;
class Text;

/// Tells what one kind of reward is for.
class PopupInfo final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  /// `isHideBG` is for opening over a popup that has dimmed the screen already.
  void SetInfo(TypeGift type, bool isHideBG);

 private:
  Ref<Image> icon;
  Ref<Text> txtName;
  Ref<Text> txtDes;
  Ref<CanvasGroup> bg;
};

}  // namespace pyre
