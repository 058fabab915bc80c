/*
 * Stores the chosen difficulty, updates the shared VIP panel message and finds the canvas that a
 * node belongs to.
 */
#include "online/services/GameUtils.h"

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "foundation/save/PlayerPrefs.h"

namespace pyre {

HomeMessages::VipContainerPanelMessage& HomeMessages::VipContainerPanelMessage::SetShowVIP(bool isShown) {
  VipContainerPanelMessage& message = Service<VipContainerPanelMessage>();
  message.isShowVIP = isShown;
  return message;
}

int GameUtils::Difficult() { return PlayerPrefsC::GetInt("Current_Difficult", 0); }
void GameUtils::Difficult(int difficulty) { PlayerPrefsC::SetInt("Current_Difficult", difficulty); }

// The walk starts at the node itself, so a node that is a canvas is its own answer. A null node
// gives null.
Node* GameUtils::GetParentCanvas(Node* node) {
  for (Node* at = node; at; at = at->Parent()) {
    if (at->Get<Canvas>()) return at;
  }
  return nullptr;
}

}  // namespace pyre
