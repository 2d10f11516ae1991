/*
 * Binds each host table's name to its view, its wanted columns and its row loader. MBContext looks
 * an entry up through Find and calls the loader once per row.
 */
#include "tables/host/MBInfoMgr.h"

#include "tables/host/MBContext.h"

namespace peldram {
namespace {

std::unique_ptr<MBLine> fnLoadLine_sound_list(MBContext& data) {
    auto record = std::make_unique<mb_data_sound_list>();
    // The numbers are positions in the mapping list that the constructor gives for this table, so
    // 0 is "path" and 1 is "id". Both places must change together.
    record->path = data.GetString(0);
    record->id = data.GetInt32(1);
    return record;
}

std::unique_ptr<MBLine> fnLoadLine_sound_random(MBContext& data) {
    auto record = std::make_unique<mb_data_sound_random>();
    record->sounds = data.GetArrayInt32(0);
    record->id = data.GetInt32(1);
    return record;
}

std::unique_ptr<MBLine> fnLoadLine_define(MBContext& data) {
    auto record = std::make_unique<mb_data_define>();
    record->value = data.GetString(0);
    record->id = data.GetInt32(1);
    return record;
}

} // namespace

MBInfoMgr::MBInfoMgr() {
    // The entries point at views that are members of this object, so they are valid only as long
    // as it lives.
    infos["sound_list"] = {&mSoundList, {"path", "id"}, fnLoadLine_sound_list};
    infos["sound_random"] = {&mSoundRandom, {"sounds", "id"}, fnLoadLine_sound_random};
    infos["define"] = {&mDefine, {"value", "id"}, fnLoadLine_define};
}

const MBInfo* MBInfoMgr::Find(std::string_view name) {
    const auto& infos = Current().infos;
    const auto found = infos.find(name);
    return found == infos.end() ? nullptr : &found->second;
}

} // namespace peldram
