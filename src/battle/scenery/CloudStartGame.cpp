/*
 * Slides the cloud bank from its start height to its end height and then removes it.
 */
#include "battle/scenery/CloudStartGame.h"

#include "engine/motion/Tween.h"

namespace pyre {
namespace {

constexpr float kOpeningSeconds = 3;

}  // namespace

PYRE_BEHAVIOUR(CloudStartGame);

void CloudStartGame::Bind(Fields& fields) {
  fields.Optional("posYStart", posYStart);
  fields.Optional("posYend", posYend);
}

void CloudStartGame::Init() {
  // With the default heights it covers 48 units in three seconds, from 42 down to -6.
  SetPosition({0, posYStart});
  Move(posYend, kOpeningSeconds);
}

void CloudStartGame::Move(float posY, float timeMove) {
  tween::MoveY(GetNode(), posY, timeMove).OnComplete([this] { GetNode()->Destroy(); });
}

}  // namespace pyre
