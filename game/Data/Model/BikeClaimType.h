#pragma once
// How a bike is obtained in the garage.
namespace Data::Model {

enum class BikeClaimType : int { Free = 0, Cash = 1, ShopBundle = 2 };

}  // namespace Data::Model
