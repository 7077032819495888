#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace gatewake {

class GameObject;
class Texture;

/// Pictures of a model drawn into a texture by a camera of its own, for shop lists and detail panels: the same model
/// that flies, seen at first use. The model and its camera stand far outside any sector and draw every frame until
/// the picture's object is destroyed.
class ModelPicture {
public:
    enum class View {
        /// From above with the nose up, on a clear ground, for lists; the image's colour tints it.
        Thumbnail,
        /// Three quarters from the front, lit, for a detail panel.
        Render,
    };

    /// The texture the picture draws into, or none when there is no such model. Its object (the texture's) holds the
    /// stage; destroy it to stop drawing.
    static Ref<Texture> Make(std::string_view modelPath, View view, int width, int height);
    /// The same of a model already loaded, such as the model child of a unit's in-sector template; it is copied.
    static Ref<Texture> Make(const Ref<GameObject>& model, View view, int width, int height);
    /// A picture drawn over its first few frames and then kept as it is, its camera and model switched off: for lists
    /// that show many at once, where each still costs nothing after it is drawn.
    static Ref<Texture> MakeStill(const Ref<GameObject>& model, View view, int width, int height);
};

} // namespace gatewake
