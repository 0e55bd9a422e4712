/*
 * Keeps NameIndex's entries in a vector that callers see 1-based. Add appends while below
 * capacity, Sort reorders with NameBefore and Insert does both; the finds scan linearly for exact
 * matches.
 */
#include "ui/name_index.h"

#include <algorithm>
#include <utility>

namespace quorvane::ui {

bool NameBefore(std::string_view a, std::string_view b) {
    // The unsigned comparison puts bytes of 128 and above after every ASCII byte, and the standard
    // comparison ranks a prefix before longer names.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool NameIndex::Add(std::string name, int recordNumber) {
    if (full()) return false;
    entries_.push_back(NameEntry{std::move(name), recordNumber});
    return true;
}

void NameIndex::Sort() {
    const std::size_t count = entries_.size();
    // Swapping only when the later name is strictly smaller keeps equal names in the order they
    // were added.
    for (std::size_t i = 1; i <= count; ++i)
        for (std::size_t j = count; j >= i + 1; --j)
            if (NameBefore(entries_[j - 1].name, entries_[j - 2].name))
                std::swap(entries_[j - 2], entries_[j - 1]);
}

bool NameIndex::Insert(std::string name, int recordNumber) {
    if (!Add(std::move(name), recordNumber)) return false;
    Sort();
    return true;
}

std::optional<std::size_t> NameIndex::FindFirst(std::string_view name) const {
    for (std::size_t n = 1; n <= entries_.size(); ++n)
        if (entries_[n - 1].name == name) return n;
    return std::nullopt;
}

std::optional<std::size_t> NameIndex::FindLast(std::string_view name) const {
    for (std::size_t n = entries_.size(); n >= 1; --n)
        if (entries_[n - 1].name == name) return n;
    return std::nullopt;
}

}  // namespace quorvane::ui
