/*
 * Plays solved words back, announces a cleared level, and shows meanings, compliments, hints and
 * the tutorial finger. A drop enters at CheckingAnswerClassic, which starts the letters of its
 * words and then takes them one by one through ClearLevel, the meaning and the compliment.
 * ClearLevel may run scripts that replace the level, so a false result ends the work at once.
 * Hints and the tutorial both light letters through CoAnimateHintLetter, and hints share the two
 * meaning slots with solved words.
 */
#include "assets/pools/PrefabManager.h"
#include "core/UTF8.h"
#include "platform/toolkit/text/UILabel.h"
#include "platform/tween/Tweens.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/board/CrossBoard.h"
#include "puzzle/board/FingerTutorial.h"
#include "puzzle/words/WordGlobal.h"
#include "puzzle/words/WordSound.h"
#include "tables/MBLocalization.h"
#include "ui/effects/TweenExtension.h"

namespace peldram {
namespace {

constexpr float kAnswerSeconds = 0.48f;
constexpr float kComplimentStagger = 0.12f;
constexpr float kComplimentSeconds = 0.48f;
constexpr float kUnknownComplimentSeconds = 0.18f;
constexpr Vector3 kPopUpScale{0.2f, 0.2f, 1};
constexpr int kMeaningPadding = 48;
constexpr int kMeaningHeight = 68;

// In the order of WordGlobal::ComplimentKEY.
constexpr std::string_view kComplimentTemplates[] = {"addons/lanterns/GOOD", "addons/lanterns/GREAT"};

void PlayGoodVocie() {
    WordSound::Play(WordSound::GOOD);
}

} // namespace

bool Anagram::CheckingAnswerClassic(std::span<const CrossKeyword> answerlist) {
    if (!answerlist.empty())
        WordSound::Play(WordSound::CORRECT);
    DisableChinese();
    // Every word starts to play before the scripts can hear of a clear, so that what a handler does to the board, such
    // as the thumbnail, comes after all of them.
    std::vector<float> answerTimes;
    for (const CrossKeyword& keyword : answerlist)
        answerTimes.push_back(CheckingAnswerBoard(keyword, true));
    for (std::size_t index = 0; index < answerlist.size(); ++index) {
        const CrossKeyword& keyword = answerlist[index];
        // After a false result the board and its words may be gone, so nothing more may be read
        // from them.
        if (!ClearLevel(answerTimes[index]))
            return false;
        ShowMeaning(keyword, index);
        ShowCompliment(keyword, static_cast<int>(index));
        // Only the word being taught ends the lesson; solving another one first leaves it running.
        if (mIsInitTutorial && fingerTuto->Keyword() == keyword.Word())
            EndTutorial();
    }
    return true;
}

void Anagram::CheckingAnswer(const CrossKeyword& keyword, bool isAnimation) {
    if (mBoard)
        ClearLevel(CheckingAnswerBoard(keyword, isAnimation));
}

// Returns how long the letters take.
float Anagram::CheckingAnswerBoard(const CrossKeyword& keyword, bool isAnimation) {
    int order = 0;
    for (const auto& letter : GetCheckingAnswerBox(keyword))
        letter->CheckingAnswerLetter(++order, isAnimation);
    // After the loop, order is the number of letters: an animated word of three takes 0.48 seconds
    // plus three staggers. A word that is not whole in one piece has no letters here and gives
    // 0.48, or 0 without animation.
    return (isAnimation ? kAnswerSeconds : 0) + CrossBlockWidget::kAnswerStagger * order;
}

// The word's letters when one piece holds them all.
Anagram::LetterWidgets Anagram::GetCheckingAnswerBox(const CrossKeyword& keyword) const {
    // Each cell is looked for in this one piece, so a word spread over two touching pieces yields
    // no letters. The test also meets the condition of CheckIsHintLetter that the cell is on the
    // board.
    const Piece* piece = mBoard->PieceAt(keyword.Cell());
    LetterWidgets letters;
    for (int i = 0; i < keyword.Length(); ++i) {
        if (!piece || !piece->Find(keyword.Cell(i)))
            return {};
        letters.push_back(CheckIsHintLetter(keyword.Cell(i)));
    }
    return letters;
}

// False when the level is no longer the one in play.
bool Anagram::ClearLevel(float answerTime) {
    // True here means carry on: words are left, no event is sent, and the caller goes on to the
    // meaning.
    if (!mBoard->Answers().AreAllSolved())
        return true;
    const bool isSameLevel = CoShowClearClassic();
    mLastAnswerTime = answerTime;
    if (isSameLevel)
        mIsLevelClear = true;
    return isSameLevel;
}

bool Anagram::CoShowClearClassic() {
    return SendEvent("PELDRAM_PUZZLE_CLEARED");
}

void Anagram::ShowCompliment(const CrossKeyword& keyword, int index) {
    const std::string key = WordGlobal::GetIsCompliment(keyword.Word(), mBoard->Level().complimentKeywordSave);
    // A word without a compliment leaves mLastComplimentTime as the last one set it.
    if (key.empty())
        return;
    // Stands when the key is unknown or no pop-up can be spawned; ShowComplimentText replaces it
    // with 0.48 once there is one.
    mLastComplimentTime = kUnknownComplimentSeconds;
    ShowComplimentText(key, index, (index + 1) * kComplimentStagger);
}

void Anagram::ShowComplimentText(std::string_view key, int index, float afterSecs) {
    // An unknown key gives the size of ComplimentKEY and is turned away below. A known one indexes
    // kComplimentTemplates, so a new key needs a template at the same place.
    const std::size_t kind = std::ranges::find(WordGlobal::ComplimentKEY, key) - WordGlobal::ComplimentKEY.begin();
    if (kind == WordGlobal::ComplimentKEY.size())
        return;
    // Stacks the compliments of one drop: the first at height 8, the second at 98.
    const Vector3 position{0, index * 90 + 8, 0};
    const auto popUp = PrefabPoolExtensions::SpawnGameObject(ab->COMPLIMENT, kComplimentTemplates[kind], position);
    if (!popUp)
        return;
    mLastComplimentTime = kComplimentSeconds;
    UIWidget& widget = *popUp->GetComponent<UIWidget>();
    // A pop-up that comes back from the pool has ended its last run at full size, so alpha and
    // scale are set anew each time.
    widget.SetAlpha(0);
    popUp->transform().SetLocalScale(kPopUpScale);

    // For the first word: 0.12 seconds of waiting, the sound, 0.2 more, 0.35 of growing while it
    // fades in, 0.48 of rest and 0.2 of fading out, 1.35 in all. Only then does the pop-up go back
    // to the pool.
    Tweens::MakeSequence()
        .AppendInterval(afterSecs)
        .AppendCallback(PlayGoodVocie)
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(popUp->transform(), Vector3(1), 0.35f).SetEase(Ease::OutBack))
        .Join(TweenExtension::DOFade(widget, 1, 0.12f))
        .AppendInterval(kComplimentSeconds)
        .Append(TweenExtension::DOFade(widget, 0, 0.2f))
        .SetId(popUp->transform())
        .OnComplete([popUp] { PrefabPoolExtensions::GreenRecycle(popUp); });
}

// In Chinese the meaning is the translation; in any other language it is the word itself.
void Anagram::ShowMeaning(const CrossKeyword& keyword, std::size_t index) {
    if (MBLocalization::GetIsL10n("zh_cn"))
        ShowChineseText(keyword.Word(), index);
    else
        ShowEnglishText(keyword.Word(), index);
}

void Anagram::ShowChineseText(std::string_view keyword, std::size_t index) {
    // Without a vocabulary or a meaning for the word, the slot stays hidden, as DisableChinese
    // left it.
    if (const auto meaning = mVocab ? mVocab->MeaningOf(keyword) : std::nullopt)
        ShowEnglishText(*meaning, index);
}

// Shows the text as it is.
void Anagram::ShowEnglishText(const std::string& text, std::size_t index) {
    // There are two slots, so the third word of a single drop gets no meaning shown.
    if (index >= mMeaningSlots.size())
        return;
    const auto& [background, label] = mMeaningSlots[index];
    if (!background || !label)
        return;

    background->gameObject().SetActive(true);
    label->SetText(text);
    // The width is read after the text is set, so the background fits the new text: a label 100
    // wide gets a background of 148.
    background->SetDimensions(label->Width() + kMeaningPadding, kMeaningHeight);
    // A pop still running from an earlier word would fight the new one over the scale.
    Tweens::Kill(background->transform());
    background->transform().SetLocalScale(kPopUpScale);
    Tweens::Scale(background->transform(), Vector3(1), 0.37f).SetEase(Ease::OutBack);
}

void Anagram::DisableChinese() {
    for (const MeaningSlot& slot : mMeaningSlots)
        if (slot.background)
            slot.background->gameObject().SetActive(false);
}

bool Anagram::ShowHintAnswer() {
    DisableTutorial();
    DisableChinese();
    if (!mBoard || mBoard->Level().answerdic.empty())
        return false;
    // True whenever the level has its answer cells, also when no word lies whole on the board and nothing lights up.
    // A script that charges for hints can look at the letters' glow.
    const auto keywords = mBoard->Answers().Keywords();
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        // The call is both the test and the effect: it lights the word and returns nothing when
        // the word is not all on the board. Solved words are skipped before it, so they never
        // light up.
        if (!keywords[i].isSolved && !CoAnimateHintLetter(i).empty()) {
            ShowMeaning(keywords[i], 0);
            break;
        }
    }
    return true;
}

// The cell must be on the board.
Handle<CrossBlockWidget> Anagram::CheckIsHintLetter(BlockPoint levelCell) const {
    const Piece& piece = *mBoard->PieceAt(levelCell);
    // The place of a cell within its piece is also the index of its letter, so Widgets must keep
    // the order of the piece's cells.
    return PieceView(piece.RootIndex())->Widgets()[piece.Find(levelCell).value()];
}

// Returns the letters that now glow.
Anagram::LetterWidgets Anagram::CoAnimateHintLetter(std::size_t keywordIndex) {
    LetterWidgets letters;
    for (const BlockPoint cell : mBoard->HintCells(keywordIndex))
        letters.emplace_back(CheckIsHintLetter(cell))->CoCheckingGlowLetter(true, -1);
    return letters;
}

std::pair<Anagram::LetterWidgets, CrossDir> Anagram::GetIsTutos(std::string_view keyword) {
    const auto keywords = mBoard ? mBoard->Answers().Keywords() : std::span<const CrossKeyword>();
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (keywords[i].Word() != keyword)
            continue;
        // When the same word occurs twice in the level and the first is not all on the board, the
        // search goes on to the second.
        if (LetterWidgets letters = CoAnimateHintLetter(i); !letters.empty())
            return {std::move(letters), keywords[i].dir};
    }
    return {};
}

void Anagram::StartTuto(int levelIndex) {
    const auto keyword = FingerTutorial::GetLevelTutos(WordGlobal::Current().PackageNameText(), levelIndex);
    // The flag also guards mBoard below, since it is set only by a load, which has made the board
    // by then.
    if (!mIsInitTutorial || !keyword)
        return;
    // A quick player may be ahead of the lesson.
    if (mBoard->Answers().CheckAnswerIsSolved(ToUtf16(*keyword)))
        return EndTutorial();
    // Called even while a piece is held, so that the finger knows its word. ActiveTutorial and
    // CheckingAnswerClassic later ask it for that word.
    fingerTuto->ShowTutorial(*keyword);
    if (mCurrentRoot)
        DisableTutorial();
}

void Anagram::ActiveTutorial(bool isTuto) {
    // An empty word means that no lesson has been started, so switching the finger on then hides
    // it instead.
    if (!isTuto || fingerTuto->Keyword().empty())
        return DisableTutorial();
    fingerGO->SetActive(true);
    fingerTuto->ShowTutorial(fingerTuto->Keyword());
}

void Anagram::DisableTutorial() {
    if (fingerGO->IsActiveSelf())
        fingerTuto->Stop();
}

void Anagram::EndTutorial() {
    // Also gives pinch zoom back to the player, as OnFrame ignores touches while this is set.
    mIsInitTutorial = false;
    DisableTutorial();
    ab->SetDraggable(true);
}

} // namespace peldram
