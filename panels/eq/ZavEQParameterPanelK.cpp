/*
 * Binds each K-line panel to the shared K layout and to its own model's store. The getter looks
 * the store singleton up at every use, so a store made or replaced after the panel opens is still
 * found.
 */
#include "panels/eq/ZavEQParameterPanelK.h"

#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"

namespace
{
// The model's store once it exists (never creates one).
template <typename Store>
ZavEQParameterPanelBase::StoreGetter storeGetterOf()
{
    return [] () -> DeviceStateStore* { return Singleton<Store>::HasInstance() ? Singleton<Store>::GetInstancePtr() : nullptr; };
}
} // namespace

ZavEQParameterPanelK1::ZavEQParameterPanelK1() : ZavEQParameterPanelBase (EQPanelLayout::kLine(), storeGetterOf<UserDataK1>()) {}
ZavEQParameterPanelK3::ZavEQParameterPanelK3() : ZavEQParameterPanelBase (EQPanelLayout::kLine(), storeGetterOf<UserDataK3>()) {}
ZavEQParameterPanelK5::ZavEQParameterPanelK5() : ZavEQParameterPanelBase (EQPanelLayout::kLine(), storeGetterOf<UserDataK5>()) {}
