/*
 * Arranges eight child objects along one of four drawn lines and shows the matching picture.
 * Creation looks the children up and shows the first picture but moves nothing; a later call with
 * an index picks the layout and places them.
 */
#include "puzzle/menus/WordLINE.h"

#include "core/Format.h"
#include "platform/engine/objects/Fields.h"
#include "ui/R2UITools.h"
#include "ui/images/VexaLazyTexture.h"

namespace peldram {
namespace {

// A picture and the local x and y of its slots. Row i places radio[i], so the order of the rows
// matters.
struct LineLayout {
    const char* uri;
    float slots[WordLINE::NUM][2];
};

constexpr LineLayout LINE_1{
    "png/ANAG-LINE01",
    {{-176, -184}, {-32, -140}, {110, -110}, {232, -44}, {202, 84}, {70, 96}, {-74, 68}, {-220, 98}}};
constexpr LineLayout LINE_2{
    "png/ANAG-LINE02", {{-210, -174}, {-92, -104}, {34, -70}, {162, -42}, {218, 48}, {96, 68}, {-24, 94}, {-140, 142}}};
constexpr LineLayout LINE_3{
    "png/ANAG-LINE03", {{-178, -144}, {-40, -110}, {96, -98}, {218, -50}, {170, 48}, {34, 64}, {-74, 98}, {-192, 148}}};
constexpr LineLayout LINE_4{
    "png/ANAG-LINE04",
    {{-234, -120}, {-116, -44}, {-2, -84}, {130, -104}, {220, -36}, {98, 24}, {-42, 54}, {-152, 132}}};
constexpr LineLayout kLayouts[] = {LINE_1, LINE_2, LINE_3, LINE_4};

} // namespace

const Type& WordLINE::StaticType() {
    static const Type type = Describe<WordLINE, Component>("WordLINE").With("TexLine", &WordLINE::TexLine).Build();
    return type;
}

void WordLINE::OnCreated() {
    for (int i = 0; i < NUM; ++i)
        radio[i] = R2UIPrefs::GO_FindCall_X(gameObject(), Format("RADIO-{0}", i + 1));
    ShowPicture(0);
}

void WordLINE::SetLinePosition(int index) {
    // Integer division groups the indices by eight: 19 / 8 = 2 selects LINE_3, and 32 / 8 = 4
    // wraps to LINE_1.
    const int layout = std::max(index, 0) / NUM % static_cast<int>(std::size(kLayouts));
    ShowPicture(layout);
    for (int i = 0; i < NUM; ++i) {
        const auto [x, y] = kLayouts[layout].slots[i];
        if (radio[i])
            radio[i]->transform().SetLocalPosition({x, y, 0});
    }
}

void WordLINE::ShowPicture(int layout) {
    // Without TexLine or its texture component the picture stays as it is, while the slots still
    // move.
    if (const auto picture = TexLine ? TexLine->GetComponent<VexaLazyTexture>() : nullptr)
        picture->SetFileUri(kLayouts[layout].uri);
}

} // namespace peldram
