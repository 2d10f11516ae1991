// A texture with the sprites that are cut from it, which it finds by name, by prefix and by keywords.
#pragma once

#include "core/Text.h"
#include "platform/toolkit/images/UI2DSprite.h"

#include <unordered_map>

namespace peldram {

class TPSpriteAtlas final : public Component {
public:
    PELDRAM_TYPE

    const std::vector<Strong<Sprite>>& SpriteList() const { return mSprites; }
    void SetSpriteList(std::vector<Strong<Sprite>> sprites);
    // Letter case decides only between names that are otherwise the same.
    void SortAlphabetically();
    void MarkSpriteListAsChanged();

    // Of two with the same name, the later.
    Handle<Sprite> GetSprite(std::string_view name);
    // The sprite of that very name if there is one, and else any whose name begins so.
    std::optional<std::string> GetRandomSprite(std::string_view startsWith);
    // The name that equals `match`, or else the names that contain each of its words; in any letter case.
    std::vector<std::string> GetListOfSprites(std::string_view match = {}) const;

    Strong<Texture> spriteTexture;

private:
    Handle<Sprite> LookUp(std::string_view name) const;

    std::vector<Strong<Sprite>> mSprites;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> mSpriteIndices;
};

} // namespace peldram
