#include "sdk/core/SDKConfig.h"

#include "sdk/core/SDKConfigImp.h"
#include "sdk/core/SdkSettings.h"

namespace {
std::shared_ptr<SDKConfig>& Slot() {
    static std::shared_ptr<SDKConfig> instance;
    return instance;
}
}  // namespace

std::shared_ptr<SDKConfig> SDKConfig::Instance() {
    if (!Slot()) Slot() = std::make_shared<SDKConfigImp>();
    return Slot();
}

void SDKConfig::Reset() { Slot() = std::make_shared<SDKConfigImp>(); }

// The advertising network's published test ids, the base package ids and the links are
// deployment settings.
std::string SDKConfig::Setting(const char* key) { return SdkSettings::Text("SDKConfig", key).value_or(""); }
