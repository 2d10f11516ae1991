// The effect of the template "addons/lanterns/StarExplosion". Each time it is shown, the child "Stars" grows out of its
// centre, turning, and fades.
#pragma once

#include "platform/engine/scene/Component.h"

namespace peldram {

class StarBurst final : public Component {
public:
    PELDRAM_TYPE

    static constexpr float kSeconds = 0.52f;

private:
    void OnEnabled() override;
};

} // namespace peldram
