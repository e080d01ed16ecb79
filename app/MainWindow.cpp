#include "app/MainWindow.h"

#include "ui/CommonCode.h"
#include "app/ModelTable.h"
#include "ui/SharedHeader.h"
#include "ui/WindowBackdrop.h"
#include "app/StandaloneFilterWindow.h"
#include "app/WindowScale.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavProtocolSupport.h"
#include "tuner/TunerPicture.h"

namespace
{
juce::ZAV_MIDI_IO* theLink()
{
    return Singleton<ZavMidi>::GetInstancePtr()->getMidiIO();
}

void postConnectionState (bool connected)
{
    bool flag = connected;
    juce::ZavMessageManager::postNotification (NotifyConnectionState, &flag, 1);
}

bool isKLine (int deviceId)
{
    return deviceId == DeviceIdK1 || deviceId == DeviceIdK3 || deviceId == DeviceIdK5;
}
} // namespace

MainWindow::MainWindow()
{
    if (auto* io = theLink())
    {
        io->setAutoConnectMidiDevice (ZavDevcieNameList[0], this);
        for (int i = 1; i < ZavDevcieNameCount; ++i)
            io->addAutoConnectMidiDevcie (ZavDevcieNameList[i], ZavDevcieNameList[i]);

        io->listeners.add (this);
        io->startAutoConnect();

        io->addUSBListener (0x1FC9, 0x8260);
        io->addUSBListener (0x9527, 0xC177);
        io->addUSBListener (0x152A, 0x8888);
    }

    juce::ZavMessageManager::getInstance()->addListener (this);
    setSize (defaultWidth, defaultHeight);
}

MainWindow::~MainWindow()
{
    // Nothing may reach a deleted window: leave the bus and the link before the editor goes.
    if (auto* bus = juce::ZavMessageManager::manager.load())
        bus->remove (this);
    if (auto* io = ZAV_MIDI_IO_Manager::sharedMidiIO.get())
        io->listeners.remove (this);

    if (mainComponent != nullptr)
        removeChildComponent (mainComponent.get());
    mainComponent.reset();
}

void MainWindow::paint (juce::Graphics& g)
{
    g.fillAll (dravon::windowBackdrop);
}

void MainWindow::resized()
{
    // The editor keeps the bounds it gives itself.
}

void MainWindow::handleNotification (juce::String name, void*, int)
{
    if (name == ZavNotificationName::midiDeviceChange)
        runModelRecognition();
}

void MainWindow::handleNotification (int id, void*, int)
{
    if (id == NotifyPresetChanged)
        dravon::protocol::deferToMessageThread (nullptr, [] { postConnectionState (true); });
}

int MainWindow::recogniseDeviceId (const juce::String& inputName, const juce::String& outputName)
{
    for (auto& row : getModelTable())
    {
        const auto& portName = ZavDevcieNameList[row.portNameIndex];
        if (inputName.contains (portName) && outputName.contains (portName))
            return row.deviceId;
    }
    return -1;
}

void MainWindow::runModelRecognition()
{
    auto* io = theLink();
    if (io == nullptr)
        return;

    if (! (io->isInputOpen() && io->isOutputOpen()))
    {
        enterNotConnectedState();
        return;
    }

    // Names as the system lists them for the open ports' identifiers (empty when missing).
    const auto inputName = dravon::MidiPorts::findInputName (io->getInputInfo().identifier);
    const auto outputName = dravon::MidiPorts::findOutputName (io->getOutputInfo().identifier);

    if (auto* row = findModelRow (recogniseDeviceId (inputName, outputName)))
        switchToModel (*row, inputName);
}

void MainWindow::enterNotConnectedState()
{
    postConnectionState (false);

    auto* common = Singleton<CommonCode>::GetInstancePtr();
    common->closeTopPanel(); // the progress panel or the MIDI controller list

    // What is still queued was meant for the amplifier that went away. Sent to the next one, it
    // would finish there what that amp never began (the rest of an IR upload or of a preset
    // import, a reset of all its presets), and a request it never answers would hold up its
    // connection read for good.
    if (auto* io = theLink())
        io->removeAllMsgInList();

    Singleton<ZavMidi>::GetInstancePtr()->removeAllListeners();
    Singleton<ModelerConfig>::GetInstancePtr()->setDeviceID (DeviceIdNone);

    if (auto* window = common->getStandaloneFilterWindow())
        window->setScale (dravon::WindowScale::defaultIndex);
}

void MainWindow::switchToModel (const ModelRow& row, const juce::String& inputName)
{
    // Only the connected model's protocol object receives unsolicited MIDI.
    Singleton<ZavMidi>::GetInstancePtr()->removeAllListeners();

    ModelerConfig* catalogue = nullptr;
    {
        // Reply matchers of requests still queued must not write a store while it is replaced.
        const juce::ScopedLock sl (dravon::protocol::storeSwitchLock());
        row.deleteStore();
        Singleton<ModelerConfig>::DeleteInstance();
        catalogue = Singleton<ModelerConfig>::GetInstancePtr();
        catalogue->setDeviceID (row.deviceId);
        row.createStore();
    }
    catalogue->init();

    if (row.connectProtocol != nullptr)
        row.connectProtocol();

    juce::ZavMessageManager::postNotification (ZavNotificationName::deviceDataOK, nullptr, 0);

    if (mainComponent != nullptr)
        removeChildComponent (mainComponent.get());
    mainComponent.reset();
    // The old model's pictures go with its editor rather than a few seconds later, when the new
    // editor's would already sit beside them.
    TunerPicture::releaseAll();
    juce::ImageCache::releaseUnusedImages();

    mainComponent = row.createEditor();
    addAndMakeVisible (mainComponent.get());
    // Pictures the editor only scaled on building (its background) go now as well.
    juce::ImageCache::releaseUnusedImages();

    resizeMainWindow();

    juce::String portName (inputName);
    juce::ZavMessageManager::postNotification (NotifyMainComponentCreated, &portName, (int) sizeof (void*));
}

void MainWindow::resizeMainWindow()
{
    if (! isKLine (Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID()) || mainComponent == nullptr)
        return;

    auto* window = Singleton<CommonCode>::GetInstancePtr()->getStandaloneFilterWindow();
    if (window == nullptr)
        return;

    const double factor = (double) window->getScaleFactor();
    const int offset = dravon::WindowScale::heightOffset (window->getScaleIndex());

    window->setBounds (window->getX(), window->getY(),
                       (int) (mainComponent->getWidth() * factor),
                       (int) (mainComponent->getHeight() * factor + offset));
}
