#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

/// The shot engine's rules of angles and waits.
namespace pyre::SkornUtil {

/// Ways 0, 1, 2, 3 ... lie at the base, one step to its left, one to its right, two to its left ...
float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
/// The heading of one way of a fan that is centred on `centerAngle`.
float GetWayAngle(int wayIndex, int wayNum, float centerAngle, float betweenAngle);
/// How far a sine swing of that full width and speed is off its centre after so many sixtieths of a second.
float Swing(float rangeSize, float waveSpeed, float frames);
/// Into [0, 360].
float Get360Angle(float angle);
/// The heading from one place to another, in [-360, 0]; 0 when a node is missing.
float GetAngleFromTwoPosition(Vec2 from, Vec2 to);
float GetAngleFromTwoPosition(const Node* from, const Node* to);

/// On the shot engine's clock. The present frame counts, and a wait of 0 is no wait.
Wait WaitForSeconds(float waitTime);
Node* GetTransformFromTagName(std::string_view tagName);

}  // namespace pyre::SkornUtil
