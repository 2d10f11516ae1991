// One letter of a word in the level creator. Its colour says which piece it will belong to.
#pragma once

#include "platform/engine/scene/GameObject.h"
#include "puzzle/rules/BlockPoint.h"

namespace peldram {

class CrossWordWidget;
class UILabel;
class UIWidget;

class CrossLetterWidget final : public Component {
public:
    PELDRAM_TYPE

    // 0 is no piece; the piece numbered k has k + 1.
    static constexpr std::array<Color32, 25> COLORS{{
        {255, 255, 255, 255}, {237, 77, 96, 255},   {190, 112, 207, 255}, {52, 152, 219, 255},  {49, 209, 177, 255},
        {241, 196, 15, 255},  {59, 84, 109, 255},   {234, 121, 21, 255},  {103, 103, 103, 255}, {169, 255, 180, 255},
        {247, 169, 255, 255}, {207, 100, 100, 255}, {207, 100, 169, 255}, {126, 100, 207, 255}, {100, 185, 207, 255},
        {207, 195, 60, 255},  {255, 168, 0, 255},   {0, 160, 255, 255},   {9, 0, 255, 255},     {255, 0, 153, 255},
        {135, 135, 174, 255}, {135, 174, 148, 255}, {0, 10, 114, 255},    {207, 195, 60, 255},  {207, 195, 60, 255},
    }};

    // From the pool.
    static Handle<CrossLetterWidget> Create(Handle<GameObject> parent2);

    // Unpainted and unmarked. `order` is its place in the word.
    void Init(int order, std::string letter);
    void SetColorIndex(int colorIndex);
    void SetPosition(float x, float y) { transform().SetLocalPosition({x, y, 0}); }
    // Shows "g" for GOOD, "G" for GREAT and nothing for the empty text. Any other text changes nothing.
    void SetComplimentLetter(std::string_view s);

    const std::string& GetIsLetter() const { return mLetter; }
    int GetIsOrder() const { return mOrder; }
    int GetIsColorIndex() const { return mColorIndex; }

    Handle<CrossWordWidget> mCrossParent;
    // Its cell on the creator's grid.
    BlockPoint point;

private:
    void OnCreated() override;

    Handle<UIWidget> mCrossbg;
    Handle<UILabel> mCrossText;
    Handle<UILabel> mSpecText;
    std::string mLetter;
    int mOrder = 0;
    int mColorIndex = 0;
};

} // namespace peldram
