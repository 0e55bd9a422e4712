// The sorted index of saved names behind the client and printer lists: a
// name and its record number in the file, per entry, in ascending byte
// order. The order is case-sensitive, a name that is a prefix of another
// comes first, and equal names keep the order in which they were added.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::ui {

struct NameEntry {
    std::string name;
    int recordNumber = 0;
    bool operator==(const NameEntry&) const = default;
};

// True when a sorts before b: compared byte by byte as unsigned values.
bool NameBefore(std::string_view a, std::string_view b);

class NameIndex {
public:
    explicit NameIndex(std::size_t capacity) : capacity_(capacity) {}

    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool full() const { return entries_.size() >= capacity_; }

    // Entry n, counted from 1.
    const NameEntry& entry(std::size_t n) const { return entries_.at(n - 1); }
    const std::vector<NameEntry>& entries() const { return entries_; }

    void Clear() { entries_.clear(); }
    // Adds at the end, unsorted; false (and nothing added) when full.
    bool Add(std::string name, int recordNumber);
    // The exchange sort: for i from 1 to count, for j from count down to
    // i + 1, entries j - 1 and j swap when j - 1's name sorts after j's.
    void Sort();
    // Adds and sorts again; false when full.
    bool Insert(std::string name, int recordNumber);

    // The first and the last entry (in sorted order) whose name is exactly
    // `name`, same length and bytes; none when no entry matches.
    std::optional<std::size_t> FindFirst(std::string_view name) const;
    std::optional<std::size_t> FindLast(std::string_view name) const;

private:
    std::size_t capacity_;
    std::vector<NameEntry> entries_;
};

}  // namespace quorvane::ui
