/*
 * Shows and hides a waiting overlay, keeping its own flag, the back-key flag and the time-out in
 * step.
 */
#include "foundation/screens/WaitingCanvas.h"

#include "engine/ui/Text.h"

namespace pyre {

PYRE_BEHAVIOUR(WaitingCanvas);
PYRE_BEHAVIOUR(WaitingCanvasNet);

void WaitingOverlay::Bind(Fields& fields) { fields.Required("text", text); }

void WaitingOverlay::Show(const std::string& words, Action timeoutAction, float timeOut) {
  isShow = BackBlocker() = true;
  text->SetText(words);
  SetActive(true);
  timeOutDisposable.Dispose();
  const auto giveUp = [this, timeoutAction] {
    // Hiding comes first, so an action that shows the overlay again is not undone.
    Hide();
    if (timeoutAction) timeoutAction();
  };
  timeOutDisposable = Timers::After(this, timeOut, giveUp, TimeBase::Real);
}

void WaitingOverlay::Hide() {
  isShow = BackBlocker() = false;
  SetActive(false);
  timeOutDisposable.Dispose();
}

}  // namespace pyre
