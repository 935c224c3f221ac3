#pragma once
// A tap debounce on real (pause-independent) time.
namespace Quarn {

class QuickUtils {
public:
    // True at most once a second.
    static bool IsValid();

private:
    static inline double s_lastValid = -1.0e9;
};

}  // namespace Quarn
