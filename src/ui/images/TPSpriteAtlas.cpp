/*
 * The sprite list is the authority, and the map from name to position is a cache over it. Setting
 * or sorting the list rebuilds the map, and GetSprite rebuilds it when it turns out to be stale.
 * Prefix and keyword searches walk the list itself, so they don't depend on the map.
 */
#include "ui/images/TPSpriteAtlas.h"

#include "platform/engine/Random.h"
#include "platform/engine/objects/Fields.h"

#include <algorithm>

namespace peldram {
namespace {

std::string_view NameOf(Handle<Sprite> sprite) {
    // A null sprite counts as having an empty name: it sorts first and is left out of the name
    // searches.
    return sprite ? sprite->Name() : std::string_view();
}

bool SortsBefore(Handle<Sprite> a, Handle<Sprite> b) {
    const int order = ToLower(NameOf(a)).compare(ToLower(NameOf(b)));
    // Small letters first, although their codes are the higher ones.
    return order != 0 ? order < 0 : NameOf(a) > NameOf(b);
}

template <class Predicate>
std::vector<std::string> NamesWhere(const std::vector<Strong<Sprite>>& sprites, Predicate wanted) {
    std::vector<std::string> names;
    for (const Handle<Sprite>& sprite : sprites) {
        if (const std::string_view name = NameOf(sprite); !name.empty() && wanted(name))
            names.emplace_back(name);
    }
    return names;
}

} // namespace

const Type& TPSpriteAtlas::StaticType() {
    static const Type type = Describe<TPSpriteAtlas, Component>("TPSpriteAtlas")
                                 .With("spriteTexture", &TPSpriteAtlas::spriteTexture)
                                 .With("spriteList", &TPSpriteAtlas::mSprites)
                                 .Build();
    return type;
}

void TPSpriteAtlas::SetSpriteList(std::vector<Strong<Sprite>> sprites) {
    mSprites = std::move(sprites);
    MarkSpriteListAsChanged();
}

void TPSpriteAtlas::SortAlphabetically() {
    // The sort is stable so that sprites of the same name keep their order, on which GetSprite's
    // choice between them depends.
    std::ranges::stable_sort(mSprites, SortsBefore);
    MarkSpriteListAsChanged();
}

void TPSpriteAtlas::MarkSpriteListAsChanged() {
    mSpriteIndices.clear();
    for (std::size_t i = 0; i < mSprites.size(); ++i)
        mSpriteIndices[std::string(NameOf(mSprites[i]))] = i;
}

Handle<Sprite> TPSpriteAtlas::GetSprite(std::string_view name) {
    if (name.empty())
        return {};
    // The index lacks the sprites that came with the template, and any that has been renamed.
    if (!LookUp(name) && std::ranges::find(mSprites, name, NameOf) != mSprites.end())
        MarkSpriteListAsChanged();
    return LookUp(name);
}

std::optional<std::string> TPSpriteAtlas::GetRandomSprite(std::string_view startsWith) {
    // An empty prefix finds nothing here, but every name starts with it, so the choice is then
    // among all named sprites.
    if (GetSprite(startsWith))
        return std::string(startsWith);
    const auto names = NamesWhere(mSprites, [&](std::string_view name) { return name.starts_with(startsWith); });
    if (names.empty())
        return std::nullopt;
    return names[Random::Range(0, static_cast<int>(names.size()))];
}

std::vector<std::string> TPSpriteAtlas::GetListOfSprites(std::string_view match) const {
    const auto equal = NamesWhere(mSprites, [&](std::string_view name) { return EqualsIgnoreCase(name, match); });
    // Just the first is returned, even if several names differ only in letter case.
    if (!equal.empty())
        return {equal.front()};

    // Folded, so that a keyword finds a name in any letter case, not only in ASCII.
    const std::string foldedMatch = FoldCase(match);
    // The keywords are views into foldedMatch, which therefore has to outlive them.
    const std::vector<std::string_view> keywords = Split(foldedMatch, ' ');
    return NamesWhere(mSprites, [&](std::string_view name) {
        const std::string foldedName = FoldCase(name);
        // "btn red" finds "Red_Btn_Big", in any word order, but not "btn_blue". An empty match
        // lets every named sprite through.
        return std::ranges::all_of(keywords, [&](auto word) { return foldedName.find(word) != std::string::npos; });
    });
}

Handle<Sprite> TPSpriteAtlas::LookUp(std::string_view name) const {
    const auto found = mSpriteIndices.find(name);
    // The name is compared again because a sprite may have been renamed since it was indexed; such
    // an entry counts as a miss.
    if (found == mSpriteIndices.end() || NameOf(mSprites[found->second]) != name)
        return {};
    return mSprites[found->second];
}

} // namespace peldram
