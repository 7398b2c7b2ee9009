#pragma once

namespace scoop::sdk {

class Kernel;

// Builds the kernel object with its services, configured by content/sdk.json and the settings, and its screens.
// Call it from the first scene, before the objects that wait for the kernel. The object outlives scene loads, so a
// second call gives the one that exists.
Kernel& CreateKernelObject();

}  // namespace scoop::sdk
