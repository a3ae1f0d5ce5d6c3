#pragma once
// The blocking connectivity probe: an HTTP GET of the connectivity-check address (a service
// setting; it answers 204 with an empty body) on the calling thread. Never throws: a failure is
// logged and answers false. Tests replace the probe.
#include <functional>

class InternetUtils {
public:
    // The argument is not used.
    static bool IsInternetEnabled(bool levelSelection);
    static void SetProbeForTests(std::function<bool()> probe);
};
