// A loaded table: its records in file order with a hash index by Id.
// Records are shared, so a record a caller keeps stays valid when the table
// is replaced (the withdraw table is, by the server's gears).
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Velkgame::Core {

class TableDictBase {
public:
    virtual ~TableDictBase() = default;
};

template <typename T>
class TableDict final : public TableDictBase {
public:
    using Row = std::shared_ptr<const T>;

    // The Ids must be unique (the table store checks before it builds one).
    explicit TableDict(std::vector<T> records)
    {
        _items.reserve(records.size());
        for (T& record : records) {
            _index.emplace(record.Id, _items.size());
            _items.push_back(std::make_shared<const T>(std::move(record)));
        }
    }

    Row Find(int id) const
    {
        auto found = _index.find(id);
        return found == _index.end() ? nullptr : _items[found->second];
    }
    bool Contains(int id) const { return _index.contains(id); }
    std::size_t Count() const { return _items.size(); }

    // File order, which the game's "in table order" rules rely on.
    const std::vector<Row>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<Row> _items;
    std::unordered_map<int, std::size_t> _index;
};

}  // namespace Velkgame::Core
