/*
 * Plays the word game's sounds by handing ids to AudioSourceMgr.
 */
#include "puzzle/words/WordSound.h"

#include "ui/audio/AudioSourceMgr.h"

namespace peldram {

void WordSound::Play(int id) {
    AudioSourceMgr::PlaySound(id);
}

} // namespace peldram
