// The gate between a level record, which anyone may have written, and the code that indexes with its numbers. What
// passes here cannot crash the board. Both checks throw LevelError.
#pragma once

#include "puzzle/rules/CrossKeyword.h"
#include "puzzle/words/WordData.h"

namespace peldram {

// What the creator needs. The level may be uncut, or cut for an earlier layout. Returns its answers.
std::vector<CrossKeyword> CheckEditableLevel(const WordData::LEVEL& level);

// What the board needs: the pieces spell every answer's word at least once. Returns the answers.
std::vector<CrossKeyword> CheckPlayableLevel(const WordData::LEVEL& level);

// That a playable level can be finished with so many pieces on the board at a time. The board deals more only when a
// word is solved, so pieces dealt in an order in which no word lies whole among them leave the player stuck.
void CheckFinishableLevel(const WordData::LEVEL& level, std::span<const CrossKeyword> keywords, int fitCount);

} // namespace peldram
