#include "tables/mb_autoname_sp.h"

#include "assets/AssetBundleManager.h"

namespace peldram {
namespace {

// Only a file in the replacement folder or a built-in resource counts here; a package keeps its names under mb/.
std::optional<Excel::Table> getstr_encrypt(const std::string& uri) {
    const RawData raw = AssetBundleManager::ABLoadRaw(uri, ".txt");
    if (raw.IsBorrowed() || raw.View().empty())
        return std::nullopt;
    Excel::Table table;
    table.LoadBytes(raw.View(), uri);
    return table;
}

std::optional<Excel::Table> getstr_noencrypt(const std::string& uri) {
    Excel::Table table;
    if (!table.LoadText(kTableTextDir + uri))
        return std::nullopt;
    return table;
}

} // namespace

void mb_autoname_sp::init() {
    mb_autoname_sp& self = Current();
    const std::string uri = self.getpath("player_name");
    self.mInitialised = true;
    self.m_na = getstr_encrypt(uri);
    if (!self.m_na)
        self.m_na = getstr_noencrypt(uri);
}

std::string mb_autoname_sp::getpath(const std::string& file) {
    if (k_autoname_local.empty())
        k_autoname_local = "en";
    return k_autoname_local + "/" + file;
}

const Excel::Table* mb_autoname_sp::Names() {
    const mb_autoname_sp& self = Current();
    if (!self.mInitialised)
        init();
    return self.m_na ? &*self.m_na : nullptr;
}

} // namespace peldram
