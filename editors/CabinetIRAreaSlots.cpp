// The load, delete and export buttons of user IR slots, and the notifications that follow them.

#include "editors/CabinetIRArea.h"

#include "editors/IRFileReads.h"
#include "ui/FileChooserSeam.h"
#include "model/store/LocalCacheStore.h"
#include "protocol/ZavProtocolEngine.h"

namespace
{
constexpr int blockBytes = (int) sizeof (IRBlock);

int slotFromPayload (const void* data, int size)
{
    if (data == nullptr || size != 2)
        return -1;

    const auto* bytes = static_cast<const juce::uint8*> (data);
    return bytes[0] | (bytes[1] << 8);
}
} // namespace

void CabinetIRArea::loadIRClicked()
{
    if (! hooks.linkOpen())
        return;

    // The target is the slot current now; the dialog may stay open while the preset changes.
    const int slot = getCurrentSlot();
    if (! isUserSlot (slot))
        return;

    dravon::FileChooserRequest request;
    request.title = "Choose a wav file to load.";
    request.patterns = "*.wav";
    request.flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;

    juce::Component::SafePointer<juce::Component> owner (&parts.owner);
    std::weak_ptr<bool> areaAlive = alive;

    dravon::FileChooserSeam::launch (request, [this, owner, areaAlive, slot] (const juce::File& chosen)
    {
        if (owner == nullptr || areaAlive.expired() || ! chosen.existsAsFile())
            return;

        importChosenFile (chosen, slot);
    });
}

bool CabinetIRArea::canImportInto (int slot) const
{
    // Requests queued while a port is closed would be dropped, leaving a name write pending forever.
    return hooks.protocol() != nullptr && hooks.store() != nullptr && hooks.linkOpen() && isUserSlot (slot);
}

void CabinetIRArea::importChosenFile (const juce::File& chosen, int slot)
{
    if (! canImportInto (slot))
        return;

    // The file is read off the message thread, so a slow disk never stops the screen; the block
    // comes back here to be normalised and uploaded.
    juce::Component::SafePointer<juce::Component> owner (&parts.owner);
    std::weak_ptr<bool> areaAlive = alive;
    const int readNumber = ++readsStarted;
    latestReadOfSlot[slot] = readNumber;

    IRFileReads::start (chosen, [this, slot, readNumber, owner, areaAlive] (IRImportResult& read)
    {
        if (owner != nullptr && ! areaAlive.expired())
            uploadImported (read, slot, readNumber);
    });
}

void CabinetIRArea::uploadImported (IRImportResult& result, int slot, int readNumber)
{
    // A file chosen for the slot after this one, read before or after it, is the one the slot gets.
    if (latestReadOfSlot[slot] != readNumber)
        return;

    // The link or the slot may have changed while the file was read.
    if (! canImportInto (slot))
        return;

    auto* protocol = hooks.protocol();
    auto* store = hooks.store();

    IRImport::finish (result, protocol->spectrumFFT);
    if (! result.ok())
    {
        hooks.reportImportFailure (result.error);
        return;
    }

    // The curve shows the new samples only while their slot is still the one on screen.
    if (slot == getCurrentSlot())
        juce::ZavMessageManager::postNotification (NotifyIRSpectrumData, result.samples.data(), blockBytes);

    protocol->loadIR ((unsigned char) slot, result.samples.data());
    store->setIRName ((unsigned char) slot, result.name);
    protocol->setIRCrcAndName ((unsigned char) slot, result.name);

    pendingImports.add ({ slot, result.name, result.samples });
}

void CabinetIRArea::deleteIRClicked()
{
    const int slot = getCurrentSlot();
    if (! hooks.linkOpen() || ! isUserSlot (slot))
        return;

    if (auto* protocol = hooks.protocol())
        protocol->deleteIR ((unsigned char) slot);
}

void CabinetIRArea::exportIRClicked()
{
    const int slot = getCurrentSlot();
    if (! hooks.linkOpen() || ! isUserSlot (slot))
        return;

    if (auto* protocol = hooks.protocol())
    {
        dravon::FileChooserSeam::connectIRExport (*protocol);
        protocol->exportIR ((unsigned short) slot, true);
    }
}

//==============================================================================
bool CabinetIRArea::handleNotification (int id, const void* data, int size)
{
    switch (id)
    {
        case NotifyIRSpectrumData:
            if (data != nullptr && size == blockBytes)
            {
                IRBlock block;
                std::memcpy (block.data(), data, (size_t) blockBytes);
                showSamples (block.data());
            }
            return true;

        case NotifyIRNameChanged:
            // The cache gets what was uploaded, from the record kept when the upload was queued.
            if (auto* store = hooks.store())
                pendingImports.completeOldest (*store);
            updateCabinet();
            return true;

        case NotifyLocalIRData:
        {
            const int slot = slotFromPayload (data, size);
            if (slot >= 0 && slot == getCurrentSlot())
                showSamples (curveFor (slot).data());
            return true;
        }

        case NotifyIRDeleted:
            updateCabinet();
            updateDynamicCabinetSpectrum();
            return true;

        case NotifyDeviceCC:
        {
            // The 2-byte form names an IR slot whose cache was refreshed; the 4-byte control
            // change is the editor's.
            if (size != 2)
                return false;

            const int slot = slotFromPayload (data, size);
            if (slot >= 0 && slot == getCurrentSlot())
                showSamples (curveFor (slot).data());
            return true;
        }

        default:
            return false;
    }
}
