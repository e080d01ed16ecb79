#pragma once

#include <functional>

namespace dravon::protocol
{
// Where deferToMessageThread (ZavProtocolSupport.h) puts its steps. By default each goes to a
// one-shot timer; a harness that drives the message thread by hand (the fuzz targets) installs
// its own queue and runs the steps itself, in order, without waiting for a timer. An empty
// function restores the timers.
using DeferredStepQueue = std::function<void (std::function<void()> step, int delayMs)>;
void setDeferredStepQueue (DeferredStepQueue queue);
} // namespace dravon::protocol
