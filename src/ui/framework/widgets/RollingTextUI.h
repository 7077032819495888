#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class AudioClip;
class AudioSource;
class Label;

/// Types a text out letter by letter on the game clock, shows it, fades it out, and reports each change of state.
class RollingTextUI : public Component {
public:
    enum class ShowMessageState : int {
        None = 0,
        Building = 1,
        Show = 2,
        FadeOut = 3,
    };

    /// Played at each typing step.
    Ref<AudioClip> audioClip;
    /// Played at each typing step when there is no clip.
    Ref<AudioSource> audioSource;
    float CharsPerSecond = 20;
    /// Game seconds.
    float FadeOutTime = 1;
    /// Needed.
    Ref<Label> label;
    /// Types the text from creation.
    bool PlayOnAwake = false;
    /// When false the full text stays until cleared.
    bool ShowExpiry = true;
    /// Game seconds that the full text stays.
    float ShowTime = 3;

    /// The widget and the state before.
    Event<RollingTextUI&, ShowMessageState> StateChanged;

    void Describe(Fields& fields) override;

    ShowMessageState GetState() const { return state; }
    void SetState(ShowMessageState value);
    /// An empty text only clears.
    void SetText(std::string text);
    void Clear();
    void FinishBuilding();
    void SetLabelText();
    const std::string& GetCurrentText() const { return currentText; }

private:
    void Awake() override;
    void Update() override;
    /// The entry action of the state just taken.
    void enterState();
    void typeLetters(double now);
    void playTypingSound();

    /// Game clock at which `Show` or `FadeOut` ends.
    double curExpiryTime = 0;
    int currentCharCount = 0;
    std::string currentText;
    /// Game clock.
    double lastLetterPrint = 0;
    ShowMessageState state = ShowMessageState::None;
};

} // namespace gatewake
