#include "support/Player.h"

#include "core/Format.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/input/UICamera.h"
#include "platform/toolkit/text/UILabel.h"
#include "puzzle/board/Anagram.h"
#include "support/Scripts.h"
#include "ui/frames/LuaCSFrame.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {

void Player::WriteSave(int rookie, int novice, int difficulty, std::string_view language, int gold) {
    mHost.StartGame();
    RunLua(Format("game.save.Set({{cleared = {{ROOKIE = {0}, NOVICE = {1}}}, difficulty = {2}, language = '{3}', "
                  "gold = {4}}})",
                  rookie, novice, difficulty, language, gold));
}

void Player::Start() {
    mHost.StartGame();
    Await("Home");
}

Handle<GameObject> Player::Find(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) {
        const auto frame = R2UI2DParent::GetLuaCSFrame(std::string(path));
        return frame ? Handle(frame->gameObject()) : nullptr;
    }
    Handle<GameObject> found;
    if (const auto parent = Find(path.substr(0, slash))) {
        parent->VisitTree(false, [&](GameObject& object) {
            if (!found && Handle(object) != parent && object.Name() == path.substr(slash + 1))
                found = object;
        });
    }
    return found;
}

std::string Player::TextOf(std::string_view path) {
    const auto object = Find(path);
    return object ? object->GetComponent<UILabel>()->Text() : Format("({0} is missing)", path);
}

void Player::Await(std::string_view frame) {
    const auto isShown = [&] { return Find(frame) && Find(frame)->GetComponent<UIPanel>()->Alpha() == 1; };
    if (!mHost.RunUntil(isShown))
        throw std::runtime_error(Format("the frame {0} does not open", frame));
}

void Player::Tap(std::string_view path) {
    const auto object = Find(path);
    if (!object)
        throw std::runtime_error(Format("{0} is not on the screen", path));
    Tap(*object);
}

void Player::Tap(const GameObject& object) {
    const Vector2 point = ScreenPointOf(object);
    if (const auto hit = UICamera::Raycast(point).object; hit.Get() != &object)
        throw std::runtime_error(Format("{0} is covered by {1}", object.Name(), hit ? hit->Name() : "nothing"));
    hand.Tap(point);
}

void Player::ClearLevel() {
    Await("Play");
    // The screen deals its board a little after it opens.
    if (!mHost.RunUntil([] { return Anagram::main && Anagram::main->Board(); }))
        throw std::runtime_error("the level is not dealt");
    if (!board.ClearLevel())
        throw std::runtime_error("the level cannot be cleared");
    Await("Cleared");
}

} // namespace peldram
