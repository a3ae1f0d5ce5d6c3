#pragma once
// Whether a shop product can be granted again (a cash pack) or is owned once (a bundle).
namespace Data::Model {

enum class ProductType : int { Consumable = 0, NonConsumable = 1 };

}  // namespace Data::Model
