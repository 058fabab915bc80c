/*
 * Creates a missing single instance from its named template, but refuses during teardown, so late
 * callers cannot revive one.
 */
#include "foundation/managers/Singleton.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace pyre {

Node* detail::CreateSingleton(const SingletonAttribute& attribute) {
  if (Service<Scenes>().IsTearingDown()) return nullptr;
  const Template source = Template::Find(attribute.Name);
  return source ? source.Instantiate() : nullptr;
}

}  // namespace pyre
