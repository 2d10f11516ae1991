// The first level's lesson: a finger that goes, over and over, from a letter to the place where its piece continues the
// word, with a faint copy of the piece lying there.
#pragma once

#include "puzzle/board/Anagram.h"

namespace peldram {

class FingerTutorial final : public Component {
public:
    PELDRAM_TYPE

    // The word that a level teaches with. The package name is compared exactly.
    static std::optional<std::string> GetLevelTutos(std::string_view packageName, int levelIndex);

    // Nothing shows unless the word's letters are all on the board.
    void ShowTutorial(std::string firstKeyword);
    // Also hides the object.
    void Stop();

    // The word shown last.
    const std::string& Keyword() const { return mFingerKeyword; }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    void SetPath(const Anagram::LetterWidgets& letterList, CrossDir dir);
    void ShowCopy(GameObject& piece, Vector3 shift);
    void Show();
    void KillLoop();
    Vector3 WorldPointToLocal(Vector3 point) const;

    // Start and end.
    std::array<Vector3, 2> fingerPath{};
    Handle<GameObject> finger;
    Handle<GameObject> mCopyBoxWidgetRoot;
    std::string mFingerKeyword;
};

} // namespace peldram
