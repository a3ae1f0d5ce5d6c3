#pragma once
// The blocking connectivity probe: an HTTP GET of the connectivity-check address (the service
// setting probeUrl, by default a public address answering 204 with an empty body) on the calling
// thread. Only a 204 counts as online, so a captive portal's sign-in page does not. The request
// gives up after the setting probeTimeoutSeconds (kept within a few seconds, since the frame
// waits for it). Never throws: a failure is logged and answers false. Tests replace the probe.
#include <functional>

class InternetUtils {
public:
    // The time-out used when the setting is not a usable one, and the longest allowed.
    static constexpr double kDefaultTimeoutSeconds = 3.0;
    static constexpr double kLongestTimeoutSeconds = 10.0;

    // The argument is not used.
    static bool IsInternetEnabled(bool levelSelection);
    // The time-out a setting gives: itself within (0, kLongest], else the default.
    static double TimeoutSeconds(double setting);
    static void SetProbeForTests(std::function<bool()> probe);
};
