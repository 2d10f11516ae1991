/*
 * Holds one letter's text, order, colour index and compliment mark, and shows them on its child
 * widgets. OnCreated looks the children up, and Init then resets text, colour and mark for each
 * use, because the widget comes from a pool.
 */
#include "puzzle/creator/CrossLetterWidget.h"

#include "assets/pools/PrefabManager.h"
#include "core/Text.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/text/UILabel.h"
#include "puzzle/words/WordGlobal.h"
#include "ui/R2UITools.h"

namespace peldram {

const Type& CrossLetterWidget::StaticType() {
    static const Type type = Describe<CrossLetterWidget, Component>("CrossLetterWidget").Build();
    return type;
}

Handle<CrossLetterWidget> CrossLetterWidget::Create(Handle<GameObject> parent2) {
    return PrefabPoolExtensions::Spawn<CrossLetterWidget>(parent2, "addons/lanterns/CrossLetterWidget");
}

void CrossLetterWidget::OnCreated() {
    mCrossbg = R2UIPrefs::FindComponent<UIWidget>(gameObject(), "ANAG");
    mCrossText = R2UIPrefs::FindCall_label(gameObject(), "TEXT");
    mSpecText = R2UIPrefs::FindCall_label(gameObject(), "SPEC");
    SetComplimentLetter({});
}

void CrossLetterWidget::Init(int order, std::string letter) {
    mOrder = order;
    mLetter = std::move(letter);
    // Only the label is in upper case; `mLetter` keeps the case it was given, and GetIsLetter
    // returns that.
    mCrossText->SetText(ToUpper(mLetter));
    SetColorIndex(0);
    SetComplimentLetter({});
}

void CrossLetterWidget::SetColorIndex(int colorIndex) {
    // `at` throws for an index outside the palette before `mColorIndex` is set, so the number and
    // the colour on show stay in step.
    mCrossbg->SetColor(Color::FromBytes(COLORS.at(colorIndex)));
    mColorIndex = colorIndex;
}

void CrossLetterWidget::SetComplimentLetter(std::string_view s) {
    if (!mSpecText)
        return;
    if (s.empty())
        mSpecText->SetText({});
    else if (s == WordGlobal::ComplimentKEY[0])
        mSpecText->SetText("g");
    else if (s == WordGlobal::ComplimentKEY[1])
        mSpecText->SetText("G");
}

} // namespace peldram
