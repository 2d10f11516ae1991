/*
 * Cuts tab-separated text into views and builds columns from them. readFromBytes walks the buffer
 * with readPart, using each part's last character to tell whether the row goes on. The views point
 * into the caller's buffer, which must outlive them, while the finished cells are copies.
 */
#include "services/qz_table.h"

#include "core/Files.h"
#include "core/Text.h"
#include "core/UTF8.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace peldram {
namespace {

std::optional<std::string_view> ReadThrough(std::string_view dat, std::ptrdiff_t start, std::string_view separators) {
    if (start < 0 || start >= std::ssize(dat))
        return std::nullopt;
    const std::string_view rest = dat.substr(start);
    const std::size_t end = rest.find_first_of(separators);
    // The separator stays on, so a part is never empty and adding its length always moves a reader
    // forward.
    return end == std::string_view::npos ? rest : rest.substr(0, end + 1);
}

void PadToLongest(std::vector<qz_table::Column>& columns) {
    std::size_t longest = 0;
    for (const qz_table::Column& column : columns)
        longest = std::max(longest, column.size());
    for (qz_table::Column& column : columns)
        column.resize(longest);
}

} // namespace

std::optional<std::string_view> qz_table::readLine(std::string_view dat, std::ptrdiff_t start) {
    return ReadThrough(dat, start, "\n");
}

std::optional<std::string_view> qz_table::readPart(std::string_view dat, std::ptrdiff_t start) {
    return ReadThrough(dat, start, "\t\n");
}

std::optional<std::vector<qz_table::Column>> qz_table::readFromBytes(std::string_view dat, bool readTitle,
                                                                     bool completeTable) {
    if (dat.empty())
        return std::nullopt;
    std::vector<Column> columns;
    std::size_t row = 0;
    std::size_t column = 0;
    std::ptrdiff_t offset = 0;
    while (const std::optional<std::string_view> part = readPart(dat, offset)) {
        offset += std::ssize(*part);
        std::string cell = RepairUtf8(Trim(*part));
        if (row == 0) {
            // Title cells are stored even when empty, so each column has at least one entry, which
            // the erase below relies on.
            columns.push_back({std::move(cell)});
        } else if (!cell.empty() && column < columns.size()) {
            // Fills skipped rows with absent cells. With titles a and b, then a row holding only 1
            // under a and a row holding only 2 under b, column b becomes b, absent, 2.
            columns[column].resize(row);
            columns[column].emplace_back(std::move(cell));
        }
        ++column;
        // A newline ends the row, and so does the end of the text.
        if (part->back() != _t) {
            ++row;
            column = 0;
        }
    }
    if (completeTable)
        PadToLongest(columns);
    if (!readTitle) {
        for (Column& cells : columns)
            cells.erase(cells.begin());
    }
    return columns;
}

std::optional<std::string> qz_table::readFile(const std::string& path) {
    const std::uintmax_t size = std::filesystem::file_size(path);
    if (size > std::numeric_limits<std::int32_t>::max())
        throw std::length_error("the file is too large: " + path);
    std::string bytes = ReadFile(path);
    if (bytes.size() < size) {
        std::puts("data read error");
        return std::nullopt;
    }
    return bytes;
}

} // namespace peldram
