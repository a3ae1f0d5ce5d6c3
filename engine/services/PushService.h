#pragma once
// The push-notification service: initialised once with the application id. IPushService is what
// a phone build replaces; LocalPush registers (a device token made from the id, kept in the
// preference store) and logs, since no push server reaches this machine.
#include <string>

namespace engine::services {

class IPushService {
public:
    virtual ~IPushService() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsRegistered() const = 0;
};

class LocalPush final : public IPushService {
public:
    void Initialize(const std::string& appId) override;
    bool IsRegistered() const override { return !token_.empty(); }
    const std::string& token() const { return token_; }

private:
    std::string token_;
};

}  // namespace engine::services
