#pragma once
// What `mergeup --version` tells: the release and the commit the binary was built from.

namespace app {

struct BuildInfo {
    const char* version;
    const char* commit;  // `git describe --always --dirty`, or "unknown" outside a checkout
};

// Generated at build time into the binary alone (cmake/BuildInfo.cmake).
BuildInfo ThisBuild();

}  // namespace app
