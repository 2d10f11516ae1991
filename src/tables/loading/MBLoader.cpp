#include "tables/loading/MBLoader.h"

#include "core/TinyPerf.h"
#include "tables/GameDefine.h"

namespace peldram {

void MBLoader::Init() {
    if (std::exchange(Current().ForceDoLoaded, true))
        return;
    const TinyPerf perf("MBLoader.Init");
    LoadAll();
    Current().ForceDoReload = true;
}

void MBLoader::LoadAll() {
    MBContext context(LoadMode());
    context.LoadEnter();
    for (const TableDef& table : ReadIndexList().value_or(std::vector<TableDef>())) {
        if (table.useCS)
            context.Load(table.name);
    }
    context.LoadLeave();
}

void MBLoader::PostLoad() {
    Current().ForceDoReload = true;
    GameDefine::OnGameStart();
}

std::optional<std::vector<TableDef>> MBLoader::ReadIndexList() {
    Excel::Table list;
    if (!list.LoadJson("mb/json/index_list", kTableTextDir))
        return std::nullopt;
    const int fieldFile = Excel::Field::FindField(list.Fields.Fields, "file");
    const int fieldUse = Excel::Field::FindField(list.Fields.Fields, "use");
    if (fieldFile < 0 || fieldUse < 0)
        return std::nullopt;

    std::vector<TableDef> tables;
    for (const Excel::Line& line : list.Lines) {
        const std::string use = line.Item(fieldUse);
        const bool useLua = use.find_first_of("ux") != use.npos;
        const bool useCS = use.find_first_of("cx") != use.npos;
        if (line.Cells[fieldFile] && (useLua || useCS))
            tables.push_back({line.Item(fieldFile), useLua, useCS});
    }
    return tables;
}

MBContext::Mode MBLoader::LoadMode() {
    return Current().ForceDoReload ? MBContext::Mode::Reload : MBContext::Mode::FirstLoad;
}

} // namespace peldram
