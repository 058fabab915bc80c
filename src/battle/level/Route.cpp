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

Route ReadAdjusted(const Data& data) {
  Fields fields(data);
  Route route;
  fields.Required("use", route);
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

void ReadValue(const Data& data, Route& route, Fields& context) {
  if (data.IsList()) {
    ReadValue(data, route.listPos, context);
  } else {
    route = data.IsScalar() ? ReadNamed(data) : ReadAdjusted(data);
  }
  if (route.listPos.empty()) data.Fail("a path needs a point");
}

}  // namespace pyre
