#pragma once

#include <memory>

namespace pyre {

/// The device's vibration motor. A service; without a motor it does nothing.
class Vibrator {
 public:
  Vibrator();
  ~Vibrator();

  /// One short buzz.
  void Vibrate();
  int TimesVibrated() const { return timesVibrated; }

 private:
  struct Motor;

  std::unique_ptr<Motor> motor;
  int timesVibrated = 0;
};

}  // namespace pyre
