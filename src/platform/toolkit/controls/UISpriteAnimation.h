// Steps the sprite on its object through those sprites of its atlas whose names have a prefix, in unscaled time.
// Numbers in the names count as numbers: "coin10" follows "coin9".
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class UISpriteAnimation : public Component {
public:
    PELDRAM_TYPE

    bool IsPlaying() const { return mPlaying; }
    // Shows the first frame and plays on from there.
    void Restart();

    std::string namePrefix;
    float framesPerSecond = 30;
    // Otherwise it stops on the last frame.
    bool loop = true;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;

    void ListFrames();
    void ShowFrame();

    bool mPlaying = true;
    std::vector<std::string> mFrames;
    // In frames.
    float mPosition = 0;
};

} // namespace peldram
