#pragma once
// How a priced product is paid for. A phone build puts the platform's store behind
// IPurchaseService; this machine has no store, so LocalPurchaseService asks the player to
// confirm in the game's own dialog. Only PurchaseResult::Success may grant anything.
#include <functional>
#include <memory>
#include <string>

enum class PurchaseResult { Success, Cancelled, Failed };

const char* PurchaseResultName(PurchaseResult result);

struct PurchaseRequest {
    int productId = 0;
    std::string name;
    int price = 0;  // whole currency units
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    // done is called exactly once with the outcome.
    virtual void Purchase(const PurchaseRequest& request,
                          std::function<void(PurchaseResult)> done) = 0;
};

// The local store: a yes/no question to the player. No way to ask (no dialog) or a request that
// cannot be paid (a negative price) is a failure, never a success.
class LocalPurchaseService final : public IPurchaseService {
public:
    // Shows question and later calls answer(true) to pay or answer(false) to cancel; returns
    // false, never calling answer, when it cannot show the question.
    using ConfirmAsker =
        std::function<bool(const std::string& question, std::function<void(bool)> answer)>;

    explicit LocalPurchaseService(ConfirmAsker asker) : asker_(std::move(asker)) {}

    void Purchase(const PurchaseRequest& request,
                  std::function<void(PurchaseResult)> done) override;

private:
    ConfirmAsker asker_;
};

namespace Purchases {

// The store in use: the one installed (the menus install a local store asking through the
// confirm popup), else a store that fails every purchase.
IPurchaseService& Service();
void Install(std::unique_ptr<IPurchaseService> service);
// Back to the local store (tests).
void Reset();

}  // namespace Purchases
