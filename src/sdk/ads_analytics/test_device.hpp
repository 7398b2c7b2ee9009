#pragma once

#include <string>

namespace scoop::sdk {

// Marks this device as a tester's, for the ad network.
struct KelvoExtenstions {
    // The digest of the system's identifier of the device, in lower case.
    static std::string GetAdmobTestDeviceID();
    // Stores it in upper case, or removes it.
    static void SetTestDeviceAdmob(bool remove);
};

}  // namespace scoop::sdk
