// The local store: only a confirmed payment succeeds; no dialog, a bad price or a second answer
// never turns into a success.
#include "game/Scripts/Manager/Purchases.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Results are collected in a list, so a purchase that reports twice, or not at all, differs from
// one that reports once.
struct Outcome {
    std::vector<PurchaseResult> results;
    int asked = 0;
};

// The callback keeps a reference to the outcome, so the outcome has to live for as long as the
// store may still answer.
void Buy(LocalPurchaseService& store, int price, Outcome& outcome) {
    PurchaseRequest request;
    request.productId = 8001;
    request.name = "Cash Pouch";
    request.price = price;
    store.Purchase(request,
                   [&outcome](PurchaseResult result) { outcome.results.push_back(result); });
}

TEST(LocalPurchaseServiceTest, TheAnswerDecidesTheOutcome) {
    struct Case {
        const char* name;
        // Holds three states: confirmed, declined, and empty for a dialog that could not be
        // opened.
        std::optional<bool> answer;  // none: the dialog cannot be shown
        int price;
        PurchaseResult expected;
        int asked;
    };
    const Case cases[] = {
        {"confirmed", true, 3, PurchaseResult::Success, 1},
        {"declined", false, 3, PurchaseResult::Cancelled, 1},
        {"no dialog", std::nullopt, 3, PurchaseResult::Failed, 1},
        {"negative price", true, -1, PurchaseResult::Failed, 0},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        LocalPurchaseService store(
            [&](const std::string& question, std::function<void(bool)> answer) {
                ++outcome.asked;
                // Checks the wording too, with the product name and price taken from the request.
                // The negative price does not get this far, since the store refuses it before
                // asking, which is why that case expects 0 questions.
                EXPECT_EQ(question, "Buy Cash Pouch for $3?") << c.name;
                if (!c.answer) {
                    // Returning false means that no answer will follow, so the store itself has to
                    // report the failure.
                    return false;
                }
                answer(*c.answer);
                return true;
            });
        Buy(store, c.price, outcome);
        EXPECT_EQ(outcome.results, std::vector<PurchaseResult>{c.expected}) << c.name;
        EXPECT_EQ(outcome.asked, c.asked) << c.name;
    }
}

TEST(LocalPurchaseServiceTest, OnlyTheFirstAnswerCountsAndNoAskerFails) {
    Outcome outcome;
    std::function<void(bool)> later;
    LocalPurchaseService store([&](const std::string&, std::function<void(bool)> answer) {
        // Keeps the answer function beyond the call, like a dialog that stays open. The purchase
        // must remain undecided until it is used.
        later = std::move(answer);
        return true;
    });
    Buy(store, 3, outcome);
    EXPECT_TRUE(outcome.results.empty()) << "nothing until the player answers";
    later(false);
    // The late confirmation comes after the cancellation has been reported. It must neither add a
    // second result nor turn the first one into a success.
    later(true);
    EXPECT_EQ(outcome.results, std::vector<PurchaseResult>{PurchaseResult::Cancelled});

    Outcome none;
    // A store without a way to ask cannot get a confirmation, so it fails the purchase instead of
    // assuming one.
    LocalPurchaseService mute(nullptr);
    Buy(mute, 3, none);
    EXPECT_EQ(none.results, std::vector<PurchaseResult>{PurchaseResult::Failed});
}

TEST(PurchasesTest, WithoutAnInstalledStoreEveryPurchaseFails) {
    // Removes a store that may have been installed earlier in the same process, so that the
    // default service answers.
    Purchases::Reset();
    std::vector<PurchaseResult> results;
    Purchases::Service().Purchase({8001, "Cash Pouch", 1},
                                  [&](PurchaseResult result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Failed});
}

}  // namespace
