#pragma once

#include <vector>

#include "engine/animation/Channel.h"
#include "engine/animation/Curve.h"
#include "engine/data/Fields.h"

namespace pyre {

struct Sprite;

/// Keyframes for some pieces, relative to their rest pose. Written out as a map, or taken from the library in
/// content/motions/ with a line such as `flap wing* amount=30 time=0.4`. See docs/animation.md.
struct Motion {
  struct Track {
    Channel channel;
    Curve curve;
  };

  void Bind(Fields& fields);

  /// A track's value after `time` seconds of one run.
  float ValueAt(const Track& track, float time) const;

  /// Paths and patterns of the pieces it moves; none means the whole figure.
  Data pieces;
  std::vector<Track> tracks;
  ChannelMask channels = 0;
  /// What the sprite track's values count in.
  std::vector<const Sprite*> sprites;

  /// One run; 0 for a still pose.
  float seconds = 0;
  float delay = 0;
  /// Shares of a run by which each next piece, and each piece that hangs from another of them, falls behind.
  float stagger = 0;
  float lag = 0;
  bool loop = false;
  /// It plays once and holds its end, even in a clip that loops.
  bool stay = false;
  /// Whether a mirrored twin moves the mirrored way.
  bool mirror = true;
  /// It is no fault when the pieces do not exist.
  bool optional = false;
  /// It starts away from the rest pose on purpose, so a clip with it does not blend in.
  bool snap = false;

  /// The duration and the size that the keyframes are written for, and how much of that size is wanted.
  float keyedSeconds = 0;
  float keyedAmount = 1;
  float gain = 1;
};

Motion ReadMotion(const Data& data);

}  // namespace pyre
