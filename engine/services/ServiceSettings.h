#pragma once
// The settings of the local device services, as a player or a test sets them: read from
// "services.json" in the persistent data folder when it exists (missing members keep their
// defaults), then from the environment (BIKERACE_REMOTE_CONFIG_URL, BIKERACE_ANALYTICS_URL,
// BIKERACE_PROBE_URL, BIKERACE_ADS_FAIL). Nothing points at a network by default: no address, no
// upload.
#include <filesystem>
#include <string>

namespace engine::services {

struct ServiceSettings {
    // Remote configuration: a JSON object of key -> value served at this address.
    std::string remoteConfigUrl;
    double remoteConfigTimeoutSeconds = 5.0;
    // Analytics upload: batches of event lines POSTed here as a JSON array.
    std::string analyticsUrl;
    int analyticsBatchSize = 20;
    double analyticsTimeoutSeconds = 5.0;
    // The analytics provider's dependency check result: "available" or a failure status.
    std::string analyticsDependencyStatus = "available";
    // Ads: seconds a load takes (real time), and loads that fail on purpose.
    double adsLoadSeconds = 0.5;
    bool adsFailLoads = false;
    // Seconds before an interstitial can be closed, and length of a rewarded ad.
    double adsInterstitialCloseDelay = 3.0;
    double adsRewardedSeconds = 5.0;
    // Without anyone to press close (no window), a shown ad closes by itself after this.
    double adsAutoCloseSeconds = 4.0;
    // Revenue reported for one impression, in USD.
    double adsRevenuePerImpression = 0.001;
    // The consent dialog's answer when nobody can answer it ("", "granted", "denied").
    std::string consentAutoAnswer;
    // The connectivity probe: an address answering 204, and its time-out.
    std::string probeUrl = "http://connectivitycheck.gstatic.com/generate_204";
    double probeTimeoutSeconds = 3.0;

    // Read from folder/services.json, then the environment; bad content logs and keeps defaults.
    static ServiceSettings Load(const std::filesystem::path& folder);
};

}  // namespace engine::services
