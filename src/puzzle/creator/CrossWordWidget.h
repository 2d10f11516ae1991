// One answer word in the level creator: a row or a column of letters, centred on its origin.
#pragma once

#include "puzzle/creator/CrossLetterWidget.h"
#include "puzzle/rules/CrossKeyword.h"

namespace peldram {

class CrossWordWidget final : public Component {
public:
    PELDRAM_TYPE

    // From the pool.
    static Handle<CrossWordWidget> Create(Handle<GameObject> parent2);

    // Makes the letters, unpainted.
    void Init(const CrossKeyword& answer, bool isSpecial = false);
    // From across to down, or back.
    void ChangeDirection();
    void SetBoardPosition(float x, float y) { transform().SetLocalPosition({x, y, 0}); }
    void SetCompliment(std::string_view key);
    void ClearRecycleBlockWidget();

    std::string Word() const { return mCrossKeyword.Word(); }
    CrossDir Dir() const { return mCrossKeyword.dir; }
    // The cell of the first letter.
    BlockPoint GetVec2() const { return mCrossKeyword.Cell(); }
    bool GetIsSpecial() const { return mIsSpecial; }
    std::span<const Handle<CrossLetterWidget>> Widgets() const { return mBoxWidgets; }

private:
    void PlaceLetters();

    CrossKeyword mCrossKeyword;
    bool mIsSpecial = false;
    std::vector<Handle<CrossLetterWidget>> mBoxWidgets;
};

} // namespace peldram
