#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyTest.h"
#include "online/backend/ZentorIO.h"
#include "online/sync/UserDataServices.h"
#include "server/RunningBackend.h"
#include "server/Store.h"

namespace pyre {

/// The lobby of a player who is logged in to a backend of the test's own, whose season clock the test may move.
class WorldScoreTest : public LobbyTest {
 protected:
  WorldScoreTest() : server(backend::OpenSqliteStore((serverFolder.Path() / "backend.db").string())) {
    SetClock("2026-03-04 12:00:00");
  }

  /// A player who has chosen a name goes from the choice of battle straight on to the mode.
  void StartGame(bool hasChosenName = true) {
    if (hasChosenName) PlayerDataManager::SetChangeName();
    config.backend = server.Url();
    Restart();
    EnterLobby();
    UntilReally([] { return ZentorIO::IsLogined() && UserDataServices::Instance().IsUploadAllowed(); });
  }

  /// Puts the backend's clock at a moment of UTC.
  void SetClock(const std::string& moment) {
    std::tm parts{};
    strptime(moment.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    const auto machine =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto& store = server->GetStore();
    store.Query("DELETE FROM backend_clock");
    store.Query("INSERT INTO backend_clock (shift_seconds) VALUES (?)", {std::int64_t{timegm(&parts) - machine}});
  }

  /// Runs frames, and lets real time pass for the backend's replies.
  bool UntilReally(const std::function<bool()>& done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done() && std::chrono::steady_clock::now() < end) {
      game->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  TemporaryFolder serverFolder;
  backend::RunningBackend server;
};

}  // namespace pyre
