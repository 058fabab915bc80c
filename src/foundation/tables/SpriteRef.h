#pragma once

#include <string>
#include <vector>

namespace pyre {

class Data;
class Fields;
class Image;
struct Sprite;

/// A sprite that a table names. What is locked or spent has no art of its own: it is the same sprite drawn in grey.
struct SpriteRef {
  explicit operator bool() const { return !id.empty(); }
  /// Null when there is no such art.
  const Sprite* Get() const;
  void ShowOn(Image& image) const;
  SpriteRef Greyed() const { return {id, true}; }

  std::string id;
  bool isGreyed = false;
};

using SpriteRefs = std::vector<SpriteRef>;

SpriteRefs Greyed(SpriteRefs sprites);

/// The sprite at `index`, or the first one when the list is too short for it.
const SpriteRef& SpriteOrFirst(const SpriteRefs& sprites, int index);

void ReadValue(const Data& data, SpriteRef& sprite, Fields&);
/// A list of ids, or a numbered run such as `portraits/pet01..11` or `skills/rune01..10-active`.
void ReadValue(const Data& data, SpriteRefs& sprites, Fields&);

}  // namespace pyre
