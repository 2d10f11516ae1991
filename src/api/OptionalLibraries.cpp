/*
 * Registers host functions into whichever script table is open when an Add function runs. Most are
 * bound directly; lambdas serve where an overload must be picked or a value worked out.
 */
#include "api/OptionalLibraries.h"

#include "assets/AssetBundleManager.h"
#include "platform/engine/Time.h"
#include "script/LuaRgsHelper.h"
#include "services/qz_rand.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

float RandomFloat(std::optional<float> min, std::optional<float> max) {
    // The bounds are optional so that a missing one raises this script error instead of reaching
    // the generator.
    if (!min || !max)
        Raise("invalid arguments to method: rand_float(minVal, maxVal)");
    return qz_rand::g_rand(*min, *max);
}

} // namespace

void LuaToRandomFunc::AddFunctions() {
    FunctionX("srand", qz_rand::g_srand);
    FunctionX("rand_int", [](int min, int max) { return qz_rand::g_rand(min, max); });
    FunctionX("rand_float", RandomFloat);
    FunctionX("rand_float_range", qz_rand::g_float_range);
    FunctionX("rand_float0", qz_rand::g_float0);
}

void LuaToCounters::AddFunctions() {
    FunctionX("GetRequestCount", AssetBundleManager::requestCount);
    FunctionX("GetAssetLoadCount", [] { return AssetBundleManager::Current().loadCount; });
    // Seconds become whole milliseconds: 1.5 gives 1500.
    FunctionX("GetCorvaneTickCount", [] { return Truncate(Time::SinceStart() * 1000); });
}

} // namespace peldram
