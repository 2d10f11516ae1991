// The game's language. A zone is a folder under l10n-stable/ with texts in text/ and replacement assets in file/; what
// a zone lacks comes from the default zone.
#pragma once

#include "platform/engine/scene/Component.h"
#include "tables/text/LocalizedTexts.h"

namespace peldram {

class MBLocalization : public Component {
public:
    PELDRAM_TYPE

    static constinit inline Handle<MBLocalization> instance;

    // Makes the component, once.
    static void Init();
    static void Free();

    // Takes the zone from the packages, else from the player's stored choice, else the default.
    void Load();
    // Switches the zone. Text files that the host has already read keep their texts.
    void RetryLoad(const std::string& l10n);

    static bool GetIsL10n(std::string_view l10n) { return instance && instance->zoneName == l10n; }

    // The zone's replacement for an asset, or the name itself.
    static std::string MakeLangAssetUri(const std::string& u);

    // Pushes a script table with the texts of the zone's file, or else of the default zone's. When there is neither,
    // the table is empty, and the failure is logged and gives false.
    static bool LoadLuaTextFile(const std::string& name);

    // The text of "file.key", or the id itself when there is none. Nothing for an empty id, and before Init.
    static std::optional<std::string> Find(std::string_view id);

private:
    void SetZone(std::string zone);
    LocalizedTexts LoadGUITextFile(const std::string& name) const;

    std::string zoneName;
    std::string mbTextDir;
    // From the lower-case name that scripts ask for to the catalogue's name.
    std::map<std::string, std::string> mbFiles;
    std::map<std::string, LocalizedTexts, LocalizedTexts::LCompare> resTextFiles;
};

} // namespace peldram
