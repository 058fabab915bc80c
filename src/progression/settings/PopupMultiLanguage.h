#pragma once

#include <string>
#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Text;
class PopupSetting;

/// One row of the language list.
class ElementMultiLanguage final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void ShowMarks(bool isApplied, bool isPicked);

  std::string language;

 private:
  void SetLanguage();

  Ref<Node> iconSelected;
  Ref<Node> iconSelecting;
};

/// The language list: the player picks a row, and then applies it.
class PopupMultiLanguage final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(Ref<PopupSetting> settings);
  void Pick(const std::string& language);

 private:
  void SetLanguage();

  std::vector<Ref<ElementMultiLanguage>> listLanguage;
  Ref<Button> btnApply;
  /// Says "In use" while the picked language is the one shown, so that a greyed button does not read as broken.
  Ref<Text> txtApply;
  Ref<PopupSetting> popupSetting;
  std::string languageSelecting;
};

}  // namespace pyre
