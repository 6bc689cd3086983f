#pragma once
#include "platform/core/List.hpp"

namespace arcwood {

/// Entry `index` of a content list, or null when the list has none there: the dialogue and
/// training displays stay as they are instead of failing.
template <class T>
const T* listEntry(const platform::List<T>& list, int index) {
    if (index < 0 || index >= list.size()) return nullptr;
    return &list.items()[static_cast<std::size_t>(index)];
}

}  // namespace arcwood
