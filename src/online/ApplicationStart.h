#pragma once

#include <concepts>
#include <string>

#include "engine/scene/Template.h"

namespace pyre {

/// A plain single-instance service that is started with the game.
struct IService {
  virtual ~IService() = default;
  virtual void Init() = 0;
};

namespace ApplicationStart {

/// Connects the foundation to the online layer, and creates the start-up services and the ad controller.
void OnStartBeforeSceneLoad();
void RegisterSceneEvent();
/// The backend client and the cloud sync, which live as long as the game.
void RegisterServices();

template <std::derived_from<IService> T>
T& RegisterService() {
  T& service = T::Instance();
  service.Init();
  return service;
}

/// A new `T` on a node of its own that survives scene changes.
template <std::derived_from<Behaviour> T>
T* RegisterMonoService() {
  Node* node = Node::Create(TypeName(typeid(T)));
  node->KeepAcrossScenes();
  return node->Add<T>();
}

template <std::derived_from<Behaviour> T>
T* RegisterPrefabService(const std::string& path) {
  return Template::Load(path).Instantiate<T>();
}

}  // namespace ApplicationStart
}  // namespace pyre
