/*
 * Carries analytics events and remote values between the game and the cloud provider. A good
 * dependency check opens the gate in OnDependencyCheck: waiting events go out, then a first fetch
 * reports its state and a second one supplies the values for CopyIntoPreferences. The
 * configuration table decides which keys are copied and as what type, apart from a few fixed keys
 * handled in code. Asynchronous callbacks hold an engine::Ref and test it, since the manager may
 * be gone when the answer comes.
 */
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scripts/Manager/StoreLink.h"

namespace QuenloSDK {
namespace {

using engine::PlayerPrefs;
using engine::services::FetchStatus;
using engine::services::ValueSource;

// Formats a time since the Unix epoch as UTC text and drops the fraction of a second: 1500 becomes
// "1970-01-01 00:00:01". gmtime_r fills the local struct, so no shared buffer is involved.
std::string FormatMilliseconds(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace

// Listeners are cleared along with the flag, because static events outlive the objects that
// subscribed and would call into the next test.
void CloudServicesManager::ResetStatics() {
    IsReady = false;
    onCloudServicesReady.Clear();
    OnRemoteConfigFetched.Clear();
    ResetForTests();
}

void CloudServicesManager::EnsureTable() const {
    if (!_tableLoaded) {
        // Set before loading, so a missing table is looked for once and not on each lookup.
        // SetRemoteConfigData sets the same flag, which keeps Start from replacing a table given
        // by hand.
        _tableLoaded = true;
        _remoteConfigData = QN_RemoteConfig::Load();
    }
}

void CloudServicesManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void CloudServicesManager::Start() {
    // The flag is static and can outlast an earlier manager; clearing it makes LogEvent queue
    // until this manager's own check has passed.
    IsReady = false;
    EnsureTable();
    if (!_remoteConfigData) {
        QN_Utils::Log("Remote Config not set", engine::LogType::Warning);
    } else {
        QN_Utils::Log("Remote Config setup success");
    }
    engine::Ref<CloudServicesManager> self(this);
    SdkServices::Get().analytics->CheckAndFixDependencies([self](std::string status) {
        // On the provider's worker thread: nothing here touches the game until the main loop.
        engine::MainThread::Post([self, status = std::move(status)] {
            if (CloudServicesManager* manager = self.get()) {
                manager->OnDependencyCheck(status);
            }
        });
    });
}

void CloudServicesManager::OnDependencyCheck(const std::string& status) {
    SdkServices& services = SdkServices::Get();
    if (status != "available") {
        QN_Utils::Log("Could not resolve all " + services.analytics->ProviderName() +
                          " dependencies: " + status,
                      engine::LogType::Warning);
        return;
    }
    // Must come before the replay below, since LogEvent puts events back in the queue while this
    // is false.
    IsReady = true;
    // Readiness sends what waited, in order, with its parameters.
    std::vector<QueuedEvent> queued = std::move(_listTempEvent);
    _listTempEvent.clear();
    for (const QueuedEvent& event : queued) {
        if (event.parameters.empty()) {
            SDKManager::AddTrackingEvent(event.name);
        } else {
            SDKManager::AddTrackingEvent(event.name, event.parameters);
        }
    }
    services.remoteConfig->SetDefaults({{"draw_theme", "1"}});
    services.analytics->SetSessionTimeoutMinutes(30);
    FetchRemoteData();
    // Update counts nothing before this point, so session time starts at readiness and not at
    // launch.
    _sessionTimersRunning = true;
    _sessionSeconds = 0.0f;
    _nextSessionTimer = 0;
    onCloudServicesReady.Raise();
}

void CloudServicesManager::Update() {
    if (!_sessionTimersRunning || _nextSessionTimer >= std::size(kSessionMinutes)) {
        return;
    }
    // Scaled time: a paused game does not count toward its session length.
    _sessionSeconds += engine::Time::deltaTime();
    // A loop, not a single test, because one long frame can cross several marks. If the total
    // jumps from 100 to 310 seconds, the marks at 120 and 300 both pass, and session_2m and
    // session_5m are sent in that order. The index only moves forward, so no mark is sent twice.
    while (_nextSessionTimer < std::size(kSessionMinutes) &&
           _sessionSeconds >= kSessionMinutes[_nextSessionTimer] * 60.0f) {
        SDKManager::AddTrackingEvent(std::string("session_") + kSessionTags[_nextSessionTimer]);
        ++_nextSessionTimer;
    }
}

// Returns a copy of the first row with this name, or nullopt when there is no table or no such
// row. It gives the row from the table, not the value fetched from the server.
std::optional<RemoteConfigData> CloudServicesManager::GetRemoteConfigData(
    const std::string& key) const {
    EnsureTable();
    if (!_remoteConfigData) {
        return std::nullopt;
    }
    for (const RemoteConfigData& row : _remoteConfigData->Data()) {
        if (row.VariableName == key) {
            return row;
        }
    }
    return std::nullopt;
}

void CloudServicesManager::LogEvent(const std::string& name) {
    if (!IsReady) {
        _listTempEvent.push_back({name, {}});
        return;
    }
    SdkServices& services = SdkServices::Get();
    services.analytics->LogEvent(name, {});
    engine::Log::Info(services.analytics->ProviderName() + " LogEvent " + name);
}

void CloudServicesManager::LogEvent(const std::string& name,
                                    const engine::services::EventParameters& parameters) {
    if (!IsReady) {
        _listTempEvent.push_back({name, parameters});
        return;
    }
    // A standard exception from the provider ends here as a warning, so a rejected event does not
    // interrupt the game code that logged it.
    try {
        SdkServices::Get().analytics->LogEvent(name, parameters);
    } catch (const std::exception& error) {
        QN_Utils::Log(std::string("LogEvent failed: ") + error.what(), engine::LogType::Warning);
    }
}

void CloudServicesManager::FetchRemoteData() {
    // A new round may report failure again. Within a round the flag limits it to one report: if
    // both fetches fail, listeners hear false once; if only the first fails, they hear false and
    // then true.
    _reportedFailure = false;
    engine::Ref<CloudServicesManager> self(this);
    QN_Utils::Log("Fetching data...");
    SdkServices::Get().remoteConfig->Fetch(0.0, [self](FetchStatus status) {
        if (CloudServicesManager* manager = self.get()) {
            manager->OnFirstFetch(status != FetchStatus::Success);
        }
    });
}

void CloudServicesManager::OnFirstFetch(bool failed) {
    SdkServices& services = SdkServices::Get();
    if (failed) {
        _reportedFailure = true;
        OnRemoteConfigFetched.Raise(false);
    }
    const engine::services::FetchInfo info = services.remoteConfig->Info();
    // This switch only logs and, on success, activates; in every case the second fetch below still
    // runs. The fetch time is captured by value because info is gone by the time activation
    // answers.
    switch (info.lastFetchStatus) {
        case engine::services::LastFetchStatus::Success:
            services.remoteConfig->Activate([fetchTime = info.fetchTimeMilliseconds](bool) {
                QN_Utils::Log("Remote data loaded and ready (last fetch time " +
                              FormatMilliseconds(fetchTime) + ").");
            });
            break;
        case engine::services::LastFetchStatus::Pending:
            QN_Utils::Log("Latest Fetch call still pending.");
            break;
        default:
            if (info.lastFailureReason == engine::services::FetchFailureReason::Throttled) {
                QN_Utils::Log("Fetch throttled until " +
                              FormatMilliseconds(info.throttledEndMilliseconds));
            } else {
                QN_Utils::Log("Fetch failed for unknown reason");
            }
            break;
    }
    QN_Utils::Log("==========> Get Remote Config");
    engine::Ref<CloudServicesManager> self(this);
    services.remoteConfig->Fetch(0.0, [self](FetchStatus status) {
        if (CloudServicesManager* manager = self.get()) {
            // Values are copied only after activation has answered, so that GetValue reads the
            // newly fetched set. The copy is judged by the fetch status; the activation's own
            // result is ignored.
            SdkServices::Get().remoteConfig->Activate([self, status](bool) {
                if (CloudServicesManager* again = self.get()) {
                    again->CopyIntoPreferences(status == FetchStatus::Success);
                }
            });
        }
    });
}

void CloudServicesManager::CopyIntoPreferences(bool fetched) {
    if (!_remoteConfigData) {
        QN_Utils::Log("Remote Config not set", engine::LogType::Warning);
        return;
    }
    if (!fetched) {
        // The cache holds the last good values: a failed fetch must not overwrite them with
        // the service's empty answers, nor say it succeeded.
        QN_Utils::Log("Remote Config fetch failed: the cached values are kept",
                      engine::LogType::Warning);
        if (!_reportedFailure) {
            _reportedFailure = true;
            OnRemoteConfigFetched.Raise(false);
        }
        return;
    }
    const auto& remote = *SdkServices::Get().remoteConfig;
    // Only keys with a table row are copied here, so a new remote key needs a row or a fixed entry
    // below. The row's type picks the preference setter, and readers must use the matching getter.
    // A BOOLEAN true is stored as the integer 1, and a NUMBER has to fit an int.
    for (const RemoteConfigData& row : _remoteConfigData->Data()) {
        const engine::services::ConfigValue value = remote.GetValue(row.VariableName);
        if (value.source != ValueSource::Remote) {
            // The server did not send it: the cached (or default) value stays.
            continue;
        }
        const std::string& key = row.VariableName;
        switch (row.Type) {
            case RemoteConfigData::DATA_TYPE::BOOLEAN:
                PlayerPrefs::SetInt(key, value.AsBool() ? 1 : 0);
                QN_Utils::Log("Remote Config fetch success! variable: " + key + ", value: " +
                              (QN_Data::GetBoolData(key) ? "True" : "False") + ", type Boolean");
                break;
            case RemoteConfigData::DATA_TYPE::NUMBER:
                PlayerPrefs::SetInt(key, static_cast<int>(value.AsLong()));
                QN_Utils::Log("Remote Config fetch success! variable: " + key + ", value: " +
                              std::to_string(QN_Data::GetIntData(key)) + ", type Number");
                break;
            case RemoteConfigData::DATA_TYPE::FLOAT:
                // Stored as a float so that it reads back as one.
                PlayerPrefs::SetFloat(key, static_cast<float>(value.AsDouble()));
                QN_Utils::Log("Remote Config fetch success! variable: " + key +
                              ", value: " + value.text + ", type Float");
                break;
            case RemoteConfigData::DATA_TYPE::STRING:
                PlayerPrefs::SetString(key, value.text);
                QN_Utils::Log("Remote Config fetch success! variable: " + key +
                              ", value: " + value.text + ", type String");
                break;
        }
    }
    QN_Utils::Log("Get remote config success");
    // Raised after the table rows are stored, because a listener may act on them at once: CheckQC
    // goes on to read "hien_qc".
    OnRemoteConfigFetched.Raise(true);
    // Handles keys that have their own setter and need no table row. As with the rows, a value not
    // sent by the server is skipped. The log line calls readBack after apply, so it shows what the
    // game will read and not the raw remote text.
    const auto fixed = [&](const char* key, auto apply, auto readBack) {
        const engine::services::ConfigValue value = remote.GetValue(key);
        if (value.source == ValueSource::Remote) {
            apply(value);
            QN_Utils::Log(std::string("Get ") + key + " success: " + readBack());
        }
    };
    const auto yesNo = [](bool value) { return std::string(value ? "True" : "False"); };
    fixed(
        "bike_unlock_sequence", [](const auto& v) { QN_Data::SetBikeUnlockSequence(v.AsBool()); },
        [&] { return yesNo(QN_Data::BikeUnlockSequence()); });
    fixed(
        "ads_unlock_costume", [](const auto& v) { QN_Data::SetAdsUnlockCostume(v.AsBool()); },
        [&] { return yesNo(QN_Data::AdsUnlockCostume()); });
    fixed(
        "bot_speed_multiple",
        [](const auto& v) { QN_Data::SetBotSpeedMultiple(static_cast<int>(v.AsLong())); },
        [] { return std::to_string(QN_Data::BotSpeedMultiple()); });
    fixed(
        "level_require_internet", [](const auto& v) { QN_Data::SetLevelRequireInternet(v.text); },
        [] { return QN_Data::LevelRequireInternet(); });
    fixed(
        "ads_survey_enable", [](const auto& v) { QN_Data::SetAdsSurveyEnable(v.AsBool()); },
        [&] { return yesNo(QN_Data::AdsSurveyEnable()); });
    fixed(
        "rating_popup", [](const auto& v) { QN_Data::SetIsRating(v.AsBool()); },
        [&] { return yesNo(QN_Data::IsRating()); });
    fixed(
        StoreLink::kRemoteKey, [](const auto& v) { StoreLink::SetRemoteUrl(v.text); },
        [] { return StoreLink::Url(); });
    // One save at the end covers both the table rows and the fixed keys.
    PlayerPrefs::Save();
}

}  // namespace QuenloSDK
