/*
 * Binds the deployment table's keys to the fields of Deployment and serves the result by reference
 * from a service object; the content check loads it through the same call.
 */
#include "foundation/config/ZentorConfig.h"

#include "engine/core/Engine.h"
#include "engine/data/Content.h"

namespace pyre {
namespace {

struct LoadedDeployment {
  Deployment settings = Content::Table<Deployment>("deployment");
};

}  // namespace

PYRE_CONTENT_CHECK(Deployment) { ZentorConfig::Settings(); }

// Table keys and field names differ: "storePage" fills OPEN_LINK_RATE, for instance.
void Deployment::Bind(Fields& fields) {
  fields.Optional("adNetworkKey", adNetworkKey);
  fields.Optional("attributionKey", Attribution_Dev_Key);
  fields.Optional("recordedOpponents", gcloudLink);
  fields.Optional("liveServer", liveServerUrl);
  fields.Optional("sandboxServer", sandboxServerUrl);
  fields.Optional("storePage", OPEN_LINK_RATE);
  fields.Optional("groupAppLink", LinkGroup);
  fields.Optional("groupWebLink", LinkGroupWeb);
}

const Deployment& ZentorConfig::Settings() { return Service<LoadedDeployment>().settings; }

}  // namespace pyre
