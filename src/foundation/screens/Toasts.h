#pragma once

#include <deque>
#include <string>

#include "engine/scene/Template.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/util/ObjectPooling.h"

namespace pyre {

class CanvasGroup;
class Text;

/// One line that fades in, rises and fades out.
class ElementToast final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void ShowToast(const std::string& str, Action onGone);

 private:
  Routine Fade(Action onGone);

  Ref<Text> txtMess;
  Ref<CanvasGroup> group;
  float fadeInTime = 0.2f;
  float fadeOutTime = 0.2f;
  float riseTime = 1.2f;
  float holdTime = 1;
};

/// Short messages, one after another.
class ToastController final : public Singleton<ToastController> {
 public:
  static constexpr SingletonAttribute kSingleton{"98 Toast/Toast"};

  void Bind(Fields& fields) override;
  void OnFrame() override;
  void ShowToast(const std::string& str);
  /// A few lines that stay longer, at once and beside any toast.
  void ShowNotice(const std::string& str);

 private:
  void Release(const std::string& str);
  void StoreToast(ElementToast* toast);

  Template prefabToast;
  ObjectPooling<ElementToast> poolToast;
  std::deque<std::string> queue;
  float _time = 0;
  /// The toasts that are showing or waiting.
  int index = 0;
};

/// A developer's log line on the screen.
class LogUtil final : public SingletonUICanvas<LogUtil> {
 public:
  static constexpr SingletonAttribute kSingleton{"LogUtil", true};

  void Bind(Fields& fields) override;
  void MakeToast(const std::string& str);

 private:
  Template logPrefab;
};

}  // namespace pyre
