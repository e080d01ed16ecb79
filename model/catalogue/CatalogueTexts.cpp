/*
 * Maps a device id to the name of an embedded catalogue resource and returns that resource's bytes
 * and length, or an empty CatalogueText when the resource cannot be found.
 */
#include "model/catalogue/CatalogueTexts.h"

#include "model/catalogue/DeviceIds.h"

#include <DravonBinaryData.h>

namespace
{
const char* resourceNameForDevice (int deviceID)
{
    switch (deviceID)
    {
        case DeviceIdR6:
        case DeviceIdR9: return "catalogue_R_json";
        case DeviceIdK1: return "catalogue_K1_json";
        case DeviceIdK3: return "catalogue_K3_json";
        case DeviceIdK5: return "catalogue_K5_json";
        default:         return "catalogue_J_json"; // J7, J4, and nothing recognised
    }
}
} // namespace

CatalogueText getCatalogueTextForDevice (int deviceID)
{
    int size = 0;
    const char* data = BinaryData::getNamedResource (resourceNameForDevice (deviceID), size);

    // This yields null data, which ModelerConfig::loadCatalogueText rejects as a failed load.
    if (data == nullptr || size <= 0)
        return {};

    return { data, (size_t) size };
}
