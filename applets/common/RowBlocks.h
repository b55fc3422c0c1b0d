#pragma once
// Joining blocks of table rows: an applet's table is the blocks it shares with its
// siblings and its own rows, in order, e.g. joinRows(sharedBlock, ownRows, otherBlock).
// Every block is a std::array or a built-in array of the same row type.
#include <array>
#include <cstddef>
#include <type_traits>

namespace korv::applet {

namespace row_blocks {

template <typename T, size_t N>
consteval std::array<T, N> asArray(const std::array<T, N>& rows) {
    return rows;
}

template <typename T, size_t N>
consteval std::array<T, N> asArray(const T (&rows)[N]) {
    std::array<T, N> copy{};
    for (size_t k = 0; k < N; ++k) copy[k] = rows[k];
    return copy;
}

}  // namespace row_blocks

// The rows of every block, one block after the other.
template <typename T, size_t... N>
consteval std::array<T, (N + ...)> joinRows(const std::array<T, N>&... blocks) {
    std::array<T, (N + ...)> rows{};
    size_t k = 0;
    auto append = [&](const auto& block) {
        for (const T& row : block) rows[k++] = row;
    };
    (append(blocks), ...);
    return rows;
}

// Built-in arrays among the blocks: the same, once each is a std::array.
template <typename... Blocks>
    requires(sizeof...(Blocks) > 0 && (std::is_array_v<Blocks> || ...))
consteval auto joinRows(const Blocks&... blocks) {
    return joinRows(row_blocks::asArray(blocks)...);
}

}  // namespace korv::applet
