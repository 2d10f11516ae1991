/*
 * Adds the localization component to the type registry and publishes its instance and the game
 * constants as static properties.
 */
#include "tables/TablesTypes.h"

#include "platform/engine/objects/StaticObjects.h"
#include "platform/engine/objects/Type.h"
#include "tables/GameDefine.h"
#include "tables/MBLocalization.h"

namespace peldram {

void RegisterTablesTypes() {
    TypeRegistry::Add<MBLocalization>();

    StaticProperties::Add("MBLocalization", {HandleProperty("instance", MBLocalization::instance)});
    // Takes a pointer to a field and gives a getter that fetches Current() at each call, so a
    // constant that is changed later is read with its new value.
    const auto define = [](auto member) { return [member] { return StaticText(GameDefine::Current().*member); }; };
    StaticProperties::Add("GameDefine", {{"clickSize", define(&GameDefine::clickSize)},
                                         {"goldinit", define(&GameDefine::goldinit)},
                                         {"golddaily", define(&GameDefine::golddaily)},
                                         {"goldads", define(&GameDefine::goldads)},
                                         {"tapOffset", define(&GameDefine::tapOffset)},
                                         {"dragforce", define(&GameDefine::dragforce)}});
}

} // namespace peldram
