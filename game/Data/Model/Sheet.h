#pragma once
// One sheet of the container: rows in authored order, each found by its key text. The sheet
// owns its rows; everyone else holds them as shared read-only rows.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Data::Model {

template <class Row>
class Sheet {
public:
    using RowPtr = std::shared_ptr<const Row>;

    // Keeps the first row of a key; later ones with the same key are only listed.
    void Add(std::shared_ptr<Row> row) {
        byKey_.emplace(row->Id, row);
        rows_.push_back(std::move(row));
    }

    const std::vector<std::shared_ptr<Row>>& mutableRows() { return rows_; }
    std::vector<RowPtr> rows() const { return {rows_.begin(), rows_.end()}; }
    std::size_t size() const { return rows_.size(); }

    RowPtr Find(std::string_view key) const {
        const auto found = byKey_.find(std::string(key));
        return found == byKey_.end() ? nullptr : found->second;
    }

private:
    std::vector<std::shared_ptr<Row>> rows_;
    std::unordered_map<std::string, std::shared_ptr<Row>> byKey_;
};

}  // namespace Data::Model
