#pragma once
// Loopback ports for tests of network code.

namespace testing_support {

// A port on 127.0.0.1 that nobody listens on: bound, then released.
int ClosedLoopbackPort();

}  // namespace testing_support
