// Sits on a scene's UI root and makes it the frame layer's canvas for as long as the scene lasts. Unless the scripts
// have chosen otherwise, it also opens the glue frame, from which they build the first screen.
#pragma once

#include "core/Service.h"
#include "platform/engine/scene/Transform.h"

namespace peldram {

class GlueScreen final : public Component {
public:
    PELDRAM_TYPE

    // The glue configurations. Only k_acct_app1st opens the glue frame.
    static constexpr std::int32_t k_0 = 0;
    static constexpr std::int32_t k_l10n_change = 2;
    static constexpr std::int32_t k_acct_app1st = 11000;

    static constexpr std::string_view GxPREFAB = "addons/glue/GlueScreen";

    struct Settings : Service<Settings> {
        // What the next glue screen takes; it stays in force from scene to scene.
        std::int32_t glue_conf_s = k_acct_app1st;
        // What the present one has taken.
        std::int32_t glue_conf = 1;
    };

    static constinit inline Handle<Transform> STrans;

    void Init();
    void GlueScreenToACCOUNT();

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace peldram
