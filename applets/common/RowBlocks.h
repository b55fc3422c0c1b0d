#pragma once
// Tables composed of blocks of rows: a block several applets write out alike stands once,
// and an applet's table joins the blocks with its own rows, in table order.
#include <array>
#include <cstddef>
#include <type_traits>

namespace korv::applet {

// The rows of every block, one block after the other, in argument order.
template <typename T, size_t... N>
consteval std::array<T, (N + ...)> joinRows(const std::array<T, N>&... blocks) {
    std::array<T, (N + ...)> rows{};
    size_t k = 0;
    ([&] { for (const T& row : blocks) rows[k++] = row; }(), ...);
    return rows;
}

namespace row_blocks {

template <typename T, size_t N>
consteval const std::array<T, N>& asArray(const std::array<T, N>& block) {
    return block;
}

template <typename T, size_t N>
consteval std::array<std::remove_cv_t<T>, N> asArray(const T (&block)[N]) {
    std::array<std::remove_cv_t<T>, N> rows{};
    for (size_t k = 0; k < N; ++k) rows[k] = block[k];
    return rows;
}

}  // namespace row_blocks

// Built-in arrays of rows (an applet's own rows) join as well, among the std::arrays.
template <typename... Blocks>
    requires(... || std::is_array_v<Blocks>)
consteval auto joinRows(const Blocks&... blocks) {
    return joinRows(row_blocks::asArray(blocks)...);
}

}  // namespace korv::applet
