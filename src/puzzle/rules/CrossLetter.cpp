/*
 * Locates word fragments, joins neighbouring ones and orders them for joining.
 */
#include "puzzle/rules/CrossLetter.h"

#include "puzzle/rules/Piece.h"

namespace peldram {

BlockPoint CrossLetter::GetPoint() const {
    return parent ? Cell() + parent->GetOffset() : Cell();
}

bool CrossLetter::Join(const CrossLetter& next) {
    const int length = static_cast<int>(info.size());
    // "ca" across from level cell (4,2) accepts only a fragment at (6,2) whose piece has the same
    // offset. A refusal leaves the run unchanged.
    if (next.GetPoint() != Advance(GetPoint(), dir, length) || next.Cell() != Advance(Cell(), dir, length))
        return false;
    info += next.info;
    return true;
}

bool CrossLetterXYSorter::operator()(const CrossLetter* left, const CrossLetter* right) const {
    // The direction is not part of the key, so the fragments being sorted should share one.
    const auto key = [](const CrossLetter& letter) {
        return std::pair(LineOf(letter.Cell(), letter.dir), PlaceInLine(letter.Cell(), letter.dir));
    };
    return key(*left) < key(*right);
}

} // namespace peldram
