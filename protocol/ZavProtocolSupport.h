#pragma once

#include <zav_link/zav_link.h>

#include <functional>
#include <memory>

class LocalCacheStore;

// Small services the protocol classes share: the lock that keeps reply matchers off a store
// being replaced, the hand-over of work to the message thread, and the report of refused files.
namespace dravon::protocol
{
// Held by MainWindow while it deletes and recreates a model's store, and by every protocol step
// that touches a store (before the store's own lock). Lock order: the link's queue lock, then this
// lock, then a store's lock. Never queue a request while holding it outside a reply matcher.
juce::CriticalSection& storeSwitchLock();

// Runs `step` on the message thread one millisecond from now (a one-shot timer), unless `alive`
// has been cleared by then: protocol objects clear it when they are destroyed.
void deferToMessageThread (std::shared_ptr<std::atomic<bool>> alive, std::function<void()> step, int delayMs = 1);

// Steps handed over by deferToMessageThread that have not run (or been skipped) yet.
int pendingDeferredSteps() noexcept;

// Shows a refused file to the user. A title that repeats a file dialog's title keeps its words in
// every language, as the dialog does. Tests replace the handler to capture the text; without a
// display the text goes to standard error.
using RefusalHandler = std::function<void (const juce::String& title, const juce::String& message)>;
void setRefusalHandler (RefusalHandler handler);
void reportRefusal (const juce::String& title, const juce::String& message);

// A reply's bytes and length, as the reply matchers index them.
inline const juce::uint8* bytesOf (const juce::MidiMessage& m) noexcept { return m.getRawData(); }
inline int sizeOf (const juce::MidiMessage& m) noexcept { return m.getRawDataSize(); }
} // namespace dravon::protocol
