/*
 * Looks up this game's settings: a missing text becomes "", a missing unit id none.
 */
#include "sdk/core/SDKConfigImp.h"

#include "sdk/core/SdkSettings.h"

std::string SDKConfigImp::GameSetting(const char* key) { return SdkSettings::Text("SDKConfigImp", key).value_or(""); }

SDKConfig::UnitId SDKConfigImp::GameUnitId(const char* key) { return SdkSettings::Text("SDKConfigImp", key); }
