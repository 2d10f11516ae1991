// Loads the host's tables all at once, which is how the developer console reloads them, and knows whether a load has
// happened.
#pragma once

#include "tables/host/MBContext.h"
#include "tables/text/Table.h"

namespace peldram {

inline constexpr char kIndexListUri[] = "mb/json/index_list";

// One row of the table list.
struct TableDef {
    // `use` has "u" for the scripts, "c" for the host or "x" for both.
    static TableDef FromRow(std::string_view file, std::string_view use);

    std::string Uri() const { return kTableConfigDir + name; }

    std::string name;
    bool useLua = false;
    bool useCS = false;
};

class MBLoader : public Service<MBLoader> {
public:
    // The first load, unless one has been started already.
    static void Init();
    static void LoadAll();
    // Ends the start-up load.
    static void PostLoad();

    // The name in a row of the table list, if the host uses that table.
    static std::optional<std::string> GetTableFile(const Excel::Line& line, int fieldUse, int fieldFile);

    static MBContext::Mode LoadMode();

    // A load has been started.
    bool ForceDoLoaded = false;
    // The first load is over, so further ones are reloads.
    bool ForceDoReload = false;
};

} // namespace peldram
