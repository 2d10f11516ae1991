#include "tables/loading/MBLoader.h"

#include "core/TinyPerf.h"
#include "tables/GameDefine.h"

namespace peldram {

TableDef TableDef::FromRow(std::string_view file, std::string_view use) {
    return {std::string(file), use.find_first_of("ux") != use.npos, use.find_first_of("cx") != use.npos};
}

void MBLoader::Init() {
    if (std::exchange(Current().ForceDoLoaded, true))
        return;
    const TinyPerf perf("MBLoader.Init");
    LoadAll();
    Current().ForceDoReload = true;
}

void MBLoader::LoadAll() {
    Excel::Table list;
    if (!list.LoadJson(kIndexListUri, kTableTextDir))
        return;
    const int fieldUse = Excel::Field::FindField(list.Fields.Fields, "use");
    const int fieldFile = Excel::Field::FindField(list.Fields.Fields, "file");
    if (fieldUse < 0 || fieldFile < 0)
        return;

    MBContext context(LoadMode());
    context.LoadEnter();
    for (const Excel::Line& line : list.Lines) {
        if (const auto name = GetTableFile(line, fieldUse, fieldFile))
            context.Load(*name);
    }
    context.LoadLeave();
}

void MBLoader::PostLoad() {
    Current().ForceDoReload = true;
    GameDefine::OnGameStart();
}

std::optional<std::string> MBLoader::GetTableFile(const Excel::Line& line, int fieldUse, int fieldFile) {
    return TableDef::FromRow(line.Item(fieldFile), line.Item(fieldUse)).useCS ? line.Cells[fieldFile] : std::nullopt;
}

MBContext::Mode MBLoader::LoadMode() {
    return Current().ForceDoReload ? MBContext::Mode::Reload : MBContext::Mode::FirstLoad;
}

} // namespace peldram
