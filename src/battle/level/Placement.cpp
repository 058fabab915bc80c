// Two small behaviours that place and move scenery from a template alone.

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace pyre {
namespace {

PYRE_ENUM(TypeSide, Left, Right, Bottom, Top);

/// Puts its node on one edge of the field, `offset` beyond it.
class DetectPositionSide final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("typeSide", typeSide);
    fields.Optional("offset", offset);
    // The field has one shape on every screen, so narrow ones need no rule of their own.
    Offer("SetPositionNew", &DetectPositionSide::OnCreate);
  }

  void OnCreate() override {
    const int axis = typeSide == TypeSide::Left || typeSide == TypeSide::Right ? 0 : 1;
    const float direction = typeSide == TypeSide::Right || typeSide == TypeSide::Top ? 1.0f : -1.0f;
    Vec2 position = Position();
    position[axis] = direction * (kFieldHalfSize[axis] + offset[axis]);
    SetPosition(position);
  }

 private:
  TypeSide typeSide = TypeSide::Left;
  Vec2 offset{};
};
PYRE_BEHAVIOUR(DetectPositionSide);

/// Takes a node round its waypoints in straight lines, for ever.
class TweenPathCustom final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("waypoints", waypoints);
    fields.Required("ojbMove", ojbMove);
    fields.Required("timeMove", timeMove);
  }

  void OnStart() override {
    std::vector<Vec2> corners{ojbMove->LocalPosition()};
    for (const Node* waypoint : waypoints) corners.push_back(waypoint->LocalPosition());
    corners.push_back(corners.front());
    float length = 0;
    for (std::size_t next = 1; next < corners.size(); ++next) length += Distance(corners[next - 1], corners[next]);
    if (length == 0) return;

    const Sequence round = tween::NewSequence(this);
    for (std::size_t next = 1; next < corners.size(); ++next) {
      const float seconds = timeMove * Distance(corners[next - 1], corners[next]) / length;
      round.Append(tween::LocalMove(ojbMove, corners[next], seconds).SetEase(Ease::Linear));
    }
    doMove = round.SetLoops(Tween::kForever);
  }

  void OnEnable() override { doMove.Play(); }
  void OnDisable() override { doMove.Pause(); }

 private:
  std::vector<Ref<Node>> waypoints;
  Ref<Node> ojbMove;
  float timeMove = 1;
  Tween doMove;
};
PYRE_BEHAVIOUR(TweenPathCustom);

}  // namespace
}  // namespace pyre
