/*
 * Turns the sprite names of a table into checked references and puts them on images. A reference
 * keeps only the id and a grey flag; the art is looked up in the ArtCatalog service on each use,
 * so that service must exist before a table with sprites is read.
 */
#include "foundation/tables/SpriteRef.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Image.h"

namespace pyre {
namespace {

constexpr std::string_view kDigits = "0123456789";

// Example: `skills/rune01..10-active` splits into stem `skills/rune`, digits `01`, last number 10
// and suffix `-active`. The first number's two digits set the width, giving `rune01-active`,
// `rune02-active` and so on up to `rune10-active`.
Data::List ExpandRun(const Data& run) {
  const std::string_view text = run.Text();
  const std::size_t dots = text.rfind("..");
  if (dots == std::string_view::npos) run.Fail("expected a list of sprites, or a run such as portraits/pet01..11");
  const std::string_view firstId = text.substr(0, dots);
  // If the id is all digits the search gives npos, and adding 1 wraps to 0: an empty stem.
  const std::string_view stem = firstId.substr(0, firstId.find_last_not_of(kDigits) + 1);
  const std::string_view digits = firstId.substr(stem.size());
  const auto first = ParseNumber<int>(digits);
  const std::string_view rest = text.substr(dots + 2);
  // Without a suffix the search gives npos; the clamp keeps `substr` from throwing.
  const std::string_view suffix = rest.substr(std::min(rest.find_first_not_of(kDigits), rest.size()));
  const auto last = ParseNumber<int>(rest.substr(0, rest.size() - suffix.size()));
  if (!first || !last || *last < *first) run.Fail("a run of sprites counts up from one number to another");

  Data::List ids;
  for (int number = *first; number <= *last; ++number) {
    ids.push_back(run.WithText(fmt::format("{}{:0{}}{}", stem, number, digits.size(), suffix)));
  }
  return ids;
}

}  // namespace

const Sprite* SpriteRef::Get() const { return Service<ArtCatalog>().FindSprite(id); }

void SpriteRef::ShowOn(Image& image) const {
  image.SetSprite(Get());
  // Set on every call, so an image that showed a grey sprite before gets its colour back.
  image.SetGrey(isGreyed);
}

SpriteRefs Greyed(SpriteRefs sprites) {
  for (SpriteRef& sprite : sprites) sprite.isGreyed = true;
  return sprites;
}

const SpriteRef& SpriteOrFirst(const SpriteRefs& sprites, int index) {
  // An empty list has no first sprite either, so `at` throws.
  return sprites.at(index < std::ssize(sprites) ? index : 0);
}

void ReadValue(const Data& data, SpriteRef& sprite, Fields&) {
  sprite = {data.Text()};
  if (!sprite.Get()) data.Fail("there is no sprite '" + sprite.id + "'");
}

void ReadValue(const Data& data, SpriteRefs& sprites, Fields&) {
  sprites.clear();
  for (const Data& id : data.IsScalar() ? ExpandRun(data) : data.Items()) sprites.push_back(Read<SpriteRef>(id));
}

}  // namespace pyre
