/*
 * Awake only forwards to the SDK, whose own flag makes repeated calls do nothing.
 */
#include "platform/services/GameAnalyticsStarter.h"

#include "platform/services/GameAnalyticsSdk.h"

void GameAnalyticsStarter::Awake() { GameAnalyticsSdk::Initialize(); }
