/*
 * Passes the id to the provider held in the services, answering none without a provider.
 */
#include "platform/util/ExtensionGetter.h"

#include "platform/Qor.h"

namespace platform {

std::shared_ptr<ExtensionContext> ExtensionGetter::getExtension(const std::string& id) {
    const ExtensionProvider& provider = Qor::services().extensions;
    return provider ? provider(id) : nullptr;
}

} // namespace platform
