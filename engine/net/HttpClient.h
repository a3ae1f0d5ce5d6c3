#pragma once
// A blocking HTTP(S) client over libcurl, for the connectivity probe, the remote configuration
// and the analytics upload. One call is one request on the calling thread; it returns when the
// server answers, the transfer fails or the time-out passes. Never throws; curl types stay in
// the .cpp.
#include <string>

namespace engine::net {

struct HttpRequest {
    std::string url;
    std::string method = "GET";  // "GET" or "POST"
    std::string body;            // sent with POST
    std::string contentType = "application/json";
    // Whole transfer, connection included; 0 leaves curl's own (no limit).
    double timeoutSeconds = 10.0;
};

struct HttpResponse {
    // The transfer finished and the status is 2xx.
    bool ok = false;
    // 0 when no answer arrived.
    long status = 0;
    std::string body;
    // Why it failed (curl's text, or "HTTP <status>"); empty when ok.
    std::string error;
    // A Retry-After header in seconds, when the server sent one.
    long retryAfterSeconds = 0;
};

HttpResponse Send(const HttpRequest& request);
HttpResponse Get(const std::string& url, double timeoutSeconds);
HttpResponse Post(const std::string& url, const std::string& body, double timeoutSeconds);

}  // namespace engine::net
