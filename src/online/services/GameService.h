#pragma once

#include "foundation/managers/Singleton.h"

namespace pyre {

enum class VerifyAnalytics { Verifying, Done, Error };

/// Brings up analytics, push messages, remote configuration and install attribution on its first frame. No failure of
/// theirs stops the game.
class GameService final : public Singleton<GameService> {
 public:
  static constexpr SingletonAttribute kSingleton{"GameService", true};

  void OnStart() override { InitData(); }

  /// The gate of analytics and of remote configuration.
  bool analyticsInitialized = false;
  VerifyAnalytics analyticsReady = VerifyAnalytics::Verifying;
  /// The fetch of remote configuration has ended, whatever its outcome.
  bool isLoadRemoteConfigSucces = false;

 private:
  void InitData();
  void CheckAnalyticsDependencies();
  Routine InitAnalytics();
  void InitializeAnalytics();
};

}  // namespace pyre
