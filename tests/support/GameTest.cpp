/*
 * Runs the whole game for a test and checks for untaken errors whenever a game is about to close.
 */
#include "support/GameTest.h"

#include <sstream>

#include "dev/Script.h"

namespace pyre {
namespace {

void ExpectNoErrors() {
  // The constructor also comes through here, before there is an engine to ask.
  if (!Engine::IsRunning()) return;
  EXPECT_THAT(Engine::Current().TakeErrors(), testing::IsEmpty());
}

}  // namespace

GameTest::GameTest() : config(LocateGameFiles()) {
  config.dataDir = folder.Path();
  Restart("2026-03-04 10:00:00");
}

GameTest::~GameTest() { ExpectNoErrors(); }

void GameTest::Restart(const std::string& now) {
  ExpectNoErrors();
  // An empty time keeps the one from the previous start.
  if (!now.empty()) config.now = now;
  game.emplace(config);
}

std::string GameTest::Drive(const std::string& script) {
  std::istringstream commands(script);
  std::ostringstream output;
  RunScript(*game, commands, output);
  return output.str();
}

}  // namespace pyre
