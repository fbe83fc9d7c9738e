/*
 * Holds the process-wide Provider, which starts out empty until something assigns it.
 */
#include "sdk/core/SelfAdsLink.h"

std::function<SelfAdsLink*()> SelfAdsLink::Provider;
