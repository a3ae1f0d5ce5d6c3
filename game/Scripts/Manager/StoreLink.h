#pragma once
// The game's page in the app store, which the rating popup opens. It is a setting: the services'
// storePageUrl ("services.json" or BIKERACE_STORE_URL), replaced by the remote value "store_url"
// once a fetch has brought one. Only http and https addresses without spaces or control
// characters are opened.
#include <functional>
#include <string>
#include <string_view>

namespace StoreLink {

inline constexpr const char* kRemoteKey = "store_url";

// The remote value when set, else the setting; empty when neither names a usable address.
std::string Url();
// Stores the remote value (the remote configuration's fetch).
void SetRemoteUrl(std::string_view url);
bool IsUsableUrl(std::string_view url);
// Hands the address to the opener; false, logged, when there is none to open or it failed.
bool Open();
// What opens an address (the system's handler by default; tests put a recorder here). Empty
// restores the default.
void SetOpener(std::function<bool(const std::string&)> opener);

}  // namespace StoreLink
