#pragma once
// The base of every sheet row but the constants: the row key `Id` (text holding a decimal
// integer, unique across all sheets) and the common columns. id() parses the key on every read;
// a key that is not a decimal integer throws, which the bake tool rules out for baked data.
#include <optional>
#include <string>
#include <string_view>

#include "game/Data/Model/IBaseItem.h"

namespace Data::Model {

class BaseItem : public IBaseItem {
public:
    std::string Id;

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& Desc() const override { return desc_; }
    void SetDesc(std::string desc) override { desc_ = std::move(desc); }
    const AssetPath& Icon() const override { return icon_; }
    void SetIcon(AssetPath icon) override { icon_ = std::move(icon); }
    int id() const override;

    // Runs once per row after the container is baked; rows that derive values override it.
    virtual void OnPostLoad() {}

private:
    std::string name_;
    std::string desc_;
    AssetPath icon_;
};

// The key text as a signed 32-bit decimal integer (blanks around it allowed); nullopt otherwise.
std::optional<int> ParseRowId(std::string_view key);

}  // namespace Data::Model
