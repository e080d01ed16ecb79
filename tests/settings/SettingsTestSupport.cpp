/*
 * Maps the fixture's model parameter to that model's singleton data store, which store() then
 * casts to DeviceStateStore. R6 and R9 share UserData, and K5 and K5_V1 share UserDataK5.
 */
#include "settings/SettingsTestSupport.h"

#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"

namespace dravon::test
{
DeviceStateStore* SettingsFixture::findStore() const
{
    switch (GetParam().code)
    {
        case sim::ModelCode::R6:
        case sim::ModelCode::R9: return Singleton<UserData>::GetInstancePtr();
        case sim::ModelCode::J4: return Singleton<UserDataJ4>::GetInstancePtr();
        case sim::ModelCode::J7: return Singleton<UserDataJ7>::GetInstancePtr();
        case sim::ModelCode::K1: return Singleton<UserDataK1>::GetInstancePtr();
        case sim::ModelCode::K3: return Singleton<UserDataK3>::GetInstancePtr();
        case sim::ModelCode::K5:
        case sim::ModelCode::K5_V1: return Singleton<UserDataK5>::GetInstancePtr();
    }
    // Reached only for a code outside the listed cases; store() then hands back the nullptr.
    return nullptr;
}
} // namespace dravon::test
