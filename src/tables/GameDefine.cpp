/*
 * Reads the host's define records as typed values. Each getter finds its record by id at call time
 * and parses the text, while OnGameStart copies some results into fields of the current instance,
 * so a later table reload does not reach those fields until it runs again.
 */
#include "tables/GameDefine.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "tables/host/Records.h"

namespace peldram {
namespace {

template <class T>
std::vector<T> GetNumbers(int id) {
    std::vector<T> numbers;
    // A piece that does not parse still takes its place as 0, so "5*x*7" gives 5, 0, 7.
    for (const std::string& piece : GameDefine::GetStringArray(id))
        numbers.push_back(ParseNumber<T>(piece).value_or(0));
    return numbers;
}

} // namespace

void GameDefine::OnGameStart() {
    GameDefine& self = Current();
    self.clickSize = GetFloatArray(501);
    self.goldinit = GetInt(502);
    self.golddaily = GetInt(503);
    self.goldads = GetInt(504);
    self.tapOffset = GetInt(505);
    self.dragforce = GetInt(506);
}

int GameDefine::GetInt(int id) {
    return ParseNumber<int>(GetString(id)).value_or(0);
}

float GameDefine::GetFloat(int id) {
    return ParseNumber<float>(GetString(id)).value_or(0);
}

std::string GameDefine::GetString(int id) {
    const mb_data_define* define = mb_data_define::Find(id);
    // The value cell of a loaded record is not null, so only the record is tested.
    return define ? *define->value : "";
}

std::vector<int> GameDefine::GetIntArray(int id) {
    return GetNumbers<int>(id);
}

std::vector<float> GameDefine::GetFloatArray(int id) {
    return GetNumbers<float>(id);
}

std::vector<std::string> GameDefine::GetStringArray(int id) {
    const mb_data_define* define = mb_data_define::Find(id);
    if (!define)
        return {};
    const auto pieces = Split(*define->value, '*');
    return {pieces.begin(), pieces.end()};
}

} // namespace peldram
