/*
 * Drives the sample game from outside: Lua scripts read its level list and write its save, while
 * taps go through the same raycast as real input. WriteSave comes before Start, which opens the
 * game on that save. Find turns a path into an object, and TextOf, Await and Tap are built on it.
 * ClearLevel leaves the board itself to BoardDriver.
 */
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

void Player::WriteSave(Level next, int difficulty, std::string_view language, int gold) {
    mHost.StartGame();
    // Walks the levels in game order and keeps the last index seen in each package. With levels
    // a1, a2, b1, b2 and `next` at b2, cleared becomes a = 2, b = 1. An empty package matches no
    // level, so the walk runs to the end. Doubled braces come out of Format as single ones.
    RunLua(Format(R"(
        local cleared = {{}}
        for _, level in ipairs(game.levels.all) do
            if level.chapter.package == '{0}' and level.index == {1} then
                break
            end
            cleared[level.chapter.package] = level.index
        end
        game.save.Set({{cleared = cleared, difficulty = {2}, language = '{3}', gold = {4}}}))",
                  next.package, next.index, difficulty, language, gold));
    // A level that the content lacks is an error, not a save of every level.
    if (!next.package.empty())
        NumberOf(next);
}

int Player::NumberOf(Level level) {
    return std::stoi(RunLua(Format(R"(
        for number, each in ipairs(game.levels.all) do
            if each.chapter.package == '{0}' and each.index == {1} then
                return number
            end
        end
        error('there is no level {0} {1}'))",
                                   level.package, level.index)));
}

int Player::CountLevels(std::string_view package) {
    return std::stoi(RunLua(Format(R"(
        local count = 0
        for _, level in ipairs(game.levels.all) do
            count = count + ((level.chapter.package == '{0}' or '{0}' == '') and 1 or 0)
        end
        return count)",
                                   package)));
}

void Player::Start() {
    mHost.StartGame();
    Await("Home");
}

Handle<GameObject> Player::Find(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Splits at the last slash and finds the part before it first, so "Play/Panel/Button" looks
    // for Button only below Panel. A path without a slash names a frame.
    if (slash == path.npos) {
        const auto frame = R2UI2DParent::GetLuaCSFrame(std::string(path));
        return frame ? Handle(frame->gameObject()) : nullptr;
    }
    Handle<GameObject> found;
    if (const auto parent = Find(path.substr(0, slash))) {
        // The first match is kept although the walk goes on. The parent is left out, as it may
        // bear the name that is sought.
        parent->VisitTree(false, [&](GameObject& object) {
            if (!found && Handle(object) != parent && object.Name() == path.substr(slash + 1))
                found = object;
        });
    }
    return found;
}

std::string Player::TextOf(std::string_view path) {
    const auto object = Find(path);
    // A missing object yields a text that names the path, so a failed comparison shows what was
    // absent.
    return object ? object->GetComponent<UILabel>()->Text() : Format("({0} is missing)", path);
}

void Player::Await(std::string_view frame) {
    // Looked up anew at each check, since the frame may not exist yet. Full alpha means that it
    // has finished fading in.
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
    // The hit must be this very object; even a child of it that takes the ray counts as a cover.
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
