/*
 * Keeps a process-wide flag so that Initialize logs once until Reset clears it; the flag has no
 * lock.
 */
#include "platform/services/GameAnalyticsSdk.h"

#include "platform/core/Debug.h"

namespace {
bool g_initialized = false;
}

void GameAnalyticsSdk::Initialize() {
    if (g_initialized) return;
    g_initialized = true;
    Debug::Log("GameAnalytics: Initialize");
}
bool GameAnalyticsSdk::IsInitialized() { return g_initialized; }
void GameAnalyticsSdk::Reset() { g_initialized = false; }
