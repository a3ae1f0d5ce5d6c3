#pragma once
// The unit of every grant: race rewards, daily rewards, shop products, reward popups. ItemId is
// the id of any registered row, or the remove-ads pseudo id 99; Quantity counts for cash only.
namespace Data::Model {

class RewardItem {
public:
    RewardItem() = default;

    int ItemId = 0;
    int Quantity = 0;
};

}  // namespace Data::Model
