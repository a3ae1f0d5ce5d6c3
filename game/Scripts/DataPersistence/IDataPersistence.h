#pragma once
// The hand-over contract between the persistence manager and the holders of profile state:
// after a load the manager pushes the save record in, before every save it pulls it back.
class UserData;

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;
    // Take the state from the record.
    virtual void LoadData(const UserData& data) = 0;
    // Put the state into the record.
    virtual void SaveData(UserData& data) = 0;
};
