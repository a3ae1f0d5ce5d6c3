/*
 * A purchase runs from the request through a yes/no question to one result, passed to the caller's
 * callback. Refusals are reported before Purchase returns, while the player's answer may come much
 * later. The installed service is held in one owning pointer and replaced by an always-failing
 * store when none is set.
 */
#include "game/Scripts/Manager/Purchases.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"

const char* PurchaseResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Success:
            return "success";
        case PurchaseResult::Cancelled:
            return "cancelled";
        case PurchaseResult::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumeration, which then reads as a failure.
    return "failed";
}

void LocalPurchaseService::Purchase(const PurchaseRequest& request,
                                    std::function<void(PurchaseResult)> done) {
    // Owns the callback and a copy of the id, since the answer may arrive after the request is
    // gone.
    const auto finish = [done = std::move(done), id = request.productId](PurchaseResult result) {
        engine::Log::Info("Purchase " + std::to_string(id) + ": " + PurchaseResultName(result));
        if (done) {
            done(result);
        }
    };
    if (request.price < 0) {
        engine::Log::Warning("Purchase " + std::to_string(request.productId) +
                             ": negative price refused");
        finish(PurchaseResult::Failed);
        return;
    }
    if (!asker_) {
        finish(PurchaseResult::Failed);
        return;
    }
    // The dialog may answer more than once (two taps); only the first answer counts.
    auto answered = std::make_shared<bool>(false);
    const bool asked =
        asker_("Buy " + request.name + " for $" + std::to_string(request.price) + "?",
               [finish, answered](bool pay) {
                   // The flag is raised before finish runs, so a callback that triggers another
                   // answer cannot report twice.
                   if (*answered) {
                       return;
                   }
                   *answered = true;
                   finish(pay ? PurchaseResult::Success : PurchaseResult::Cancelled);
               });
    // An asker that answered and still returned false has been reported already. Otherwise raising
    // the flag here also shuts out a late answer after the failure.
    if (!asked && !*answered) {
        *answered = true;
        finish(PurchaseResult::Failed);
    }
}

namespace Purchases {
namespace {

std::unique_ptr<IPurchaseService>& Current() {
    static std::unique_ptr<IPurchaseService> service;
    return service;
}

}  // namespace

IPurchaseService& Service() {
    std::unique_ptr<IPurchaseService>& service = Current();
    if (!service) {
        // Nobody to ask: every purchase fails rather than granting anything unpaid.
        service = std::make_unique<LocalPurchaseService>(nullptr);
    }
    // The reference lasts until the next Install or Reset, which destroy the service; fetch it
    // anew for each purchase.
    return *service;
}

void Install(std::unique_ptr<IPurchaseService> service) {
    Current() = std::move(service);
}

void Reset() {
    Current().reset();
}

}  // namespace Purchases
