#pragma once

#include <functional>

namespace dravon::test
{
// Runs the message loop of the calling (message) thread for the given time.
void pumpMessages (int milliseconds);

// Runs the message loop until the condition holds or the time-out passes; returns the condition.
bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 5000);
} // namespace dravon::test
