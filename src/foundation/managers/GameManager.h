#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ids/GameIds.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/managers/Singleton.h"

namespace pyre {

class Profile;
class UICanvas;

/// What the screen stack asks of the lobby.
struct LobbyMainHooks {
  virtual ~LobbyMainHooks() = default;
  virtual void HideMain() {}
  virtual void ShowMain() {}
};

/// A dragon's root behaviour, as far as the game manager knows it.
struct IDragonModel {
  virtual ~IDragonModel() = default;
  virtual void SetupColorUpgrade(int type) = 0;
};

/// The running game across all scenes: which screen is up, the stack of open screens, and the player's profile.
/// The data tables are `Tables()`.
class GameManager final : public Singleton<GameManager> {
 public:
  static constexpr SingletonAttribute kSingleton{"GameManager", true};

  /// The middles of the field's four edges.
  static constexpr Vec2 tranSideLeft{-4.05f, 0};
  static constexpr Vec2 tranSideRight{4.05f, 0};
  static constexpr Vec2 tranSideTop{0, 7.2f};
  static constexpr Vec2 tranSideBottom{0, -7.2f};

  /// Read from the saved state on first use.
  Profile& profile();
  /// Null has the next use read the saved state afresh.
  void SetProfile(std::shared_ptr<Profile> replacement) { runningProfile = std::move(replacement); }

  /// Adds an open screen and hides the lobby's main panel under it.
  void PushStack(UICanvas* canvas);
  /// Drops the top entry, or that screen's; the lobby's main panel comes back when none is left.
  void PopStack();
  void RemoveFromStack(const UICanvas* canvas);
  /// The screen that the back key goes to, or null.
  UICanvas* TopScreen();

  static Node* GetInstance(const std::string& resourcePath, Node* parent);
  /// Hands `instance` to `onLoaded` inside the call; when there is none, loads it behind the waiting overlay first.
  template <class Screen>
  void GetInstanceAsync(const Ref<Screen>& instance, std::type_identity_t<std::function<void(Screen*)>> onLoaded,
                        const std::string& resourcePath, Node* parent) {
    const auto deliver = [onLoaded = std::move(onLoaded)](Node& node) {
      Screen* screen = node.Get<Screen>();
      if (!screen) throw GameError(node.Describe() + " is no " + TypeName(typeid(Screen)));
      if (onLoaded) onLoaded(screen);
    };
    StartRoutine(LoadScreen(instance ? instance->GetNode() : nullptr, deliver, resourcePath, parent));
  }

  /// A dragon to look at, coloured for its star.
  static Node* InstanceDragon(TypeDragon type, Node* parent);

  /// The open screens, the topmost last.
  std::vector<Ref<UICanvas>> uiStack;

  TypeScreenGame currentScreen = TypeScreenGame::NONE;
  TypeScreenLooby currentScreenLobby = TypeScreenLooby::NONE;
  TypeLoading typeLoading = TypeLoading::NORMAL;
  /// Each blocks the back key.
  bool isNoBack = false;
  bool isNoBackWaiting = false;
  bool isNoBackWaitingNet = false;
  bool isJustSuccessLevel = false;
  /// The two login calendars have opened by themselves in this run.
  bool isAutoShownDaily = false;
  bool isAutoShown7Day = false;
  bool IsDailyGiftClaimed = false;
  /// The offline reward has been worked out in this run.
  bool isOnline = false;

 private:
  void OnAwake() override;
  void ShowLobbyIfUncovered();
  Routine LoadScreen(Node* existing, std::function<void(Node&)> deliver, std::string resourcePath, Ref<Node> parent);

  std::shared_ptr<Profile> runningProfile;
};

/// Short for the game manager's `profile()`.
inline Profile& RunningProfile() { return GameManager::Instance()->profile(); }

}  // namespace pyre
