#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// Stretches a picture one unit square over the whole field when a button or a clip asks for it.
class ResizeObjectToSCreen final : public Behaviour {
 public:
  void Bind(Fields&) override { Offer("ResizeObject", &ResizeObjectToSCreen::ResizeObject); }

  void ResizeObject() { GetNode()->SetLocalScale(kField.Size()); }
};

PYRE_BEHAVIOUR(ResizeObjectToSCreen);

}  // namespace pyre
