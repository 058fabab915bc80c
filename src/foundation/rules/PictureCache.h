#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Stream.h"

namespace pyre::Helper {

/// The PNG or JPEG picture at an http or https address, once, from a file cache if it can be. The stream ends without
/// a picture, and without an error, when there is none to be had.
Stream<Picture> DownloadOrCache(const std::string& url);

}  // namespace pyre::Helper
