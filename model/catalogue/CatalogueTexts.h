#pragma once

#include <cstddef>

// The embedded catalogue text of a model line.
struct CatalogueText
{
    const char* data = nullptr; // null when the program was built without it
    size_t size = 0;
};

// The text that belongs to the device id: R6/R9 share one, J7, J4 and any unknown id another,
// and each K model has its own.
CatalogueText getCatalogueTextForDevice (int deviceID);
