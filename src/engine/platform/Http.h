#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Stream.h"

namespace pyre::Http {

/// Whether it is an http or https address, the only kinds that are ever opened.
bool IsWebAddress(std::string_view url);

/// The body at an address, fetched on a thread of its own and delivered in a later frame. The stream fails when there
/// is no answer, the status is an error or the body is longer than a few megabytes.
Stream<std::string> Get(const std::string& url);

}  // namespace pyre::Http
