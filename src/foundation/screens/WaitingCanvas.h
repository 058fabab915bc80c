#pragma once

#include <string>

#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"

namespace pyre {

class Text;

/// A spinner over the whole screen that swallows touches and the back key, until it is hidden or times out.
class WaitingOverlay : public Behaviour {
 public:
  static constexpr float kUsualTimeOut = 15;

  void Bind(Fields& fields) override;
  void OnCreate() override { SetActive(false); }

  /// Replaces any earlier time-out.
  void Show(const std::string& words = "", Action timeoutAction = {}, float timeOut = kUsualTimeOut);
  void Hide();

  bool isShow = false;

 private:
  virtual bool& BackBlocker() const = 0;

  Ref<Text> text;
  TimerHandle timeOutDisposable;
};

/// For the game's own waits.
class WaitingCanvas final : public Singleton<WaitingCanvas, WaitingOverlay> {
 public:
  static constexpr SingletonAttribute kSingleton{"00 UI/Popup/WaitingCanvas", true};

 private:
  bool& BackBlocker() const override { return GameManager::Instance()->isNoBackWaiting; }
};

/// For the online services' waits.
class WaitingCanvasNet final : public Singleton<WaitingCanvasNet, WaitingOverlay> {
 public:
  static constexpr SingletonAttribute kSingleton{"00 UI/Popup/WaitingCanvasNet", true};

 private:
  bool& BackBlocker() const override { return GameManager::Instance()->isNoBackWaitingNet; }
};

}  // namespace pyre
