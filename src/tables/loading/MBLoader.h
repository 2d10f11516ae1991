// Loads the host's tables all at once, which is how the developer console reloads them, and knows whether a load has
// happened.
#pragma once

#include "tables/host/MBContext.h"
#include "tables/text/Table.h"

namespace peldram {

// One row of the table list, mb/json/index_list.
struct TableDef {
    std::string name;
    // From the row's "use" cell: "u" for the scripts, "c" for the host, "x" for both.
    bool useLua = false;
    bool useCS = false;

    std::string Uri() const { return kTableConfigDir + name; }
};

class MBLoader : public Service<MBLoader> {
public:
    // The first load, unless one has been started already.
    static void Init();
    static void LoadAll();
    // Ends the start-up load.
    static void PostLoad();

    // The listed tables that somebody uses, in order. Nothing when the list is unreadable or lacks one of its columns.
    static std::optional<std::vector<TableDef>> ReadIndexList();

    static MBContext::Mode LoadMode();

    // A load has been started.
    bool ForceDoLoaded = false;
    // The first load is over, so further ones are reloads.
    bool ForceDoReload = false;
};

} // namespace peldram
