/*
 * Holds the one registered view in a file-level pointer that current and setCurrent read and
 * write.
 */
#include "protocol/PresetTransferView.h"

namespace
{
PresetTransferView* registeredView = nullptr;
}

PresetTransferView* PresetTransferView::current() noexcept
{
    return registeredView;
}

void PresetTransferView::setCurrent (PresetTransferView* view) noexcept
{
    registeredView = view;
}
