/*
 * Plain counters kept with the profile and compared member by member.
 */
#pragma once
// Interstitial and bundle-offer counters.
class AdInterInfo {
public:
    int adInterCount = 0;
    // Set back to zero by UserInfo::LoadData, whatever the save holds.
    int adInterPerSession = 0;
    int showBundleCount = 0;
    int lastShowBundlePopup = 0;

    bool operator==(const AdInterInfo&) const = default;
};
