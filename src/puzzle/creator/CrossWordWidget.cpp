/*
 * Builds a word from pooled letter widgets and keeps them in line with its CrossKeyword. Init
 * stores the answer, spawns the letters and calls PlaceLetters, which gives each one its grid cell
 * and its local position. ChangeDirection places the same letters anew, so their colours and marks
 * survive.
 */
#include "puzzle/creator/CrossWordWidget.h"

#include "assets/pools/PrefabManager.h"
#include "core/UTF8.h"
#include "platform/engine/objects/Fields.h"
#include "puzzle/rules/SquareCoordinate.h"

namespace peldram {

const Type& CrossWordWidget::StaticType() {
    static const Type type = Describe<CrossWordWidget, Component>("CrossWordWidget").Build();
    return type;
}

Handle<CrossWordWidget> CrossWordWidget::Create(Handle<GameObject> parent2) {
    return PrefabPoolExtensions::Spawn<CrossWordWidget>(parent2, "addons/lanterns/CrossWordWidget");
}

void CrossWordWidget::Init(const CrossKeyword& answer, bool isSpecial) {
    SetBoardPosition(0, 0);
    // Letters of an earlier Init go back to the pool first, or the new ones would be queued up
    // behind them.
    ClearRecycleBlockWidget();
    mCrossKeyword = answer;
    mIsSpecial = isSpecial;
    for (int i = 0; i < answer.Length(); ++i) {
        const auto letter = CrossLetterWidget::Create(gameObject());
        letter->mCrossParent = this;
        letter->Init(i, ToUtf8(LettersView(answer.info).substr(i, 1)));
        mBoxWidgets.push_back(letter);
    }
    PlaceLetters();
}

void CrossWordWidget::ChangeDirection() {
    mCrossKeyword.dir = Dir() == CrossDir::H ? CrossDir::V : CrossDir::H;
    PlaceLetters();
}

void CrossWordWidget::PlaceLetters() {
    for (const auto& letter : mBoxWidgets) {
        const int order = letter->GetIsOrder();
        // Offsets are counted from the middle of the word: five letters stand at -2 to 2 cells,
        // four at -1.5, -0.5, 0.5 and 1.5. Dividing by 2.f keeps the halves.
        const float along = SquareCoordinate::SizeX() * (order - (mCrossKeyword.Length() - 1) / 2.f);
        letter->point = mCrossKeyword.Cell(order);
        // A column takes the negative offset because y grows upwards, and the first letter belongs
        // at the top.
        if (Dir() == CrossDir::H)
            letter->SetPosition(along, 0);
        else
            letter->SetPosition(0, -along);
    }
}

void CrossWordWidget::SetCompliment(std::string_view key) {
    for (const auto& letter : mBoxWidgets)
        letter->SetComplimentLetter(key);
}

void CrossWordWidget::ClearRecycleBlockWidget() {
    for (const auto& letter : std::exchange(mBoxWidgets, {}))
        if (letter)
            PrefabPoolExtensions::GreenRecycle(letter->gameObject());
}

} // namespace peldram
