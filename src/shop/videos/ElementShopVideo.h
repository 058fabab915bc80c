#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "foundation/save/SavedKey.h"
#include "shop/ResetWindow.h"

namespace pyre {

class Countdown;
class Text;

/// One offer of the video page (template `shop/videos`): a reward for a video, so many times in each window.
class ElementShopVideo : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

 protected:
  struct Terms {
    /// The remote setting for the videos in a window.
    std::string_view limitKey;
    SavedKey<int> watched;
    SavedKey<std::string> windowStart;
    ResetWindow window;
    std::string_view placement;
  };

  virtual const Terms& GetTerms() const = 0;
  /// Writes what is to be had, in the current language.
  virtual void ShowReward() = 0;
  virtual void GrantReward() = 0;

 private:
  int Limit() const;
  int Watched() const;
  void GetTimeReset();
  void ActiveVideo();
  void OnClickVideo();
  Routine WaitForVideo();
  void OnWatched();

  Ref<Node> gVideo_On;
  Ref<Node> gVideo_Off;
  Ref<Text> txtCountVideo;
  Ref<Countdown> txtTimeReset;
};

}  // namespace pyre
