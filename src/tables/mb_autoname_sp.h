// The table of name parts that players' random names are spelled from: one list of parts per row.
#pragma once

#include "core/Service.h"
#include "tables/text/Table.h"

namespace peldram {

class mb_autoname_sp : public Service<mb_autoname_sp> {
public:
    // Loads the table of the current name language, in place of any earlier one.
    static void init();

    // The table, loaded on first use; null when there is none.
    static const Excel::Table* Names();

    // The folder of the name language; "en" unless one is chosen.
    std::string k_autoname_local;

private:
    std::string getpath(const std::string& file);

    std::optional<Excel::Table> m_na;
    bool mInitialised = false;
};

} // namespace peldram
