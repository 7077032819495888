#include "WidgetFixture.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/TextField.h"

#include <variant>

namespace gatewake {
namespace {

/// A field of 200 by 44 with its lower left corner at (100, 100), set up as the shared template sets it: a label
/// 8 pixels inside each side, and a caret that hangs on the label's left edge.
class TextFieldEditTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        MakeCanvas();
        const Ref<Widget> box = Add(root, "Name", Point(0, 0), {200, 44}, {100, 100});
        box->Pivot = Vec2(0, 0);
        AddTo<Image>(box);
        text = Add(&box->GetGameObject(), "Text", {}, {-16, 0});
        label = AddTo<Label>(text);
        label->Wrap = false;
        caret = Add(&text->GetGameObject(), "Caret", Point(0, 0.5), {2, 20});
        caret->Pivot = Vec2(0.5, 0.5);
        AddTo<Image>(caret);
        caret->GetGameObject().SetActive(false);
        field = AddTo<TextField>(box);
        field->label = label;
        field->caret = caret;
        field->Placeholder = "Pilot name";
        Show();
    }

    void Focus() { Tap({290, 120}); }

    static void Type(std::string typed) {
        Input::Push(TextEvent{std::move(typed)});
        RunFrames(1);
    }

    static void Press(Key key) {
        Input::Push(KeyEvent{key, true});
        Input::Push(KeyEvent{key, false});
        RunFrames(1);
    }

    double CaretX() const { return caret->GetScreenRect().Centre().x; }
    Rect TextBox() const { return text->GetScreenRect(); }
    /// The middle of the n-th character as the label drew it, in display pixels.
    Vec2 CharacterAt(int index) const {
        return text->GetToScreen().Apply(label->GetLayout().glyphs[static_cast<std::size_t>(index)].box.Centre() +
                                         text->GetRect().Min() - Vec2(label->Scroll, 0));
    }

    Ref<Widget> text;
    Ref<Label> label;
    Ref<Widget> caret;
    Ref<TextField> field;
};

using Step = std::variant<Key, std::string>;

struct EditCase {
    std::string name;
    int limit;
    std::string start;
    std::vector<Step> steps;
    std::string text;
    int caretIndex;
};

TEST_F(TextFieldEditTest, MovesTheCaretByCharacterAndEditsWhereItStands) {
    const std::vector<EditCase> cases{
        {"typed at the caret", 0, "Zoë", {Key::Left, "x"}, "Zoxë", 3},
        {"delete after it", 0, "Zoë", {Key::Home, Key::Delete}, "oë", 0},
        {"backspace before it", 0, "Zoë", {Key::Left, Key::Backspace}, "Zë", 1},
        {"nothing before the start", 0, "Zoë", {Key::Home, Key::Left, Key::Backspace}, "Zoë", 0},
        {"nothing after the end", 0, "Zoë", {Key::End, Key::Right, Key::Delete}, "Zoë", 3},
        {"several characters at once", 0, "ab", {Key::Home, Key::Right, "日本"}, "a日本b", 3},
        {"what fits under the limit", 5, "abcd", {Key::Home, "xyz"}, "xabcd", 1},
        {"nothing into a full field", 4, "abcd", {Key::Left, Key::Left, "x"}, "abcd", 2},
        {"one line only", 0, "", {"Nova\nPrime\t!\r"}, "NovaPrime!", 10},
    };
    Focus();
    for (const EditCase& each : cases) {
        SCOPED_TRACE(each.name);
        field->CharacterLimit = each.limit;
        field->SetText(each.start);
        for (const Step& step : each.steps) {
            if (const Key* key = std::get_if<Key>(&step))
                Press(*key);
            else
                Type(std::get<std::string>(step));
        }
        EXPECT_EQ(field->GetText(), each.text);
        EXPECT_EQ(field->GetCaretIndex(), each.caretIndex);
        EXPECT_TRUE(field->HasFocus());
    }
}

TEST_F(TextFieldEditTest, SlidesALongLineToKeepTheCaretInSight) {
    Focus();
    Type("Cargo holds of the freighter fill slowly at the outer docks");
    const Rect box = TextBox();
    EXPECT_GT(label->Scroll, 0);
    EXPECT_NEAR(CaretX(), box.Max().x, 1);
    EXPECT_FALSE(label->GetLayout().isTruncated); // no ellipsis while typing
    // What runs past the label's sides is clipped away.
    const auto& runs = root->GetComponent<Canvas>()->GetBatch()->GetRuns();
    EXPECT_TRUE(std::ranges::any_of(runs, [&](const FlatBatch::Run& run) { return run.clip == box; }));

    Press(Key::Home);
    EXPECT_EQ(label->Scroll, 0);
    EXPECT_NEAR(CaretX(), box.x, 1);
    for (int i = 0; i < 20; ++i)
        Press(Key::Right);
    EXPECT_GE(CaretX(), box.x);
    EXPECT_LE(CaretX(), box.Max().x + 1e-9);

    // Shortened from the end, the line slides back rather than leave blank room after its last character.
    Press(Key::End);
    for (int i = 0; i < 40; ++i)
        Press(Key::Backspace);
    EXPECT_EQ(label->Scroll, 0);

    Type(" and the docks beyond the gate");
    Press(Key::Return);
    EXPECT_EQ(label->Scroll, 0);
    EXPECT_TRUE(label->GetLayout().isTruncated);
}

TEST_F(TextFieldEditTest, AClickPutsTheCaretBetweenTheNearestCharacters) {
    field->SetText("Zoë!");
    RunFrames(1);
    // The click that gives the focus places the caret as well: here on the right half of the "ë", which is two bytes.
    const Vec2 umlaut = CharacterAt(2);
    Tap(umlaut + Vec2(2.5, 0));
    EXPECT_EQ(field->GetCaretIndex(), 3);
    Tap(umlaut - Vec2(2.5, 0));
    EXPECT_EQ(field->GetCaretIndex(), 2);
    Type("x");
    EXPECT_EQ(field->GetText(), "Zoxë!");

    Tap({TextBox().Max().x - 2, 120}); // beyond the end of the text
    EXPECT_EQ(field->GetCaretIndex(), 5);
    Tap({TextBox().x - 4, 120}); // in the field's margin before the text
    EXPECT_EQ(field->GetCaretIndex(), 0);
    EXPECT_NEAR(CaretX(), TextBox().x, 1);
}

TEST_F(TextFieldEditTest, TheCaretBlinksOnlyWhileTheFieldHasTheFocus) {
    EXPECT_FALSE(caret->IsShown());
    Focus();
    // Empty, the field keeps its placeholder, with the caret before it.
    EXPECT_EQ(label->Text, "Pilot name");
    EXPECT_EQ(label->color, Theme::QuietText);
    EXPECT_TRUE(caret->IsShown());
    EXPECT_NEAR(CaretX(), TextBox().x, 1);

    int shownFrames = 0;
    int hiddenFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        ++(caret->IsShown() ? shownFrames : hiddenFrames);
    }
    EXPECT_GT(shownFrames, 40);
    EXPECT_GT(hiddenFrames, 40);

    // Typing shows it at once, after what was typed.
    ASSERT_TRUE(RunUntil([&] { return !caret->IsShown(); }, 1));
    Type("<b>Ace");
    EXPECT_TRUE(caret->IsShown());
    EXPECT_GT(CaretX(), TextBox().x + 20);
    // Typed text is shown as it is, tags and all, to the player and to the driver.
    EXPECT_EQ(label->GetShownText(), "<b>Ace");

    Press(Key::Escape);
    RunSeconds(1.2);
    EXPECT_FALSE(caret->IsShown());
}

} // namespace
} // namespace gatewake
