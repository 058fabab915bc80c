/*
 * Keeps the stack of open screens in step with the lobby's main panel, creates the profile on
 * demand, and loads screens and dragon models from templates. Pushing hides the panel and removing
 * the last live screen shows it again, both only while the lobby is the current screen. Entries
 * whose screen is gone are pruned whenever the top is asked for.
 */
#include "foundation/managers/GameManager.h"

#include "engine/scene/Template.h"
#include "foundation/Hooks.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/Utilities.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/screens/WaitingCanvas.h"

namespace pyre {

PYRE_BEHAVIOUR(GameManager);

void GameManager::OnAwake() { Helper::SetLanguage(); }

Profile& GameManager::profile() {
  if (!runningProfile) runningProfile = std::make_shared<Profile>();
  return *runningProfile;
}

void GameManager::PushStack(UICanvas* canvas) {
  uiStack.emplace_back(canvas);
  if (currentScreen == TypeScreenGame::LOBBY) Hooks<LobbyMainHooks>().HideMain();
}

void GameManager::PopStack() {
  if (UICanvas* top = TopScreen()) RemoveFromStack(top);
}

void GameManager::RemoveFromStack(const UICanvas* canvas) {
  // A canvas that is not on the stack changes nothing, so a second removal does not show the lobby
  // again.
  if (std::erase(uiStack, canvas) > 0) ShowLobbyIfUncovered();
}

UICanvas* GameManager::TopScreen() {
  std::erase_if(uiStack, [](const Ref<UICanvas>& screen) { return !screen; });
  return uiStack.empty() ? nullptr : uiStack.back().Get();
}

void GameManager::ShowLobbyIfUncovered() {
  if (currentScreen != TypeScreenGame::LOBBY || TopScreen()) return;
  Guard(this, [] { Hooks<LobbyMainHooks>().ShowMain(); });
}

Node* GameManager::GetInstance(const std::string& resourcePath, Node* parent) {
  return Template::Load(resourcePath).Instantiate(parent);
}

// The arguments are taken by value because the routine outlives the call once it waits for the
// next frame; a reference to the caller's string could dangle.
Routine GameManager::LoadScreen(Node* existing, std::function<void(Node&)> deliver, std::string resourcePath,
                                Ref<Node> parent) {
  if (existing) {
    deliver(*existing);
    co_return;
  }
  const Life ofParent(parent.Get());
  WaitingCanvas::Instance()->Show();
  co_await NextFrame();
  // First, so that the screen may put up a wait of its own.
  WaitingCanvas::Instance()->Hide();
  // During the wait the parent may have ended or a loading screen come up; then nothing is created
  // and deliver does not run.
  if (!ofParent.IsOver() && currentScreen != TypeScreenGame::LOADING) deliver(*GetInstance(resourcePath, parent));
}

Node* GameManager::InstanceDragon(TypeDragon type, Node* parent) {
  Node* dragon = GetInstance("00 Player/" + NameOf(type), parent);
  dragon->SetLocalPosition({0, 0});
  Ref(dragon->Get<IDragonModel>())->SetupColorUpgrade(ToInt(type));
  return dragon;
}

}  // namespace pyre
