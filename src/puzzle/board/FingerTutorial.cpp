/*
 * Plays a looping hint over the board. ShowTutorial asks Anagram for the keyword's letters and
 * direction, SetPath turns them into two local points and lays down a half-transparent copy of the
 * piece, and Show moves the finger between the points. SetPath has to run before Show, which reads
 * `fingerPath`. Stop ends the tweens and removes the copy, and runs on disabling too.
 */
#include "puzzle/board/FingerTutorial.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/Collider.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "ui/R2UITools.h"

namespace peldram {
namespace {

constexpr const char* kLoopId = "fingerani";
constexpr float animationSec = 2;

} // namespace

const Type& FingerTutorial::StaticType() {
    static const Type type = Describe<FingerTutorial, Component>("FingerTutorial").Build();
    return type;
}

std::optional<std::string> FingerTutorial::GetLevelTutos(std::string_view packageName, int levelIndex) {
    if (packageName == "ROOKIE" && levelIndex == 1)
        return "final";
    return std::nullopt;
}

void FingerTutorial::OnEnabled() {
    finger = R2UIPrefs::GO_FindCall_X(gameObject(), "finger");
    // It has nowhere to point until there is a path.
    if (finger)
        finger->SetActive(false);
}

void FingerTutorial::ShowTutorial(std::string firstKeyword) {
    if (!Anagram::main)
        return;
    // The keyword is stored before the letters are looked up, so Keyword() changes even when the
    // lookup comes back empty.
    mFingerKeyword = std::move(firstKeyword);
    const auto [letters, dir] = Anagram::main->GetIsTutos(mFingerKeyword);
    if (letters.empty())
        return;
    SetPath(letters, dir);
    Show();
}

// From the last letter in the word's first piece to the cell before the next letter.
void FingerTutorial::SetPath(const Anagram::LetterWidgets& letterList, CrossDir dir) {
    const auto piece = letterList.front()->PieceView();
    const auto next =
        std::ranges::find_if(letterList, [&](const auto& letter) { return letter->PieceView() != piece; });
    // The first letter is in `piece` by definition, so `next` is not the beginning and has a
    // predecessor. With letters in pieces A, A, B the source is the second letter and the target
    // the third.
    const CrossBlockWidget& source = **std::prev(next);
    // When one piece holds the whole word, `next` is the end and cannot be dereferenced, so the
    // first letter serves as the target.
    const CrossBlockWidget& target = next != letterList.end() ? **next : *letterList.front();

    // One cell against the reading direction: left for a row, up for a column, as y grows upwards
    // while words run down.
    const Vector3 back =
        dir == CrossDir::H ? Vector3(-SquareCoordinate::SizeX(), 0, 0) : Vector3(0, SquareCoordinate::SizeY(), 0);
    fingerPath = {WorldPointToLocal(source.transform().Position()),
                  WorldPointToLocal(target.transform().Position()) + back};
    // Piece and finger get the same shift, so the source letter of the copy lies where the
    // finger's path ends.
    ShowCopy(piece->gameObject(), fingerPath.back() - fingerPath.front());
}

void FingerTutorial::ShowCopy(GameObject& piece, Vector3 shift) {
    // ShowTutorial can run again without a Stop between, and the handle is about to be
    // overwritten; the former copy would stay on the board.
    if (mCopyBoxWidgetRoot)
        mCopyBoxWidgetRoot->DestroyImmediate();
    mCopyBoxWidgetRoot = piece.Instantiate(transform());
    mCopyBoxWidgetRoot->transform().SetLocalPosition(WorldPointToLocal(piece.transform().Position()) + shift);
    mCopyBoxWidgetRoot->transform().SetLocalScale(Vector3(1));
    if (const auto widget = mCopyBoxWidgetRoot->GetComponent<UIWidget>())
        widget->SetAlpha(0.5f);
    // The copy is only a picture; a press must reach what lies under it.
    for (const auto& collider : mCopyBoxWidgetRoot->GetComponentsInChildren<BoxCollider>(true))
        collider->DestroyImmediate();
}

void FingerTutorial::Show() {
    KillLoop();
    // OnEnabled looks the finger up and hides it, so the object is activated before the finger is
    // tested and shown.
    gameObject().SetActive(true);
    if (!finger)
        return;
    finger->SetActive(true);
    finger->transform().SetLocalPosition(fingerPath.front());
    // One round takes 0.1 + 2 + 0.5 = 2.6 seconds and repeats until KillLoop removes the sequence
    // by its id.
    Tweens::MakeSequence()
        .AppendInterval(0.1f)
        .Append(Tweens::LocalMove(finger->transform(), fingerPath.back(), animationSec).SetSnapping())
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetId(kLoopId);
}

void FingerTutorial::Stop() {
    KillLoop();
    // Deactivating the object below can lead back here through OnDisabled. The handle is emptied
    // first, so a second pass finds no copy to destroy.
    if (const auto copy = std::exchange(mCopyBoxWidgetRoot, nullptr))
        copy->Destroy();
    gameObject().SetActive(false);
}

void FingerTutorial::KillLoop() {
    Tweens::Kill(kLoopId);
    Tweens::Kill(transform());
    if (finger)
        Tweens::Kill(finger->transform());
}

Vector3 FingerTutorial::WorldPointToLocal(Vector3 point) const {
    return {Vector2(transform().InverseTransformPoint(point)), 0};
}

} // namespace peldram
