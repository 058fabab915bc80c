#pragma once

#include "engine/data/Localization.h"
#include "foundation/screens/UICanvas.h"
#include "online/ads/AdClient.h"

namespace pyre {

class Image;
class Text;
struct Sprite;

/// Takes an advertisement's place: a picture and a tip, a countdown and a close button. The game stands still behind
/// it.
class AdStandIn final : public SingletonUICanvas<AdStandIn> {
 public:
  static constexpr SingletonAttribute kSingleton{"00 UI/Popup/AdStandIn", true};

  void Bind(Fields& fields) override;
  void Show(bool isShow, bool isHideMain) override;
  void OnFrame() override;

  void Play(AdId kind, std::function<void(AdEvent)> listener);

 private:
  void ShowProgress();
  bool HasEnded() const { return elapsed >= length; }

  Ref<Image> picture;
  Ref<Image> ring;
  Ref<Text> txtSeconds;
  Ref<Text> txtTip;
  Ref<Node> watching;
  Ref<Node> earned;
  Ref<Node> txtEarlyClose;
  std::vector<const Sprite*> pictures;
  std::vector<TextKey> tips;
  float videoSeconds = 5;
  float interstitialSeconds = 3;

  std::function<void(AdEvent)> report;
  float length = 0;
  float elapsed = 0;
  float gameTimeScale = 1;
};

}  // namespace pyre
