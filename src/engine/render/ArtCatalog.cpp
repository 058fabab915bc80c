/*
 * Loads the index of the baked art and finds its sprites and puppets by id or pattern. The
 * constructor reads pages first, then sprites, which refer to pages by number, then puppets, which
 * point to sprites. Those pointers stay good because a std::map does not move its entries when
 * others are added. RingParts and CoversLessThanInk prepare the shapes stored with a sprite.
 * Meanwhile ReadValue and ExpectArtOf collect the numbers of pages that will be wanted soon, for
 * TakeExpected to hand over.
 */
#include "engine/render/ArtCatalog.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/render/Picture.h"
#include "engine/scene/Behaviour.h"

namespace pyre {
namespace {

using Record = nlohmann::json;

Vec2 PairAt(const Record& list, int first) { return {list.at(first).get<float>(), list.at(first + 1).get<float>()}; }
Rect ReadRect(const Record& list) { return {PairAt(list, 0), PairAt(list, 2)}; }

ArtPage ReadPage(const Record& record, const std::filesystem::path& assetFolder) {
  return {assetFolder / record.at("file").get<std::string>(), record.at("group"), record.at("width"),
          record.at("height"), record.at("repeat")};
}

// Reads a flat list of x, y, x, y; a last number without a partner is dropped, so five numbers
// give two points.
std::vector<Vec2> SharesIn(const Record& numbers) {
  std::vector<Vec2> shares;
  for (std::size_t corner = 0; corner + 1 < numbers.size(); corner += 2) {
    shares.push_back(PairAt(numbers, static_cast<int>(corner)));
  }
  return shares;
}

std::vector<Vec2> ReadShares(const Record& record, const char* key) {
  return SharesIn(record.value(key, Record::array()));
}

std::vector<std::vector<Vec2>> ReadShapes(const Record& record, const char* key) {
  std::vector<std::vector<Vec2>> shapes;
  for (const Record& shape : record.value(key, Record::array())) shapes.push_back(SharesIn(shape));
  return shapes;
}

// The cross product: positive when b lies counterclockwise of a with y up, zero when they are
// parallel. For (1, 0) and (0, 1) it is 1.
float Across(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Goes counterclockwise round the middle, (0.5, 0.5), which must lie inside both shapes. Each part
// runs from a hole corner out to the outer shape, along its corners, and back in to the next hole
// corner. With no outer shape and a square hole from 0.25 to 0.75, the first part is (0.25, 0.25),
// (0, 0), (1, 0), (0.75, 0.25). Fewer than three hole corners enclose nothing and give no parts.
std::vector<std::vector<Vec2>> RingParts(std::vector<Vec2> outer, std::vector<Vec2> hole) {
  if (hole.size() < 3) return {};
  const Vec2 middle(0.5f);
  const auto angleOf = [&](Vec2 point) { return std::atan2(point.y - middle.y, point.x - middle.x); };
  if (outer.empty()) outer = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Sorting by angle makes neighbours in each list neighbours round the middle, on which the edges
  // and the parts below rely.
  std::ranges::sort(hole, {}, angleOf);
  std::ranges::sort(outer, {}, angleOf);
  // Where the ray from the middle through a point leaves the outer shape.
  const auto exitOf = [&](Vec2 point) {
    const Vec2 direction = point - middle;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t corner = 0; corner < outer.size(); ++corner) {
      const Vec2 from = outer[corner];
      const Vec2 edge = outer[(corner + 1) % outer.size()] - from;
      // Solves middle + direction * along = from + edge * share. For the point (0.75, 0.5) and the
      // unit square's right edge, turn is 0.25, along 2 and share 0.5, so the ray leaves at (1,
      // 0.5). An edge nearly parallel to the ray is skipped, as its turn would be a divisor near
      // zero.
      const float turn = Across(direction, edge);
      if (std::abs(turn) < 1e-6f) continue;
      const float along = Across(from - middle, edge) / turn;
      const float share = Across(from - middle, direction) / turn;
      // The small slack on share keeps a ray through a corner from slipping between its two edges
      // by rounding.
      if (along > 0 && share >= -1e-4f && share <= 1 + 1e-4f) nearest = std::min(nearest, along);
    }
    return middle + direction * nearest;
  };
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  std::vector<std::vector<Vec2>> parts;
  for (std::size_t ray = 0; ray < hole.size(); ++ray) {
    const Vec2 from = hole[ray];
    const Vec2 to = hole[(ray + 1) % hole.size()];
    const float low = angleOf(from);
    // Angles run from minus half a turn to half a turn, so the last part, which closes the circle,
    // would end before it starts. For the square hole it goes from 135 to -135 degrees, taken as
    // 225.
    const float high = ray + 1 < hole.size() ? angleOf(to) : angleOf(to) + kTurn;
    std::vector<Vec2> part{from, exitOf(from)};
    // The second pass finds outer corners past the wrap: one at -170 degrees counts as 190 for the
    // last part. Corners exactly on a ray are left out because exitOf already gives them.
    for (const float turns : {0.0f, kTurn}) {
      for (const Vec2 corner : outer) {
        if (const float angle = angleOf(corner) + turns; angle > low && angle < high) part.push_back(corner);
      }
    }
    part.push_back(exitOf(to));
    part.push_back(to);
    parts.push_back(std::move(part));
  }
  return parts;
}

// False when either list is empty, since there is nothing to compare.
bool CoversLessThanInk(const std::vector<std::vector<Vec2>>& shapes, const std::vector<Rect>& ink, const Rect& uv) {
  if (shapes.empty() || ink.empty()) return false;
  float share = 0;
  for (const std::vector<Vec2>& shape : shapes) {
    float twice = 0;
    for (std::size_t corner = 0; corner < shape.size(); ++corner) {
      // The shoelace sum gives twice the signed area; the absolute value below lets a shape turn
      // either way.
      twice += Across(shape[corner], shape[(corner + 1) % shape.size()]);
    }
    share += std::abs(twice) / 2;
  }
  float inkArea = 0;
  for (const Rect& part : ink) inkArea += std::abs(part.Size().x * part.Size().y);
  // Ink is measured against the page but the shapes against the sprite, so the ink is divided by
  // the sprite's area on the page. Ink of 0.02 in a sprite of 0.04 is a share of 0.5, so shapes
  // that cover 0.4 give true.
  return share < inkArea / std::abs(uv.Size().x * uv.Size().y);
}

namespace {

Sprite ReadSprite(const std::string& id, const Record& record, const std::vector<ArtPage>& pages) {
  const int pageIndex = record.at("page");
  const ArtPage& page = pages.at(pageIndex);
  const Vec2 pageSize(page.width, page.height);
  // The rectangle is left, top, width and height in page pixels, with y down. On a page 256 pixels
  // square, 64, 32, 128, 64 gives a top left of (0.25, 0.125) and a bottom right of (0.75, 0.375).
  const Vec2 topLeft = PairAt(record.at("rect"), 0) / pageSize;
  const Vec2 bottomRight = topLeft + PairAt(record.at("rect"), 2) / pageSize;

  SliceBorders slice;
  if (const auto found = record.find("slice"); found != record.end()) {
    // The index lists left, top, right, bottom, but the struct declares bottom second, hence the
    // crossed positions.
    slice = {.left = found->at(0), .bottom = found->at(3), .right = found->at(2), .top = found->at(1)};
  }
  std::vector<Rect> ink;
  for (const Record& part : record.value("ink", Record::array())) {
    // Ink parts are given in pixels from the sprite's own corner, so that corner is added before
    // dividing by the page's size.
    const Vec2 corner = PairAt(record.at("rect"), 0) + PairAt(part, 0);
    ink.push_back({corner / pageSize, (corner + PairAt(part, 2)) / pageSize});
  }
  std::vector<Vec2> hull = ReadShares(record, "hull");
  std::vector<std::vector<Vec2>> ringParts = RingParts(hull, ReadShares(record, "hole"));
  // The lower edge has the larger v, so this rectangle's height is negative; that is why
  // CoversLessThanInk takes absolute areas.
  const Rect uv{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
  const bool ringBeforeInk = CoversLessThanInk(ringParts, ink, uv);
  const bool hullBeforeInk = !hull.empty() && CoversLessThanInk({hull}, ink, uv);
  std::optional<Vec2> ramp;
  if (const auto found = record.find("ramp"); found != record.end()) ramp = PairAt(*found, 0);
  std::optional<AlphaGrid> alphaGrid;
  if (const auto found = record.find("alphaGrid"); found != record.end()) {
    const auto floats = [&](const char* key) { return found->at(key).get<std::vector<float>>(); };
    alphaGrid = AlphaGrid{floats("columns"), floats("rows"), floats("alpha")};
  }
  // The hull, ring parts and ink are moved from here on, so whatever is worked out from them has
  // to come earlier.
  return {.id = id,
          .page = pageIndex,
          .uv = uv,
          .bounds = ReadRect(record.at("bounds")),
          .frame = ReadRect(record.at("frame")),
          .slice = slice,
          .repeats = page.repeats,
          .opaque = record.value("opaque", false),
          .blank = record.value("blank", false),
          .ramp = ramp,
          .alphaGrid = std::move(alphaGrid),
          .pageSize = pageSize,
          .hull = std::move(hull),
          .ringParts = std::move(ringParts),
          .ringBeforeInk = ringBeforeInk,
          .hullBeforeInk = hullBeforeInk,
          .cores = ReadShapes(record, "cores"),
          .ink = std::move(ink),
          .softness = record.value<std::uint8_t>("softness", 1)};
}

// An id that the catalog lacks leaves a null sprite or shadow and does not stop the load, whereas
// a missing name, parent or position throws.
Puppet ReadPuppet(const std::string& id, const Record& record, const ArtCatalog& catalog) {
  Puppet puppet{id, catalog.FindSprite(record.value("shadow", "")), {}};
  for (const Record& piece : record.at("pieces")) {
    puppet.pieces.push_back({.name = piece.at("name"),
                             .parent = piece.at("parent"),
                             .sprite = catalog.FindSprite(piece.value("sprite", "")),
                             .position = PairAt(piece.at("position"), 0),
                             .rotation = piece.value("rotation", 0.0f),
                             .mirrored = piece.value("mirrored", false),
                             .hidden = piece.value("hidden", false),
                             .additive = piece.value("additive", false)});
  }
  return puppet;
}

// Both maps compare with std::less<>, so a string_view is looked up without building a string.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view id) {
  const auto found = map.find(id);
  return found != map.end() ? &found->second : nullptr;
}

std::string NoSuch(const char* kind, std::string_view id) {
  return std::string("there is no ") + kind + " '" + std::string(id) + "'";
}

}  // namespace

ArtCatalog::ArtCatalog() {
  const std::filesystem::path& folder = Engine::Current().Config().assetDir;
  const std::filesystem::path indexFile = folder / "art.json";
  // A file that cannot be opened reads as empty, which the parser rejects, so it ends in the same
  // ContentError as a damaged one. A missing field or a page number out of range does too.
  try {
    const Record index = Record::parse(std::ifstream(indexFile));
    for (const Record& page : index.at("pages")) pages.push_back(ReadPage(page, folder));
    for (const auto& [id, sprite] : index.at("sprites").items()) Add(ReadSprite(id, sprite, pages));
    for (const auto& [id, puppet] : index.at("puppets").items()) Add(ReadPuppet(id, puppet, *this));
  } catch (const std::exception& error) {
    throw ContentError(indexFile.string() + ": the index of the art is missing or damaged (" + error.what() + ")");
  }
}

const Sprite* ArtCatalog::FindSprite(std::string_view id) const { return FindIn(sprites, id); }
const Puppet* ArtCatalog::FindPuppet(std::string_view id) const { return FindIn(puppets, id); }

const Sprite& ArtCatalog::GetSprite(std::string_view id) const {
  if (const Sprite* sprite = FindSprite(id)) return *sprite;
  throw GameError(NoSuch("sprite", id));
}

const Puppet& ArtCatalog::GetPuppet(std::string_view id) const {
  if (const Puppet* puppet = FindPuppet(id)) return *puppet;
  throw GameError(NoSuch("puppet", id));
}

std::vector<const Sprite*> ArtCatalog::SpritesLike(std::string_view pattern) const {
  // Ids with a common prefix stand together in the ordered map, so the search starts at the first
  // and stops at the first that differs. A pattern without a star is its own prefix.
  const std::string_view prefix = pattern.substr(0, pattern.find('*'));
  std::vector<const Sprite*> found;
  for (auto at = sprites.lower_bound(prefix); at != sprites.end() && at->first.starts_with(prefix); ++at) {
    if (MatchesPattern(at->first, pattern)) found.push_back(&at->second);
  }
  // The map yields flame1, flame10, flame9; sorting by length makes that flame1, flame9, flame10,
  // and being stable it keeps ids of equal length in alphabetical order.
  std::ranges::stable_sort(found, {}, [](const Sprite* sprite) { return sprite->id.size(); });
  return found;
}

void ArtCatalog::Expect(const Sprite* sprite) {
  if (sprite) expected.insert(sprite->page);
}

// The root is read even if it is itself switched off; below it, a node that is switched off is
// skipped with its whole subtree.
void ArtCatalog::ExpectArtOf(const Node& root) {
  ExpectNamedIn(root.Description());
  for (const auto& child : root.Children()) {
    if (child->IsActiveSelf()) ExpectArtOf(*child);
  }
}

/// A text that only looks like an id costs no more than a page read early.
void ArtCatalog::ExpectNamedIn(const Data& value) {
  if (value.IsList()) {
    for (const Data& item : value.Items()) ExpectNamedIn(item);
  } else if (value.IsMap()) {
    for (const auto& [key, item] : value.Entries()) {
      // Child nodes are left to ExpectArtOf, which can tell whether they are switched on.
      if (key != "children") ExpectNamedIn(item);
    }
  } else if (value.IsScalar()) {
    const std::string& text = value.Text();
    // Puppets are tried first, so an id that both kinds share counts as the puppet's.
    if (const Puppet* puppet = FindPuppet(text)) {
      Expect(puppet->shadow);
      for (const PuppetPiece& piece : puppet->pieces) Expect(piece.sprite);
    } else if (text.find('*') != std::string::npos) {
      const std::vector<const Sprite*> like = SpritesLike(text);
      // Only the first match is expected, as in the ReadValue for lists, so one pattern does not
      // call for the pages of all its sprites.
      if (!like.empty()) Expect(like.front());
    } else {
      Expect(FindSprite(text));
    }
  }
}

const Sprite* ArtCatalog::AddPicture(const std::string& id, const Picture& picture) {
  // A known id wins, even a baked one, and the new picture is then ignored.
  if (const Sprite* known = FindSprite(id)) return known;
  const int page = static_cast<int>(pages.size());
  // The page has no file and carries its own copy of the picture. Its number is the size of the
  // list before this push, so that is taken first.
  pages.push_back({{}, id, picture.width, picture.height, false, std::make_shared<Picture>(picture)});
  const Vec2 half = Vec2(picture.width, picture.height) / 2.0f;
  // A picture of 100 by 60 gets a frame from (-50, -30) to (50, 30), with the pivot in its centre.
  const Rect frame{-half, half};
  return &Add(Sprite{.id = id,
                     .page = page,
                     .uv = {{0, 1}, {1, 0}},
                     .bounds = frame,
                     .frame = frame,
                     .slice = {},
                     .pageSize = frame.Size()});
}

// Entering an id again overwrites the entry in place, so pointers already handed out show the new
// sprite.
const Sprite& ArtCatalog::Add(Sprite sprite) {
  Sprite& slot = sprites[sprite.id];
  return slot = std::move(sprite);
}

const Puppet& ArtCatalog::Add(Puppet puppet) {
  Puppet& slot = puppets[puppet.id];
  return slot = std::move(puppet);
}

const Sprite* LoadSprite(std::string_view id) { return &Service<ArtCatalog>().GetSprite(id); }

void ReadValue(const Data& id, const Sprite*& sprite, Fields& fields) {
  ArtCatalog& catalog = Service<ArtCatalog>();
  sprite = catalog.FindSprite(id.Text());
  if (!sprite) id.Fail(NoSuch("sprite", id.Text()));
  // The page is expected only when the value is read for a node; other readers just get the
  // pointer.
  if (fields.GetNode()) catalog.Expect(sprite);
}

void ReadValue(const Data& id, const Puppet*& puppet, Fields& fields) {
  ArtCatalog& catalog = Service<ArtCatalog>();
  puppet = catalog.FindPuppet(id.Text());
  // Fail must not return here, since the puppet is dereferenced below.
  if (!puppet) id.Fail(NoSuch("puppet", id.Text()));
  if (!fields.GetNode()) return;
  catalog.Expect(puppet->shadow);
  for (const PuppetPiece& piece : puppet->pieces) catalog.Expect(piece.sprite);
}

void ReadValue(const Data& ids, std::vector<const Sprite*>& sprites, Fields& fields) {
  sprites.clear();
  if (!ids.IsScalar()) {
    // Each id fills the null slot just added, through the overload for a single sprite, so order
    // and duplicates are kept and every sprite is expected. An empty list is accepted, whereas a
    // pattern that fits nothing fails.
    for (const Data& id : ids.Items()) ReadValue(id, sprites.emplace_back(), fields);
    return;
  }
  ArtCatalog& catalog = Service<ArtCatalog>();
  sprites = catalog.SpritesLike(ids.Text());
  if (sprites.empty()) ids.Fail(NoSuch("sprite", ids.Text()));
  if (fields.GetNode()) catalog.Expect(sprites.front());
}

}  // namespace pyre
