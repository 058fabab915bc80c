/*
 * Creates the notice from its template, shows the kept file's path and stores the callback. The
 * continue button and the back key share one handler, which closes the notice and runs the
 * callback if one was given.
 */
#include "app/DamagedSaveNotice.h"

#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace pyre {

PYRE_BEHAVIOUR(DamagedSaveNotice);

void DamagedSaveNotice::Show(const std::filesystem::path& keptFile, Action onDismissed) {
  auto* notice = Template::Load("app/DamagedSaveNotice").Instantiate<DamagedSaveNotice>();
  notice->txtFile->SetText(keptFile.string());
  notice->onDismissed = std::move(onDismissed);
}

void DamagedSaveNotice::Bind(Fields& fields) {
  fields.Required("txtFile", txtFile);
  Offer("OnClickContinue", &DamagedSaveNotice::OnClickContinue);
}

void DamagedSaveNotice::OnFrame() {
  if (Service<Input>().BackPressed()) OnClickContinue();
}

void DamagedSaveNotice::OnClickContinue() {
  GetNode()->Destroy();
  if (onDismissed) onDismissed();
}

}  // namespace pyre
