#pragma once
// Where the local analytics, game-analytics and attribution services put what they are sent:
// one JSON line per event, appended to a file in the data folder and flushed at once, so that a
// crash loses nothing already sent. When an address is set, the lines are also POSTed as a JSON
// array in batches; a failed upload keeps its batch for the next one. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::services {

// An event parameter's value: text, integer or floating point (the analytics service's types).
using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

class EventLog {
public:
    EventLog(std::filesystem::path file, std::string uploadUrl, int batchSize,
             double timeoutSeconds);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // {"seq": n, "service": service, "event": name, "params": {...}} as one line.
    void Append(const std::string& service, const std::string& name,
                const EventParameters& parameters);
    // Uploads what is waiting (at exit, or when a test wants it).
    void Flush();

    const std::filesystem::path& file() const { return file_; }
    std::size_t pendingUploads() const { return pending_.size(); }

private:
    std::filesystem::path file_;
    std::string uploadUrl_;
    std::size_t batchSize_;
    double timeoutSeconds_;
    std::int64_t sequence_ = 0;
    std::vector<std::string> pending_;
    bool warnedWrite_ = false;
};

}  // namespace engine::services
