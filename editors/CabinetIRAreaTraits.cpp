/*
 * Builds the hooks that do not depend on an editor: a store getter that hides a store that is not
 * yet initialised, the link functions, and a refusal display for failed imports.
 */
#include "editors/CabinetIRAreaTraits.h"

#include "editors/EditorLink.h"
#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolSupport.h"

CabinetIRHooks makeCabinetIRHooks (std::function<LocalCacheStore*()> store, std::function<ZavProtocolEngine*()> protocol)
{
    CabinetIRHooks hooks;

    hooks.store = [store]() -> LocalCacheStore*
    {
        auto* s = store != nullptr ? store() : nullptr;
        // Gives null until the store is initialised, so a caller's null check covers both cases.
        return s != nullptr && s->isInitialised() ? s : nullptr;
    };

    hooks.protocol = std::move (protocol);

    hooks.deviceId = &EditorLink::deviceId;
    hooks.sendController = &EditorLink::sendController;
    hooks.linkOpen = &EditorLink::isOpen;

    hooks.placeIRIcon = [] (bool) {};
    hooks.sendChainOrder = [] {};

    hooks.reportImportFailure = [] (const juce::String& message)
    {
        dravon::protocol::reportRefusal (juce::translate ("IR import"), juce::translate (message));
    };

    return hooks;
}
