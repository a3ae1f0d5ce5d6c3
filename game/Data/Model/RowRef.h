#pragma once
// A reference from one sheet row to a row of another sheet: the key text as authored, and the
// row it names once the container is baked. It yields nothing when no row has that key (or
// before the bake). Rows are owned by the container; a reference never keeps a row alive.
#include <memory>
#include <string>
#include <utility>

namespace Data::Model {

template <class Row>
class RowRef {
public:
    RowRef() = default;
    explicit RowRef(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    std::shared_ptr<const Row> get() const { return row_.lock(); }
    explicit operator bool() const { return !row_.expired(); }

    void Resolve(const std::shared_ptr<const Row>& row) { row_ = row; }

private:
    std::string key_;
    std::weak_ptr<const Row> row_;
};

}  // namespace Data::Model
