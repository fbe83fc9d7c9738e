/*
 * Defines the Provider slot, which starts empty until something assigns it.
 */
#include "sdk/core/AdMgrLink.h"

std::function<AdMgrLink*()> AdMgrLink::Provider;
