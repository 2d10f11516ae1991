// The host's tables by name: which view each fills, and how a row becomes a record.
#pragma once

#include "tables/host/Records.h"

#include <map>

namespace peldram {

class MBContext;

struct MBInfo {
    using LoadLineCallback = std::unique_ptr<MBLine> (*)(MBContext& data);

    MBTable* mTable = nullptr;
    // The columns that fnLoad reads; it asks for each by its position here.
    std::vector<std::string> mapping;
    LoadLineCallback fnLoad = nullptr;
};

class MBInfoMgr : public Service<MBInfoMgr> {
public:
    MBInfoMgr();

    static const MBInfo* Find(std::string_view name);

    std::map<std::string, MBInfo, std::less<>> infos;

private:
    MBViewInt<mb_data_sound_list> mSoundList{"mb_data_sound_list"};
    MBViewInt<mb_data_sound_random> mSoundRandom{"mb_data_sound_random"};
    MBViewInt<mb_data_define> mDefine{"mb_data_define"};
};

} // namespace peldram
