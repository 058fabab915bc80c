/*
 * Builds a puppet's node tree with its shadow and plays an optional idle motion on it. Build has
 * to run before Bind, since binding the motion looks for pieces that Build creates. The idle clip
 * is read once per template and shared, while each rig keeps its own playhead. Without a motion no
 * clip is added, so the rig is not registered for animation and its empty playhead is never
 * advanced.
 */
#include "engine/animation/Rig.h"

#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace pyre {
namespace {

PYRE_ENUM(ShadowKind, none, sky, ground);

/// Where the light from the upper left throws the shadow of a flyer and of a walker, in screen pixels.
constexpr Vec2 kSkyShadowOffset{20, -40};
constexpr Vec2 kGroundShadowOffset{6, -10};

// Shared takes kKeys on each call, because for later instances of a template the entry exists
// already and this Bind does not run.
struct IdleClip {
  static constexpr std::array kKeys = {"motion"};

  void Bind(Fields& fields) { clip = Read<Clip>(Clip::AsFields(fields.Get<Data>("motion"))); }

  Clip clip;
};

ShadowKind UsualShadow(SortingLayer layer) {
  if (layer == SortingLayer::Underwater || layer == SortingLayer::UI) return ShadowKind::none;
  return layer == SortingLayer::Ground || layer == SortingLayer::Scenery ? ShadowKind::ground : ShadowKind::sky;
}

}  // namespace

PYRE_BEHAVIOUR_AS(Rig, "rig", "art");

void Rig::Build(Fields& fields) {
  const Puppet* puppet = nullptr;
  fields.Required("art", puppet);
  // Sorting is bound before the shadow is built, as the shadow's usual kind depends on the layer.
  Sorting().Bind(fields);
  figure = Node::Create(kFigure, GetNode());
  BuildPieces(*puppet, "", *figure);
  BuildShadow(*puppet, fields);
}

void Rig::Bind(Fields& fields) {
  ClipPlayer::Bind(fields);
  if (!fields.Take("motion")) return;
  idle = &Shared<IdleClip>(fields).clip;
  // Advance throws away every step the playhead reports, so an event would be lost silently.
  fields.Expect(idle->events.empty(), "a rig's motion raises no events: use an animator or a skeleton");
  AddClip(*idle, fields);
  Rebind();
}

void Rig::Rebind() {
  // Loops whatever the clip's own flag says, though Playhead does not loop a clip of zero length.
  if (idle) playhead = Playhead(*idle, true);
}

Node* Rig::Piece(std::string_view name) const {
  Node* piece = figure->Find(name);
  if (!piece) throw GameError(Describe() + " has no piece '" + std::string(name) + "'");
  return piece;
}

SortingGroup& Rig::Sorting() const { return GetNode()->GetOrAdd<SortingGroup>(); }

void Rig::Advance(float seconds) {
  playhead.Advance(seconds);
  while (playhead.Next() != Playhead::Step::None) continue;
}

void Rig::KeyBones() { Key(0, playhead); }

// Each level scans the whole list for pieces that name this parent; the roots are those with an
// empty parent name.
void Rig::BuildPieces(const Puppet& puppet, const std::string& parentName, Node& parent) {
  const int count = static_cast<int>(puppet.pieces.size());
  for (int index = 0; index < count; ++index) {
    const PuppetPiece& piece = puppet.pieces[index];
    if (piece.parent != parentName) continue;
    Node* node = Node::Create(piece.name, &parent);
    node->SetLocalPosition(piece.position * kUnitsPerPixel);
    node->SetLocalAngle(piece.rotation);
    // The negative x is also what AddBinding later recognises a mirrored twin by.
    node->SetLocalScale({piece.mirrored ? -1 : 1, 1});
    node->SetActive(!piece.hidden);
    if (piece.sprite) {
      auto* renderer = node->Add<SpriteRenderer>();
      renderer->sprite = piece.sprite;
      renderer->additive = piece.additive;
      // Below zero, so that whatever a template adds is drawn over the puppet.
      renderer->sortingOrder = index - count;
    }
    // An unnamed piece cannot be a parent: searching for "" would find the roots again and recurse
    // without end.
    if (!piece.name.empty()) BuildPieces(puppet, piece.name, *node);
  }
}

void Rig::BuildShadow(const Puppet& puppet, Fields& fields) {
  // The key is read before either early return, so it counts as read even when no shadow is made.
  const ShadowKind kind = fields.Get("shadow", UsualShadow(Sorting().sortingLayer));
  if (kind == ShadowKind::none || !puppet.shadow) return;
  auto* renderer = Node::Create("shadow", figure)->Add<SpriteRenderer>();
  renderer->sprite = puppet.shadow;
  renderer->sortingLayer = kind == ShadowKind::sky ? SortingLayer::Shadows : SortingLayer::GroundShadows;
  renderer->worldOffset = (kind == ShadowKind::sky ? kSkyShadowOffset : kGroundShadowOffset) * kUnitsPerPixel;
}

}  // namespace pyre
