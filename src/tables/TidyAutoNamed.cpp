#include "tables/TidyAutoNamed.h"

#include "core/Format.h"
#include "platform/engine/Time.h"
#include "tables/mb_autoname_sp.h"

#include <random>

namespace peldram {
namespace {

// The clock in 100 ns ticks since the year 1, folded to 32 bits.
std::uint32_t SeedFromClock() {
    using Ticks = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;
    constexpr Ticks kAt1970{621'355'968'000'000'000};
    const std::uint64_t ticks = (kAt1970 + duration_cast<Ticks>(Time::WallClock().time_since_epoch())).count();
    return static_cast<std::uint32_t>(ticks | ticks >> 32);
}

class AutoNamed {
public:
    explicit AutoNamed(const Excel::Table& names) : m_na(names), m_rand(SeedFromClock()) {}

    std::size_t Draw(std::size_t limit) { return (m_rand() >> 1) % limit; }

    // Every cell of the row has its chance, also one without text: a short row ends in cells that read as empty.
    std::string Pick(std::size_t line) {
        const auto* cells = line < m_na.Lines.size() ? &m_na.Item(line).Cells : nullptr;
        if (!cells || cells->empty())
            throw std::out_of_range(Format("the player-name table has no cells in row {0}", line));
        return (*cells)[Draw(cells->size())].value_or("");
    }

    std::string Spell(std::initializer_list<std::size_t> lines, std::string_view separator = {}) {
        // Between every two parts, even where one is empty.
        std::string name;
        for (bool first = true; const std::size_t line : lines)
            name.append(std::exchange(first, false) ? "" : separator).append(Pick(line));
        return name;
    }

private:
    const Excel::Table& m_na;
    std::mt19937 m_rand;
};

} // namespace

std::string TidyAutoNamed::Get1(bool isBoy) {
    if (IsNull())
        return {};
    return AutoNamed(*mb_autoname_sp::Names()).Spell({isBoy ? 0u : 1u, 2}, ".");
}

std::string TidyAutoNamed::Get(bool isBoy) {
    if (IsNull())
        return {};
    AutoNamed generator(*mb_autoname_sp::Names());
    const std::size_t genderOffset = isBoy ? 1 : 4;
    const std::size_t percent = generator.Draw(100);
    if (percent >= 85)
        return generator.Spell({0, genderOffset + 1});
    if (percent >= 80)
        return generator.Spell({0, genderOffset + 2});
    if (percent >= 40)
        return generator.Spell({0, genderOffset, genderOffset + 1});
    return generator.Spell({0, genderOffset + 1, genderOffset + 1});
}

bool TidyAutoNamed::IsNull() {
    return !mb_autoname_sp::Names();
}

} // namespace peldram
