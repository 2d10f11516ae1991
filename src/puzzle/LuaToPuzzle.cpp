/*
 * Registers the functions through which scripts reach the word puzzle, its level data, the level
 * creator and the menus, with one named group for each method. Most of the puzzle and creator
 * functions find their scene object when they are called, not when they are registered, and do
 * nothing or give a fallback value if there is none. Level numbers that scripts count from 1 are
 * turned into indexes from 0 where the called code wants an index.
 */
#include "puzzle/LuaToPuzzle.h"

#include "puzzle/board/FingerTutorial.h"
#include "puzzle/creator/WordCreatorScene.h"
#include "puzzle/menus/BlockFlowHandler.h"
#include "puzzle/menus/WordLINE.h"
#include "puzzle/words/WordGlobal.h"
#include "script/LuaRgsHelper.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// A script function that calls the live instance of T, if there is one.
template <class T, class... Args>
auto OnMain(void (T::*method)(Args...)) {
    // The arguments are spelled out as Args, so the returned function has the same parameter types
    // as the method. Its result, if it has one, is dropped.
    return [method](Args... args) {
        if (T::main)
            (*T::main.*method)(args...);
    };
}

auto OnCreatorLevel(void (WordCreatorScene::*method)(int index)) {
    // Level 1 for a script is index 0 here. A plain n - 1 would be undefined for the smallest int.
    return [call = OnMain(method)](int n) { call(WrappingSub(n, 1)); };
}

} // namespace

void LuaToPuzzle::RegisterWordPuzzle() {
    const auto scope = RgsM("WordPuzzle");
    // Gives a number and not a boolean. In Lua 0 counts as true, so scripts have to compare the
    // result with 1.
    FunctionX("ClickUseHint", [] { return Anagram::main && Anagram::main->ShowHintAnswer() ? 1 : 0; });
    // The flag goes by script truth: only nil, false and nothing at all load without the tutorial.
    FunctionX("LoadLevel", [](int level, bool tutorial) {
        // The level goes on as the script gave it, without the shift by one that the creator's
        // functions make.
        if (Anagram::main)
            Anagram::main->LoadLevel(level, tutorial);
    });
    FunctionX("ClearAnimation", [] { return Anagram::main ? Anagram::main->LastAnswerTime() : 0.12f; });
    FunctionX("FadeAnimation", [] {
        if (!Anagram::main)
            return 0.42f;
        // More than a query: asking for the time also calls DisableChinese.
        Anagram::main->DisableChinese();
        return Anagram::main->LastComplimentTime();
    });
    FunctionX("GetIsTutoLevel", [](const std::string& package, int level) {
        return FingerTutorial::GetLevelTutos(package, level).has_value();
    });
    FunctionX("StartTuto", OnMain(&Anagram::StartTuto));
    FunctionX("CenteringFitBlock", OnMain(&Anagram::CenteringThumbnailFitBlock));
    FunctionX("ClearCrossBoard", OnMain(&Anagram::ClearBoxWidgetRoot));
    FunctionX("CrossFitCount", [](int mode) {
        // Nothing is remembered while there is no Anagram, so a script must set the mode after one
        // exists.
        if (Anagram::main)
            Anagram::main->mFitMode = static_cast<CrossFitMode>(mode);
    });
}

void LuaToPuzzle::RegisterWordGlobal() {
    const auto scope = RgsM("WordGlobal");
    FunctionX("GetPackageName", [] { return WordGlobal::Current().mPackageName; });
    FunctionX("IsValidLevel", [](int n) {
        const int count = WordGlobal::Current().mPackage.GetCount();
        // For 5 levels this accepts 1 to 5. For an empty package the lower bound drops to 0, so 0
        // is accepted and nothing else.
        return n >= std::min(count, 1) && n <= count;
    });
    // What a level is, as the player's progress knows it: its words, which stay with it wherever it moves.
    FunctionX("GetAnswers", [](int n) -> std::optional<std::string> {
        const WordData::VOCAB* vocab = WordGlobal::Current().mPackage.FindVocab(WrappingSub(n, 1));
        // An unknown level gives nil, while a level without answers gives an empty text.
        if (!vocab)
            return std::nullopt;
        std::string answers;
        // The separator goes only between answers: "cat" and "dog" become "cat|dog".
        for (const std::string& answer : vocab->answers)
            answers += (answers.empty() ? "" : "|") + answer;
        return answers;
    });
    FunctionX("IsValidPackage", [](const std::string& name) { return WordGlobal::IsValidPackage(name); });
    FunctionX("IsValidAnswerPackage", [](const std::string& name) { return WordGlobal::IsValidAnswerPackage(name); });
    FunctionX("CreatePackage", WordGlobal::PreparePackage);
    // A name that is no text is kept as none, and given back as nil.
    FunctionX("LoadPackage", [](const std::optional<std::string>& name) { WordGlobal::LoadPackage(name); });
}

void LuaToPuzzle::RegisterWordCreator() {
    const auto scope = RgsM("WordCreator");
    FunctionX("LoadLevelDraw", OnCreatorLevel(&WordCreatorScene::LoadLevelDraw));
    FunctionX("LoadRandomDraw", OnCreatorLevel(&WordCreatorScene::LoadRandomDraw));
    // This one and PlayGame take OnMain directly, as no level number has to be shifted.
    FunctionX("ShowCrossBoard", OnMain(&WordCreatorScene::ShowCrossBoard));
    FunctionX("PlayGame", OnMain(&WordCreatorScene::OnClickLoad));
    FunctionX("SaveLevel", OnCreatorLevel(&WordCreatorScene::SaveLevel));
    FunctionX("ClickCutup", OnCreatorLevel(&WordCreatorScene::SaveUpdateCutterLevel));
}

void LuaToPuzzle::RegisterWordLINE() {
    const auto scope = RgsClass<WordLINE, Component>("WordLINE");
    FunctionX("SetLinePosition", [](WordLINE* line, int index) {
        // These functions work on the line that the script passes, not on a single live instance,
        // so each checks it for null.
        if (line)
            line->SetLinePosition(index);
    });
    FunctionX("GetRadioArray", [](WordLINE* line) -> HostValue {
        if (!line)
            return {};
        // Each call builds a new array, so a script that changes it leaves the line's own list as
        // it was.
        HostValues slots;
        for (const Handle<GameObject>& slot : line->GetRadioArray())
            slots.emplace_back(Handle<Object>(slot));
        return std::make_shared<ValueArray>(std::move(slots));
    });
}

void LuaToPuzzle::RegisterBlockFlowing() {
    const auto scope = RgsM("BlockFlowing");
    FunctionX("GetTopPosition", [] {
        const Vector2 position = BlockFlowHandler::main->GetTopPosition();
        // Handed over as two separate numbers, x first, and not as a Vector2.
        return std::tuple(position.x, position.y);
    });
}

} // namespace peldram
