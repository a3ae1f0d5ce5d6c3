/*
 * Writes each event to a local file as one JSON line and, when an upload address is set, also
 * queues the same text for sending in batches. The file is the lasting record; the queue lives in
 * memory and is emptied only by a successful upload. Numbering starts at 1 for each object.
 */
#include "engine/services/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace engine::services {

// A batch size below 1 counts as 1, which uploads on every Append.
EventLog::EventLog(std::filesystem::path file, std::string uploadUrl, int batchSize,
                   double timeoutSeconds)
    : file_(std::move(file)),
      uploadUrl_(std::move(uploadUrl)),
      batchSize_(static_cast<std::size_t>(batchSize < 1 ? 1 : batchSize)),
      timeoutSeconds_(timeoutSeconds) {}

EventLog::~EventLog() {
    // Sends the last, partly filled batch; the request is made inside the destructor.
    Flush();
}

void EventLog::Append(const std::string& service, const std::string& name,
                      const EventParameters& parameters) {
    nlohmann::ordered_json line;
    line["seq"] = ++sequence_;
    line["service"] = service;
    line["event"] = name;
    // Made an object up front so that an event without parameters is written with {} and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& plain) { params[parameter.first] = plain; }, parameter.second);
    }
    line["params"] = std::move(params);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    MakeDirectories(file_.parent_path());
    // An append-only log: each line is written whole and flushed, never rewritten.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out && !warnedWrite_) {
        warnedWrite_ = true;
        Log::Warning("Analytics: cannot write " + file_.string());
    }
    if (!uploadUrl_.empty()) {
        pending_.push_back(std::move(text));
        // At or above, not equal: after a failed upload the queue stays full, so with a batch size
        // of 3 the fourth event tries again with all four.
        if (pending_.size() >= batchSize_) {
            Flush();
        }
    }
}

void EventLog::Flush() {
    if (uploadUrl_.empty() || pending_.empty()) {
        return;
    }
    std::string body = "[";
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        body += (i == 0 ? "" : ",") + pending_[i];
    }
    body += "]";
    const net::HttpResponse response = net::Post(uploadUrl_, body, timeoutSeconds_);
    if (response.ok) {
        pending_.clear();
    } else {
        Log::Warning("Analytics: upload failed (" + response.error + "); kept for the next one");
    }
}

}  // namespace engine::services
