/*
 * Plays a sheet of frames by shifting texture offsets from a routine. OnEnable resets the counters
 * and the tiling, then OnVisible starts UpdateCorutine, which shows a frame and waits 1 / Fps
 * seconds, until a run that does not loop has shown its frames or the tile goes out of view.
 */
#include "battle/effects/UVTextureAnimator_Tivon.h"

#include "engine/core/Random.h"
#include "engine/render/TileRenderer.h"

namespace pyre {

PYRE_BEHAVIOUR(UVTextureAnimator_Tivon);

void UVTextureAnimator_Tivon::Bind(Fields& fields) {
  instanceMaterial = Get<TileRenderer>();
  fields.Optional("AnimatedMaterialsNotInstance", AnimatedMaterialsNotInstance);
  fields.Optional("Rows", Rows);
  fields.Optional("Columns", Columns);
  fields.Optional("Fps", Fps);
  fields.Optional("OffsetMat", OffsetMat);
  fields.Optional("SelfTiling", SelfTiling);
  fields.Optional("IsLoop", IsLoop);
  fields.Optional("IsReverse", IsReverse);
  fields.Optional("IsRandomOffsetForInctance", IsRandomOffsetForInctance);
  fields.Expect(Rows > 0 && Columns > 0 && Fps > 0, "Rows, Columns and Fps must be above 0");
}

void UVTextureAnimator_Tivon::OnEnable() {
  InitDefaultVariables();
  OnVisible();
}

void UVTextureAnimator_Tivon::OnDisable() {
  // The routine is stopped before it reaches its own last line, so its flag is cleared here;
  // otherwise the next OnEnable would start nothing.
  isVisible = isCorutineStarted = false;
  StopAllRoutines();
}

void UVTextureAnimator_Tivon::OnVisible() {
  isVisible = true;
  // A tile that comes back into view during the wait finds its old routine still running, and that
  // one goes on.
  if (!isCorutineStarted) StartRoutine(UpdateCorutine());
}

void UVTextureAnimator_Tivon::SetInstanceMaterial(TileRenderer* material) {
  instanceMaterial = material ? material : Get<TileRenderer>();
  InitDefaultVariables();
}

void UVTextureAnimator_Tivon::InitDefaultVariables() {
  // The first step moves past this: with 4 columns and 4 rows, playing forwards, it goes from 3 to
  // 4, at offset (0, 0.75).
  index = Columns - 1;
  allCount = 0;
  OffsetMat = IsRandomOffsetForInctance ? Random::Looks().Range(0, FrameCount()) : OffsetMat % FrameCount();
  const Vec2 tiling = SelfTiling == Vec2{} ? 1.0f / Vec2(Columns, Rows) : SelfTiling;
  for (const Ref<TileRenderer>& tile : AnimatedMaterialsNotInstance) {
    tile->textureScale = tiling;
    tile->textureOffset = {};
  }
  if (!AnimatedMaterialsNotInstance.empty() || !instanceMaterial) return;
  instanceMaterial->textureScale = tiling;
  instanceMaterial->textureOffset = OffsetOf(index);
}

Routine UVTextureAnimator_Tivon::UpdateCorutine() {
  isCorutineStarted = true;
  while (isVisible && HasFramesLeft()) {
    UpdateCorutineFrame();
    // Asked again so that no wait follows the last frame.
    if (HasFramesLeft()) co_await Seconds(1 / Fps);
  }
  isCorutineStarted = false;
}

void UVTextureAnimator_Tivon::UpdateCorutineFrame() {
  if (!instanceMaterial && AnimatedMaterialsNotInstance.empty()) return;
  ++allCount;
  index += IsReverse ? -1 : 1;
  if (index >= FrameCount()) index = 0;

  if (AnimatedMaterialsNotInstance.empty()) {
    instanceMaterial->textureOffset = OffsetOf(index + (IsRandomOffsetForInctance ? OffsetMat : 0));
  }
  int frame = index;
  for (const Ref<TileRenderer>& tile : AnimatedMaterialsNotInstance) {
    // With 16 frames, index 14 and an OffsetMat of 3, the tiles show frames 14, 1 and 4.
    tile->textureOffset = OffsetOf(frame % FrameCount());
    frame += OffsetMat;
  }
}

Vec2 UVTextureAnimator_Tivon::OffsetOf(int frame) const {
  // On a 4 by 4 grid, frame 6 is column 2 of row 1, at (0.5, 0.75).
  const int row = frame / Columns;
  return {static_cast<float>(frame % Columns) / Columns, 1 - static_cast<float>(row) / Rows};
}

}  // namespace pyre
