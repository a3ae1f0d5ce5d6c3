#pragma once
// What every sheet row but the constants offers: its display name, description, icon and its
// integer id. Every lookup by number goes through id().
#include <string>

#include "game/Data/Model/AssetPath.h"

namespace Data::Model {

class IBaseItem {
public:
    virtual ~IBaseItem() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual const std::string& Desc() const = 0;
    virtual void SetDesc(std::string desc) = 0;
    virtual const AssetPath& Icon() const = 0;
    virtual void SetIcon(AssetPath icon) = 0;
    virtual int id() const = 0;
};

}  // namespace Data::Model
