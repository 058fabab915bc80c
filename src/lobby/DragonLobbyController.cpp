/*
 * Keeps lobby models in sets with one slot for each unit type. Showing a type fills its slot on
 * first use, then parents, repositions, activates and recolours the model; later hide and recolour
 * calls act on what the slot holds. A new model comes from a template whose path joins the set's
 * folder and the unit's name.
 */
#include "lobby/DragonLobbyController.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

Node* WithoutBattleMarks(Node* model) {
  // Looks at direct children only, and switches the marks off in this instance.
  for (const auto& part : model->Children()) {
    if (part->Name() == "hitDot" || part->Name() == "shadow") part->SetActive(false);
  }
  return model;
}

}  // namespace

void DragonLobbyController::InitDragon(TypeDragon type, Node* parent) { listDragon.Show(ToInt(type), parent); }

Node* DragonLobbyController::InstanceDragon(TypeDragon type, Node* parent) {
  return GameManager::InstanceDragon(type, parent);
}

void DragonLobbyController::ModelSet::Show(int type, Node* parent) {
  Ref<Node>& model = models.at(type);
  if (!model) model = Make(type, parent);
  if (!model) return;
  model->SetParent(parent, false);
  model->SetLocalPosition({0, 0});
  model->SetActive(true);
  Recolour(type);
}

void DragonLobbyController::ModelSet::ShowAlone(int type, Node* parent) {
  HideAll();
  Show(type, parent);
}

void DragonLobbyController::ModelSet::HideAll() {
  for (const auto& model : models) {
    if (model) model->SetActive(false);
  }
}

void DragonLobbyController::ModelSet::Recolour(int type) {
  const Ref<Node>& model = models.at(type);
  if (auto* dragon = model ? model->Get<IDragonModel>() : nullptr) dragon->SetupColorUpgrade(type);
}

/// The first unit stands in for one that has no template.
Node* DragonLobbyController::ModelSet::Make(int type, Node* parent) const {
  Template model = Template::Find(PathOf(type));
  if (!model) {
    Log::Warning("Chua co rong 3/4: no template " + PathOf(type));
    model = Template::Find(PathOf(0));
  }
  return model ? WithoutBattleMarks(model.Instantiate(parent)) : nullptr;
}

std::string DragonLobbyController::ModelSet::PathOf(int type) const {
  return folder +
         (kind == TAB_DRAGON::PET ? NameOf(static_cast<TypePet>(type)) : NameOf(static_cast<TypeDragon>(type)));
}

}  // namespace pyre
