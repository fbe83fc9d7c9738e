#pragma once
// Deployment settings of the consent step, from the packaged "Settings/Consent.json":
// where the advertising network's vendor configuration is read for the location check,
// and how long that read may take.
#include <string>

class ConsentSettings {
public:
    // The scheme and host (and port) of the vendor-configuration endpoint, for example
    // "https://adservice.example.com". A value set here replaces the packaged one until it
    // is set to "" again (tests, local servers); RUSHLANE_SERVICES replaces the packaged one.
    static std::string VendorConfigHost();
    static void VendorConfigHost(const std::string& value);
    static int VendorConfigTimeoutSeconds();
};
