/*
 * Shows short texts that rise and fade. ToastController lets the first through at once, queues
 * later ones and releases them at intervals from OnFrame, reusing finished toasts from a pool.
 * Notices and log lines skip the queue and are destroyed when they end.
 */
#include "foundation/screens/Toasts.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"

namespace pyre {
namespace {

constexpr float kRise = 200;
constexpr float kSpacingSeconds = 0.3f;

}  // namespace

PYRE_BEHAVIOUR(ElementToast);
PYRE_BEHAVIOUR(ToastController);
PYRE_BEHAVIOUR(LogUtil);

void ElementToast::Bind(Fields& fields) {
  fields.Required("txtMess", txtMess);
  fields.Required("group", group);
  fields.Optional("fadeInTime", fadeInTime);
  fields.Optional("fadeOutTime", fadeOutTime);
  fields.Optional("riseTime", riseTime);
  fields.Optional("holdTime", holdTime);
}

void ElementToast::ShowToast(const std::string& str, Action onGone) {
  txtMess->SetText(str);
  // A pooled toast still stands where its last rise ended, and the move below is relative.
  Get<RectTransform>()->SetAnchoredPosition({0, 0});
  SetActive(true);
  tween::LocalMoveY(GetNode(), kRise, riseTime).SetRelative();
  StartRoutine(Fade(std::move(onGone)));
}

Routine ElementToast::Fade(Action onGone) {
  const auto setAlpha = [this](float alpha) { group->SetAlpha(alpha); };
  setAlpha(0);
  co_await tween::Float(this, 0, 1, fadeInTime, setAlpha);
  // By default the fade out starts after 0.2 + 1 = 1.2 seconds, just as the rise ends.
  co_await Seconds(holdTime);
  co_await tween::Float(this, 1, 0, fadeOutTime, setAlpha);
  // Must come last, since the callback may destroy this toast or put it back in the pool.
  onGone();
}

void ToastController::Bind(Fields& fields) { fields.Required("prefabToast", prefabToast); }

void ToastController::ShowToast(const std::string& str) {
  // The count covers waiting texts too, so a text is shown directly only when nothing is showing
  // or waiting.
  if (index++ > 0) return queue.push_back(str);
  _time = 0;
  Release(str);
}

void ToastController::ShowNotice(const std::string& str) {
  auto* notice = Template::Load("98 Toast/Notice").Instantiate<ElementToast>(GetNode());
  notice->ShowToast(str, [notice] { notice->GetNode()->Destroy(); });
}

void ToastController::OnFrame() {
  if (index == 0) return;
  _time += Time::Delta();
  if (_time < kSpacingSeconds) return;
  _time = 0;
  if (queue.empty()) return;
  // Release gets a reference into the queue, so the text may be popped only afterwards.
  Release(queue.front());
  queue.pop_front();
}

void ToastController::Release(const std::string& str) {
  // The pool gives null when it has no toast to spare.
  ElementToast* toast = poolToast.New();
  if (!toast) toast = prefabToast.Instantiate<ElementToast>(GetNode());
  toast->ShowToast(str, [this, toast] { StoreToast(toast); });
}

void ToastController::StoreToast(ElementToast* toast) {
  toast->SetActive(false);
  poolToast.Store(toast);
  --index;
}

void LogUtil::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("logPrefab", logPrefab);
}

void LogUtil::MakeToast(const std::string& str) {
  Show(true, true);
  auto* line = logPrefab.Instantiate<ElementToast>(GetNode());
  line->ShowToast(str, [line] { line->GetNode()->Destroy(); });
  Log::Debug("LogUtil: " + str);
}

}  // namespace pyre
