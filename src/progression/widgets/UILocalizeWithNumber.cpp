#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"

namespace pyre {
namespace {

/// Beside a `text`: a word and a number, such as "Chapter 2".
class UILocalizeWithNumber final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    BindOrOwn(fields, "txtText", txtText);
    fields.Required("key", key);
    fields.Required("number", number);
  }

  void OnEnable() override { OnLocalize(); }

 private:
  void OnLocalize() { txtText->SetText(FormatShown("{0} {1}", key.Text(), number)); }

  Ref<Text> txtText;
  TextKey key;
  int number = 0;
};

}  // namespace

PYRE_BEHAVIOUR(UILocalizeWithNumber);

}  // namespace pyre
