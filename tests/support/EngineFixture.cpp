/*
 * Resets the shared engine and returns the time scale to 1 both before and after a test body, so a
 * test neither inherits nor leaves such state; the call-trace lookups match whole strings exactly.
 */
#include "tests/support/EngineFixture.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

void EngineTest::SetUp() {
    Debug::console(false);
    Debug::logEnabled(true);
    Engine::Get().Reset();
    Time::timeScale(1.0f);
}

void EngineTest::TearDown() {
    Engine::Get().Reset();
    Time::timeScale(1.0f);
}

int CallLog::Count(const std::string& s) const { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }

int CallLog::IndexOf(const std::string& s) const {
    auto it = std::find(calls.begin(), calls.end(), s);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
}
