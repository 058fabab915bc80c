#pragma once

#include <map>
#include <string>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Image;
class Slider;
class Toggle;
struct Sprite;

/// Volumes, vibration, the way of steering, and the way to the language list. It shows itself.
class PopupSetting final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  /// Shows the flag of the current language.
  void UpdateLanguage();

 private:
  void SetupControl();
  void ChooseControl(int setting);
  void OnValueChangeMusic();
  void OnValueChangeSound();
  void OnValueChangeVibration();
  void OnClickBtnCtrTouch();
  void OnClickBtnCtrSwipe();
  void OnClickLanguage();

  Ref<Slider> sliderMusic;
  Ref<Slider> sliderSound;
  Ref<Toggle> switchVibration;
  Ref<Toggle> btnTouch;
  Ref<Toggle> btnSwipe;
  Ref<Image> imgIconLanguage;
  std::map<std::string, const Sprite*> spiteLanguage;
};

}  // namespace pyre
