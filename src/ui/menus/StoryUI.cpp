/*
 * Turns the pages of a story with two buttons. Each turn moves the cycler and then sets the
 * buttons from its current index, so the index is the single record of where the reader is.
 */
#include "ui/menus/StoryUI.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/framework/widgets/SimpleLabelCycler.h"

namespace gatewake {

GATEWAKE_COMPONENT(StoryUI);

void StoryUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("PageCycler", PageCycler);
    fields("NextTextButton", NextTextButton);
    fields("PreviousTextButton", PreviousTextButton);
}

void StoryUI::awake() {
    ScreenBase::awake();
    if (NextTextButton)
        NextTextButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            // Other mouse buttons raise the same event and are ignored.
            if (button == MouseButton::Left)
                NextText();
        });
    if (PreviousTextButton)
        PreviousTextButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                PreviousText();
        });
}

void StoryUI::start() {
    ScreenBase::start();
    // Sets the buttons for the opening page, before any click has done so.
    UpdateButtons();
}

void StoryUI::UpdateButtons() {
    if (!PageCycler)
        return;
    // Converted to int so that zero pages give -1 below instead of wrapping to a huge unsigned
    // value. With three pages, index 0 shows next, 1 shows both and 2 shows previous.
    const int pages = static_cast<int>(PageCycler->Labels.size());
    // The pages never wrap: at either end the button that would wrap is hidden.
    if (NextTextButton)
        NextTextButton->GetGameObject().SetActive(PageCycler->CurIndex < pages - 1);
    if (PreviousTextButton)
        PreviousTextButton->GetGameObject().SetActive(PageCycler->CurIndex > 0);
}

void StoryUI::NextText() {
    if (PageCycler)
        PageCycler->CycleLabel(1);
    // Has to follow the cycling, since it reads the index that the turn leaves behind.
    UpdateButtons();
}

void StoryUI::PreviousText() {
    if (PageCycler)
        PageCycler->CycleLabel(-1);
    UpdateButtons();
}

} // namespace gatewake
