/*
 * Both posts reach the single listener, which tells the channels apart by the pointer: null
 * without a payload, non-null even for an empty one. Without a listener a post is dropped.
 */
#include "game/Scripts/Manager/MessageBusLink.h"

namespace MessageBusLink {
namespace {

Listener& listener() {
    static Listener current;
    return current;
}

}  // namespace

void Post(std::string_view subject) {
    if (listener()) {
        listener()(subject, nullptr);
    }
}

void Post(std::string_view subject, const Payload& payload) {
    if (listener()) {
        listener()(subject, &payload);
    }
}

void SetListener(Listener newListener) {
    listener() = std::move(newListener);
}

}  // namespace MessageBusLink
