/*
 * Performs blocking HTTP requests through libcurl. Get and Post only fill in a request; Send does
 * the work on a handle of its own, so calls share nothing here but the one-time library start.
 * During the transfer libcurl calls back into CollectBody and ReadHeader, which write straight
 * into the response being built. Failures are reported through the response's error text, not by
 * exceptions of this code's own.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine::net {
namespace {

void GlobalInitOnce() {
    // curl_global_init is not thread-safe; the first request of the run makes it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// May run many times per transfer, so it appends. Returning a count other than the one received
// would make libcurl abort.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Receives one header line per call, without a terminating NUL, hence the copy before strtol.
// Header names ignore case. "Retry-After: 120" stores 120; the date form of the header has no
// leading number and stores 0.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    const std::string_view line(data, size * count);
    constexpr std::string_view name = "retry-after:";
    if (line.size() > name.size()) {
        bool matches = true;
        for (size_t i = 0; i < name.size(); ++i) {
            matches = matches && std::tolower(static_cast<unsigned char>(line[i])) == name[i];
        }
        if (matches) {
            *static_cast<long*>(user) =
                std::strtol(std::string(line.substr(name.size())).c_str(), nullptr, 10);
        }
    }
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpResponse Send(const HttpRequest& request) {
    GlobalInitOnce();
    HttpResponse response;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "curl could not start";
        return response;
    }
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Keeps libcurl from using signals for timeouts, which is unsafe in a multi-threaded process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // Only the web's own schemes: an address setting must not read local files.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With zero or less, libcurl's default stays: no limit on the whole transfer.
    if (request.timeoutSeconds > 0.0) {
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(request.timeoutSeconds * 1000.0));
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &response.retryAfterSeconds);
    // Declared outside the branch because libcurl does not copy the list; it must live until the
    // transfer ends.
    std::unique_ptr<curl_slist, ListDeleter> headers;
    if (request.method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // The body is not copied either, so request must stay unchanged during the transfer. The
        // explicit size lets it contain NUL bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        const std::string type = "Content-Type: " + request.contentType;
        headers.reset(curl_slist_append(nullptr, type.c_str()));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    }
    const CURLcode code = curl_easy_perform(handle);
    // No usable reply arrived; body may still hold the part received before the failure.
    if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
        return response;
    }
    // After redirects this is the status of the last response. A status such as 404 sets error but
    // keeps the body.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.ok = response.status >= 200 && response.status < 300;
    if (!response.ok) {
        response.error = "HTTP " + std::to_string(response.status);
    }
    return response;
}

HttpResponse Get(const std::string& url, double timeoutSeconds) {
    return Send({.url = url, .timeoutSeconds = timeoutSeconds});
}

HttpResponse Post(const std::string& url, const std::string& body, double timeoutSeconds) {
    return Send({.url = url, .method = "POST", .body = body, .timeoutSeconds = timeoutSeconds});
}

}  // namespace engine::net
