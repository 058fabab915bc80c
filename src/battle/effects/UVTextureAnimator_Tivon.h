#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class TileRenderer;

/// Plays a grid of frames in one repeating texture by moving the window on it: on one tile, or on several in a canon.
class UVTextureAnimator_Tivon final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnVisible() override;
  void OnInvisible() override { isVisible = false; }

  /// Animates that tile in place of the node's own, from the start.
  void SetInstanceMaterial(TileRenderer* material);

 private:
  void InitDefaultVariables();
  Routine UpdateCorutine();
  void UpdateCorutineFrame();
  bool HasFramesLeft() const { return IsLoop || allCount != FrameCount(); }
  int FrameCount() const { return Rows * Columns; }
  Vec2 OffsetOf(int frame) const;

  /// When there are any, these are animated, each `OffsetMat` frames ahead of the one before.
  std::vector<Ref<TileRenderer>> AnimatedMaterialsNotInstance;
  Ref<TileRenderer> instanceMaterial;
  int Rows = 4;
  int Columns = 4;
  float Fps = 20;
  int OffsetMat = 0;
  Vec2 SelfTiling{};
  bool IsLoop = true;
  bool IsReverse = false;
  bool IsRandomOffsetForInctance = false;

  int index = 0;
  int allCount = 0;
  bool isVisible = false;
  bool isCorutineStarted = false;
};

}  // namespace pyre
