#pragma once
// Where the data layer posts on the game's message bus. The bus itself belongs to the game
// framework; until it is linked here, posts go to the one listener set (the tests read them).
// Payload values are ints (bools and enumerations as their value).
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MessageBusLink {

using Payload = std::vector<std::pair<std::string, int>>;
using Listener = std::function<void(std::string_view subject, const Payload* payload)>;

// A subject on the no-payload channel.
void Post(std::string_view subject);
// A subject on the payload channel.
void Post(std::string_view subject, const Payload& payload);

void SetListener(Listener listener);

}  // namespace MessageBusLink
