#pragma once
// The remote-configuration service as the game uses it: in-app defaults, a fetch of the values
// from a server, activation of the fetched values, typed reads with their source, and the last
// fetch's status. IRemoteConfigService is what a phone build replaces; LocalRemoteConfig fetches
// a JSON object (key -> value) over HTTP(S) from an address setting; its request is made in the
// call, on the calling thread, and bounded by the time-out setting. Completions are delivered on
// the main loop (the next frame), never inside the call. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

enum class FetchStatus { Success, Failure, Throttled, Pending };
enum class ValueSource { Static, Default, Remote };
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;
    bool AsBool() const;          // "true" in any case, or a non-zero number
    std::int64_t AsLong() const;  // a number converted toward zero; 0 when not a number
    double AsDouble() const;
};

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFailureReason = FetchFailureReason::None;
    // Milliseconds since 1970 UTC of the last successful fetch; 0 before it.
    std::int64_t fetchTimeMilliseconds = 0;
    // While throttled: until when, in milliseconds since 1970 UTC.
    std::int64_t throttledEndMilliseconds = 0;
};

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Fetches the values; cacheExpirationSeconds 0 always asks the server. `done` gets the result.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchStatus)> done) = 0;
    // Makes the last fetched values the active ones; `done` gets whether anything changed.
    virtual void Activate(std::function<void(bool)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual FetchInfo Info() const = 0;
};

class LocalRemoteConfig final : public IRemoteConfigService {
public:
    // An empty url fails every fetch (no server configured): the defaults stand.
    LocalRemoteConfig(std::string url, double timeoutSeconds);

    // A server's answer as key -> value text (strings as sent, numbers and booleans as JSON);
    // none, logged, when it is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ParseValues(std::string_view body);

    void SetDefaults(const std::map<std::string, std::string>& defaults) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(FetchStatus)> done) override;
    void Activate(std::function<void(bool)> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    FetchInfo Info() const override { return info_; }

private:
    std::string url_;
    double timeoutSeconds_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    std::int64_t fetchedAtMilliseconds_ = 0;
    FetchInfo info_;
};

}  // namespace engine::services
