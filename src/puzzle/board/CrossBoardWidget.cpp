/*
 * Spawns one pooled cell of the grid, derives its number from `point` and the shared `initFooter`
 * grid, and tints its "ANAG" background by the index it is given.
 */
#include "puzzle/board/CrossBoardWidget.h"

#include "assets/pools/PrefabManager.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/rules/Occupancy.h"
#include "ui/R2UITools.h"

namespace peldram {

const Type& CrossBoardWidget::StaticType() {
    static const Type type = Describe<CrossBoardWidget, Component>("CrossBoardWidget").Build();
    return type;
}

Handle<CrossBoardWidget> CrossBoardWidget::Create(Handle<GameObject> parent2) {
    return PrefabPoolExtensions::Spawn<CrossBoardWidget>(parent2, "addons/lanterns/CrossBoardWidget");
}

// Nothing is cached: the number follows the grid of the moment, so the same point may give another
// number once `initFooter` is replaced, as WordCreatorScene::ShowCrossBoard does.
int CrossBoardWidget::GetIsIndex() const {
    return BlocksFooter::Current().initFooter.PuzzleToIndex(point);
}

void CrossBoardWidget::SetColorIndex(int index) {
    const auto background = R2UIPrefs::FindComponent<UIWidget>(gameObject(), "ANAG");
    background->SetColor(index == BoardInfo::kFree ? Color::White() : Color::Black());
}

} // namespace peldram
