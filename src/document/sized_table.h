// A table of a fixed number of subscripts, each with its own size, that holds only the cells
// written; reads outside give the empty value, writes outside are refused.
#pragma once

#include "core/namespaces.h"

#include <QHash>
#include <array>
#include <initializer_list>

namespace qurel::document {

template <typename T, int N> class SizedTable {
public:
    // extents: the size of each subscript (highest index + 1).
    explicit SizedTable(const std::array<int, N>& extents) : extents_(extents) {}

    const std::array<int, N>& extents() const { return extents_; }

    bool contains(const std::array<int, N>& at) const {
        for (int i = 0; i < N; ++i)
            if (at[i] < 0 || at[i] >= extents_[i]) return false;
        return true;
    }

    // The cell, or T() outside the table or when never written.
    T at(const std::array<int, N>& at) const {
        return contains(at) ? cells_.value(linear(at), T()) : T();
    }

    // Writes the cell; false (and nothing written) outside the table.
    bool set(const std::array<int, N>& at, const T& value) {
        if (!contains(at)) return false;
        cells_.insert(linear(at), value);
        return true;
    }

    // Empties every cell whose first subscript is `first`.
    void clear_first(int first) {
        for (auto it = cells_.begin(); it != cells_.end();)
            it = leading(it.key()) == first ? cells_.erase(it) : std::next(it);
    }

    void clear() { cells_.clear(); }
    int written() const { return int(cells_.size()); }

private:
    quint64 linear(const std::array<int, N>& at) const {
        quint64 index = 0;
        for (int i = 0; i < N; ++i)
            index = index * quint64(extents_[i]) + quint64(at[i]);
        return index;
    }
    int leading(quint64 index) const {
        for (int i = N - 1; i > 0; --i)
            index /= quint64(extents_[i]);
        return int(index);
    }

    std::array<int, N> extents_;
    QHash<quint64, T> cells_;
};

} // namespace qurel::document
