// Plain tab-separated text, without quoting or types: lines, cells, and whole tables as columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

struct qz_table {
    // A cell's place in its column is its row; an empty cell is absent.
    using Column = std::vector<std::optional<std::string>>;

    static constexpr char _t = '\t';
    static constexpr char _n = '\n';

    // From start up to and including the next separator. Nothing when start lies outside dat.
    static std::optional<std::string_view> readLine(std::string_view dat, std::ptrdiff_t start);
    static std::optional<std::string_view> readPart(std::string_view dat, std::ptrdiff_t start);

    // One column per cell of the first line; a row's cells beyond those are ignored. readTitle keeps that line, and
    // completeTable pads the columns to one length. Nothing for an empty buffer.
    static std::optional<std::vector<Column>> readFromBytes(std::string_view dat, bool readTitle, bool completeTable);

    // Throws for a file that cannot be opened or holds 2 GiB or more; nothing when it is shorter than it claims.
    static std::optional<std::string> readFile(const std::string& path);
};

} // namespace peldram
