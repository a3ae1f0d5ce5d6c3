/*
 * Holds configuration values in three layers: defaults set by the program, values fetched from the
 * server, and active values that reads see first. Fetch fills only the middle layer, and Activate
 * copies it to the active one, so values do not change under the game between the two calls.
 * Everything is kept as text and converted when read.
 */
#include "engine/services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace engine::services {
namespace {

std::int64_t NowMilliseconds() {
    return Time::clock().UtcNowMilliseconds();
}

// The unsigned char parameter matters: tolower is undefined for the negative values a plain char
// can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A served value as the service's text: strings as they are, numbers and booleans as JSON.
std::string ValueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// A leading number is enough: 1 and 0.5 are true, 0 and yes are false.
bool ConfigValue::AsBool() const {
    const std::string lower = Lower(text);
    if (lower == "true") {
        return true;
    }
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    return end != text.c_str() && number != 0.0;
}

std::int64_t ConfigValue::AsLong() const {
    const double number = AsDouble();
    if (!std::isfinite(number)) {
        return 0;
    }
    // Beyond the range the conversion is undefined: the nearest end stands.
    constexpr double kLimit = 9.2233720368547748e18;  // 2^63, the first double past the range
    // The largest int64 has no exact double, so the test is against 2^63 itself, with equality
    // included.
    if (number >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // Strictly below, because -2^63 is itself a valid int64.
    if (number < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int64_t>(std::trunc(number));
}

double ConfigValue::AsDouble() const {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // When strtod reads nothing it leaves end at the start of the text; that is how text without a
    // number is told from a real 0.
    return end == text.c_str() ? 0.0 : number;
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ParseValues(
    std::string_view body) {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Remote config: the server's answer is not a JSON object");
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        // A nested object or array is kept too, as its JSON text.
        values[key] = ValueText(value);
    }
    return values;
}

LocalRemoteConfig::LocalRemoteConfig(std::string url, double timeoutSeconds)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
    // Replaces the whole set; defaults from an earlier call are not merged in.
    defaults_ = defaults;
}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds,
                              std::function<void(FetchStatus)> done) {
    // Stands unless a branch below changes it, which covers an empty address, a failed request and
    // an unusable body.
    FetchStatus status = FetchStatus::Failure;
    const std::int64_t now = NowMilliseconds();
    // Values that are still fresh win even during throttling, and no request is made. An
    // expiration of 2.5 seconds accepts values less than 2500 ms old; 0 skips this branch.
    if (hasFetched_ && cacheExpirationSeconds > 0.0 &&
        now - fetchedAtMilliseconds_ < static_cast<std::int64_t>(cacheExpirationSeconds * 1000)) {
        status = FetchStatus::Success;
    } else if (info_.throttledEndMilliseconds > now) {
        status = FetchStatus::Throttled;
    } else if (!url_.empty()) {
        const net::HttpResponse response = net::Get(url_, timeoutSeconds_);
        // The server asked for a pause. A Retry-After of 30 blocks requests for 30000 ms from now;
        // a missing or zero one still gives a second.
        if (response.status == 429) {
            status = FetchStatus::Throttled;
            info_.throttledEndMilliseconds =
                now + std::max<long>(response.retryAfterSeconds, 1) * 1000;
        } else if (response.ok) {
            if (auto values = ParseValues(response.body)) {
                // Replaced whole, so a key the server no longer sends disappears. A failed fetch
                // leaves the earlier values in place.
                fetched_ = std::move(*values);
                hasFetched_ = true;
                fetchedAtMilliseconds_ = now;
                status = FetchStatus::Success;
            }
        } else {
            Log::Warning("Remote config: fetch failed: " + response.error);
        }
    }
    if (status == FetchStatus::Success) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFailureReason = FetchFailureReason::None;
        // For a cached answer this is still the time of the real fetch, not of this call.
        info_.fetchTimeMilliseconds = fetchedAtMilliseconds_;
    } else if (status == FetchStatus::Failure) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFailureReason = FetchFailureReason::Error;
    } else if (status == FetchStatus::Throttled) {
        // The last-fetch status has no throttled state, so it is recorded as a failure and the
        // reason tells the two apart.
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFailureReason = FetchFailureReason::Throttled;
    }
    if (done) {
        MainThread::Post([done = std::move(done), status] { done(status); });
    }
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    // Compared before the copy below, after which the two maps would be equal. Without a
    // successful fetch nothing is copied and the answer is false.
    const bool changed = hasFetched_ && active_ != fetched_;
    if (hasFetched_) {
        active_ = fetched_;
    }
    if (done) {
        MainThread::Post([done = std::move(done), changed] { done(changed); });
    }
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (const auto found = active_.find(key); found != active_.end()) {
        return {found->second, ValueSource::Remote};
    }
    if (const auto found = defaults_.find(key); found != defaults_.end()) {
        return {found->second, ValueSource::Default};
    }
    // An unknown key gives empty text with the Static source, which reads as false or 0.
    return {};
}

}  // namespace engine::services
