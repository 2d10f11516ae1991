/*
 * Registers the word game's component types in three groups, for the board, the creator's screen
 * and the menus, and then four static handles, each under the name of the class that holds it.
 */
#include "puzzle/PuzzleTypes.h"

#include "platform/engine/objects/StaticObjects.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/board/CrossBoard.h"
#include "puzzle/board/CrossBoardWidget.h"
#include "puzzle/board/FingerTutorial.h"
#include "puzzle/board/StarBurst.h"
#include "puzzle/creator/ColorToggleWidget.h"
#include "puzzle/creator/WordCreatorScene.h"
#include "puzzle/menus/BlockFlowHandler.h"
#include "puzzle/menus/WordLINE.h"

namespace peldram {

void RegisterPuzzleTypes() {
    TypeRegistry::Add<Anagram, BoxWidgetRoot, CrossBlockWidget, CrossBoard, CrossBoardWidget, FingerTutorial,
                      StarBurst>();
    TypeRegistry::Add<WordCreatorScene, CrossWordWidget, CrossLetterWidget, ColorToggleWidget>();
    TypeRegistry::Add<BlockFlowHandler, WordLINE>();

    // These names are plain strings that the compiler does not compare with the members beside
    // them, so a renamed class or handle needs its string changed by hand.
    StaticProperties::Add("Anagram", {HandleProperty("main", Anagram::main)});
    StaticProperties::Add("CrossBlockWidget", {HandleProperty("draggedItem", CrossBlockWidget::draggedItem)});
    StaticProperties::Add("BlockFlowHandler", {HandleProperty("main", BlockFlowHandler::main)});
    StaticProperties::Add("WordCreatorScene", {HandleProperty("main", WordCreatorScene::main)});
}

} // namespace peldram
