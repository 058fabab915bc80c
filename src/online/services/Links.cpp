/*
 * Maps each link to its address in the deployment settings. An empty address means that the link
 * is not set, and OpenLink then returns false without calling the browser.
 */
#include "online/services/Links.h"

#include "engine/platform/Browser.h"
#include "foundation/config/ZentorConfig.h"

namespace pyre {
namespace {

const std::string& AddressOf(Link link) {
  const Deployment& settings = ZentorConfig::Settings();
  if (link == Link::StorePage) return settings.OPEN_LINK_RATE;
  return link == Link::GroupApp ? settings.LinkGroup : settings.LinkGroupWeb;
}

}  // namespace

bool HasLink(Link link) { return !AddressOf(link).empty(); }
bool OpenLink(Link link) { return HasLink(link) && OpenInBrowser(AddressOf(link)); }

}  // namespace pyre
