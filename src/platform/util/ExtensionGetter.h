#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ext/ExtensionContext.h"

namespace platform {

// How the running program makes the context of a native extension by its
// id; it answers none for an extension it does not have. The desktop has
// none at all.
using ExtensionProvider = std::function<std::shared_ptr<ExtensionContext>(const std::string& id)>;

class ExtensionGetter {
public:
    // The context of the extension with this id, or none.
    static std::shared_ptr<ExtensionContext> getExtension(const std::string& id);
};

} // namespace platform
