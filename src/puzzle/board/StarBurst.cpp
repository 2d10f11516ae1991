/*
 * Restarts the burst on each enabling: it sets the stars to their small, opaque start state, then
 * scales, turns and fades them together for `kSeconds`.
 */
#include "puzzle/board/StarBurst.h"

#include "platform/engine/objects/Fields.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/TweenExtension.h"

namespace peldram {

const Type& StarBurst::StaticType() {
    static const Type type = Describe<StarBurst, Component>("StarBurst").Build();
    return type;
}

void StarBurst::OnEnabled() {
    Transform& stars = *transform().Find("Stars");
    UIWidget& group = *stars.gameObject().GetComponent<UIWidget>();
    // Shown again within 0.52 seconds, the stars may still have tweens of the last burst, which
    // would work against the new ones.
    Tweens::Kill(stars);
    Tweens::Kill(group);

    stars.SetLocalScale({0.3f, 0.3f, 1});
    stars.SetLocalEulerAngles(Vector3(0));
    group.SetAlpha(1);
    Tweens::Scale(stars, Vector3(1), kSeconds).SetEase(Ease::OutCubic);
    Tweens::LocalRotate(stars, {0, 0, 40}, kSeconds);
    TweenExtension::DOFade(group, 0, kSeconds).SetEase(Ease::InQuad);
}

} // namespace peldram
