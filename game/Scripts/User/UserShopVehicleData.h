#pragma once
// Rewarded ads watched towards unlocking one bike.
class UserShopVehicleData {
public:
    int ID = 0;
    int AdsViewedCount = 0;

    bool operator==(const UserShopVehicleData&) const = default;
};

class UserShopVehicleDataFactory {
public:
    static UserShopVehicleData Create(int id) { return UserShopVehicleData{id, 0}; }
};
