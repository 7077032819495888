#pragma once

namespace gatewake {

class Button;

/// Whether a button shows as activated. No button does: the selected look of a button is its screen's to give.
class ButtonExtensions {
public:
    static bool GetButtonActivated(const Button& /*button*/) { return false; }
    static void SetButtonActivated(Button& /*button*/, bool /*activated*/) {}
};

} // namespace gatewake
