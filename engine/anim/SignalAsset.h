#pragma once
// A named signal that timeline markers emit and signal receivers react to. Compared by
// identity: two assets of the same name are two signals.
#include <string>
#include <utility>

namespace engine {

class SignalAsset {
public:
    explicit SignalAsset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
