#pragma once

#include <zav_link/zav_link.h>

// The store of a model when it exists and has been initialised, else null. It is never created
// here: a store that does not exist holds nothing a screen could show or send. `Result` is the
// base a caller keeps it as (a function pointer of one type for several models).
template <typename Store, typename Result = Store>
Result* initialisedStore()
{
    if (! Singleton<Store>::HasInstance())
        return nullptr;
    auto* store = Singleton<Store>::GetInstancePtr();
    return store->isInitialised() ? store : nullptr;
}
