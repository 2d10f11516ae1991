/*
 * Lets scripts choose and load word packages by forwarding to WordGlobal and its current package.
 */
#include "puzzle/words/LuaToWordGlobal.h"

#include "puzzle/words/WordGlobal.h"
#include "script/LuaRgsHelper.h"

namespace peldram {

using namespace LuaRgsHelper;

void LuaToWordGlobal::Register() {
    const auto scope = RgsM("WordGlobal");
    FunctionX("GetPackageName", [] { return WordGlobal::Current().mPackageName; });
    FunctionX("IsValidLevel", [](int n) {
        const int count = WordGlobal::Current().mPackage.GetCount();
        // Scripts count levels from 1. With five levels, 1 to 5 pass; in an empty package the
        // lower bound drops to 0, so only 0 does.
        return n >= std::min(count, 1) && n <= count;
    });
    FunctionX("IsValidPackage", [](const std::string& name) { return WordGlobal::IsValidPackage(name); });
    FunctionX("IsValidAnswerPackage", [](const std::string& name) { return WordGlobal::IsValidAnswerPackage(name); });
    FunctionX("CreatePackage", WordGlobal::PreparePackage);
    FunctionX("LoadPackage", WordGlobal::LoadPackage);
}

} // namespace peldram
