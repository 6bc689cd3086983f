/*
 * Wraps a vector so that indexing through operator[] goes through one bounds check, while
 * iteration and items() reach the vector directly and skip it.
 */
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"

namespace platform {

/// A configured list with checked access: reading past the end raises IndexError, which fails
/// only the hook that did it, as a missing reference does.
template <class T>
class List {
public:
    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    explicit List(std::vector<T> items) : items_(std::move(items)) {}

    // The deduced return type keeps references for ordinary elements and still lets a List<bool>
    // hand back the vector's by-value proxy.
    decltype(auto) operator[](std::ptrdiff_t i) { return items_[checked(i)]; }
    decltype(auto) operator[](std::ptrdiff_t i) const { return items_[checked(i)]; }
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    void push_back(T v) { items_.push_back(std::move(v)); }
    void clear() { items_.clear(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }
    std::vector<T>& items() { return items_; }
    bool operator==(const List&) const = default;

private:
    // The index is signed so that -1 is caught as itself instead of wrapping to a huge position.
    // With three items, 0 to 2 pass, while -1 and 3 raise; an empty list refuses every index.
    std::size_t checked(std::ptrdiff_t i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= items_.size())
            throw IndexError("index " + std::to_string(i) + " is outside a list of " + std::to_string(items_.size()));
        return static_cast<std::size_t>(i);
    }
    std::vector<T> items_;
};

}  // namespace platform
