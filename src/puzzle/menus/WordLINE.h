// Eight slots along a drawn line, as on a page of the level map. It only arranges them; scripts fill them.
#pragma once

#include "platform/engine/scene/GameObject.h"

#include <array>

namespace peldram {

class WordLINE final : public Component {
public:
    PELDRAM_TYPE

    static constexpr int NUM = 8;

    // The layout changes every eight indices and the four layouts repeat. A negative index counts as 0.
    void SetLinePosition(int index);
    // The children "RADIO-1" to "RADIO-8"; null for one that the template lacks.
    std::span<const Handle<GameObject>> GetRadioArray() const { return radio; }

private:
    void OnCreated() override;
    void ShowPicture(int layout);

    Handle<GameObject> TexLine;
    std::array<Handle<GameObject>, NUM> radio;
};

} // namespace peldram
