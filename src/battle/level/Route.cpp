/*
 * Reads a path from any of the forms that content may give it, and does the arithmetic on its
 * points. ReadValue picks the form by the shape of the data: a list, a text or a map. Names are
 * looked up in a shared library, and an adjusted path reads its base through ReadValue again, so
 * the forms nest.
 */
#include "battle/level/Route.h"

#include "engine/core/Engine.h"
#include "engine/data/Content.h"

namespace pyre {
namespace {

struct RouteLibrary {
  RouteLibrary() {
    for (const std::string& file : Content::List("tables/paths")) {
      const Data named = Content::Load(file);
      for (const auto& [name, route] : named.Entries()) {
        if (!routes.emplace(name, route).second) route.Fail("there is another path '" + name + "'");
      }
    }
  }

  // Kept unread, since an entry may itself name a path from a file that is listed later.
  std::map<std::string, Data> routes;
};

Route ReadNamed(const Data& data) {
  const bool mirrored = data.Text().starts_with('-');
  const auto& routes = Service<RouteLibrary>().routes;
  const auto found = routes.find(data.Text().substr(mirrored ? 1 : 0));
  if (found == routes.end()) data.Fail("there is no path '" + data.Text() + "'");
  const Route route = Read<Route>(found->second);
  return mirrored ? route.Mirrored() : route;
}

/// A place for every `o`, from the bottom line up. Two columns make one step, as they do to the eye.
Route ReadPicture(const std::string& picture) {
  constexpr Vec2 kCell{0.525f, 1};
  Route places;
  Vec2 cursor{};
  for (const char mark : picture) {
    if (mark == 'o') places.listPos.push_back(cursor * kCell);
    cursor = mark == '\n' ? Vec2(0, cursor.y - 1) : cursor + Vec2(1, 0);
  }
  // An empty picture has no front and no extremes to take below; ReadValue rejects it.
  if (places.listPos.empty()) return places;
  std::ranges::stable_sort(places.listPos, {}, [](Vec2 place) { return place.y; });
  const auto [left, right] = std::ranges::minmax(places.listPos, {}, [](Vec2 place) { return place.x; });
  // Centres the places on x = 0 and puts the lowest on y = 0, so indentation does not matter. Two
  // marks at columns 0 and 2 above one at column 1 become (0, 0), (-0.525, 1) and (0.525, 1).
  return places.Shifted({-(left.x + right.x) / 2, -places.listPos.front().y});
}

Route ReadAdjusted(const Data& data) {
  Fields fields(data);
  Route route;
  fields.Required("use", route);
  // Scaled first, so the shift is in final units: (2, 4) with scale [1, 0.5] and shift [0, -2]
  // becomes (2, 0).
  route = route.Scaled(fields.Get("scale", Vec2(1))).Shifted(fields.Get<Vec2>("shift"));
  if (fields.Get("reverse", false)) std::ranges::reverse(route.listPos);
  fields.RejectUnreadKeys();
  return route;
}

PYRE_CONTENT_CHECK(Routes) {
  for (const auto& entry : Service<RouteLibrary>().routes) faults.Try([&] { Read<Route>(entry.second); });
}

}  // namespace

Route Route::Scaled(Vec2 factor) const {
  Route scaled = *this;
  for (Vec2& point : scaled.listPos) point *= factor;
  return scaled;
}

Route Route::Shifted(Vec2 offset) const {
  Route shifted = *this;
  for (Vec2& point : shifted.listPos) point += offset;
  return shifted;
}

float Route::Length() const {
  float length = 0;
  for (std::size_t index = 1; index < listPos.size(); ++index) length += Distance(listPos[index - 1], listPos[index]);
  return length;
}

void ReadValue(const Data& data, Route& route, Fields& context) {
  if (data.IsList()) {
    ReadValue(data, route.listPos, context);
  } else if (data.IsScalar()) {
    // A picture is a block of text that keeps its final line break; a name has none.
    route = data.Text().ends_with('\n') ? ReadPicture(data.Text()) : ReadNamed(data);
  } else {
    route = ReadAdjusted(data);
  }
  // Callers take the first point unchecked, as ReadPaths does, and rely on this.
  if (route.listPos.empty()) data.Fail("a path needs a point");
}

}  // namespace pyre
