// Pictures of a part of the UI, such as the thumbnail of a cleared board.
#pragma once

#include "platform/engine/graphics/Image.h"

#include <optional>
#include <string>

namespace peldram {

class Camera;
class GameObject;

// What the camera sees of the area that the object's widgets cover; empty when that lies off the screen. With
// `isolate`, only the object's panel is drawn, and the result is nothing when it has none.
std::optional<Image> TakeSnapshot(GameObject& object, Camera& camera, bool isolate);

// As JPEG when the path ends in "jpg", else as PNG. A relative path starts at the persistent data folder. Throws when
// the file cannot be written.
void SaveSnapshot(const Image& image, const std::string& path, bool withAlpha);

} // namespace peldram
