/*
 * Puts one small scripted scene at a time among the game's own content and checks that a broken
 * reference or a repeated id in it is reported at its file and line. A row holds the whole text of
 * the scene, which is mounted under one fixed path after the game's content. The two passes of the
 * check then run over everything mounted, and the row's expected text is compared with the start
 * of the errors. The first row is the counterpart of the others: a script that must pass without
 * any error.
 */
#include "support/TestSupport.h"

#include "game/engine/core/ContentCheck.h"
#include "platform/content/Resources.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

/// A world scene with a script, and the start of the one fault that the content check must find in it: file, line
/// and what is wrong. Empty when the script holds no fault.
struct BrokenScript {
    // Also gives the test its name, once everything but letters and digits is dropped.
    std::string_view what;
    // The complete text of the scene file. The expected line number counts from its first line,
    // "name: Scripted".
    std::string scene;
    // Compared with the start of an error, so the message may go on after it. It must begin with
    // the same path as ScenePath.
    std::string expected;
};

// The expected texts of the table spell this path out again, so a change here has to be made in
// them too.
constexpr std::string_view ScenePath = "Scenes/Worlds/Scripted.yaml";

/// Everything that `gatewake-sim content` reports.
std::vector<std::string> checkContent() {
    std::vector<std::string> errors = Resources::Validate().errors;
    // The second pass runs only when the first finds nothing. Any fault in the files of the game
    // itself would therefore keep the checks of the second pass from running on the script.
    if (errors.empty())
        errors = CheckLoadedContent();
    return errors;
}

class ScriptCheck : public testing::TestWithParam<BrokenScript> {};

} // namespace

// Here beside the other checks of the whole content, which names components of every floor.
TEST_P(ScriptCheck, FindsTheFaultAtItsFileAndLine) {
    MountContent();
    // Mounted after the game's content, so that the scene is checked together with it and not
    // alone.
    Resources::MountText(ScenePath, GetParam().scene);
    const std::vector<std::string> errors = checkContent();
    // An empty expectation cannot go through the prefix matcher, since any error starts with an
    // empty string and a report without errors would then fail. The sound script needs exactly
    // that report.
    if (GetParam().expected.empty())
        EXPECT_THAT(errors, testing::IsEmpty());
    else
        EXPECT_THAT(errors, testing::Contains(testing::StartsWith(GetParam().expected)));
}

const BrokenScript brokenScripts[] = {
    {"a sound script",
     "name: Scripted\nchildren:\n"
     "  - {name: Talk, DialogBase: {UniqueId: 1, EntryDialogStage: Hello}}\n"
     "  - {name: Hello, DialogStage: {UniqueId: 1}}\n"
     "  - {name: Note, TriggerGroup: {UniqueId: 1}, Action_PlayerMessage: {Message: {UniqueId: 5}}}\n"
     "  - {name: Read, TriggerGroup: {UniqueId: 2}, Trigger_OpenMessage: {MessageId: 5}}\n"
     "  - {name: Spare, TriggerGroup: {UniqueId: 0}, TriggerAlways: {}}\n"
     "  - {name: Spare2, TriggerGroup: {UniqueId: 0}, TriggerAlways: {}}\n",
     ""},
    {"a condition naming an object the scene lacks",
     "name: Scripted\nchildren:\n"
     "  - name: Watch\n    TriggerGroup: {UniqueId: 1}\n    Trigger_UnitsAreDestroyed: {Units: [Ghost]}\n",
     "Scenes/Worlds/Scripted.yaml:5: There is no object 'Ghost' in this file."},
    {"an action naming a stage the scene lacks",
     "name: Scripted\nchildren:\n"
     "  - name: Open\n    TriggerGroup: {UniqueId: 1}\n    Action_ChangeDialogStage: {Stage: Nowhere}\n",
     "Scenes/Worlds/Scripted.yaml:5: There is no object 'Nowhere' in this file."},
    {"a condition naming an object that is no stage",
     "name: Scripted\nchildren:\n"
     "  - name: Wait\n    TriggerGroup: {UniqueId: 1}\n    Trigger_DialogStageFinished: {DialogStage: Wait}\n",
     "Scenes/Worlds/Scripted.yaml:5: 'Wait' has no DialogStage."},
    {"an action naming a dialog the scene lacks",
     "name: Scripted\nchildren:\n"
     "  - name: Allow\n    TriggerGroup: {UniqueId: 1}\n    Action_SetDialogAllowed: {Dialog: Nobody}\n",
     "Scenes/Worlds/Scripted.yaml:5: There is no object 'Nobody' in this file."},
    {"a trigger group id used twice",
     "name: Scripted\nchildren:\n"
     "  - {name: First, TriggerGroup: {UniqueId: 4}, TriggerAlways: {}}\n"
     "  - {name: Second, TriggerGroup: {UniqueId: 4}, TriggerAlways: {}}\n",
     "Scenes/Worlds/Scripted.yaml:4: Second: trigger group id 4 is also the id of First"},
    {"a dialog id used twice",
     "name: Scripted\nchildren:\n"
     "  - {name: First, DialogBase: {UniqueId: 2}}\n"
     "  - {name: Second, DialogBase: {UniqueId: 2}}\n",
     "Scenes/Worlds/Scripted.yaml:4: Second: dialog id 2 is also the id of First"},
    {"a dialog stage id used twice",
     "name: Scripted\nchildren:\n"
     "  - {name: First, DialogStage: {UniqueId: 3}}\n"
     "  - {name: Second,\n     DialogStage: {UniqueId: 3}}\n",
     "Scenes/Worlds/Scripted.yaml:5: Second: dialog stage id 3 is also the id of First"},
    {"a message id used twice",
     "name: Scripted\nchildren:\n"
     "  - {name: First, TriggerGroup: {UniqueId: 1}, Action_PlayerMessage: {Message: {UniqueId: 9}}}\n"
     "  - {name: Second, TriggerGroup: {UniqueId: 2}, Action_PlayerMessage: {Message: {UniqueId: 9}}}\n",
     "Scenes/Worlds/Scripted.yaml:4: Second: message id 9 is also the id of First"},
    {"a message template id used twice",
     "name: Scripted\nchildren:\n"
     "  - {name: First, MessageTemplate: {UniqueId: 6}}\n"
     "  - {name: Second, MessageTemplate: {UniqueId: 6}}\n",
     "Scenes/Worlds/Scripted.yaml:4: Second: message template id 6 is also the id of First"},
    {"an opened message that nothing sends",
     "name: Scripted\nchildren:\n"
     "  - {name: Note, TriggerGroup: {UniqueId: 1}, Action_PlayerMessage: {Message: {UniqueId: 5}}}\n"
     "  - name: Read\n    TriggerGroup: {UniqueId: 2}\n    Trigger_OpenMessage: {MessageId: 6}\n",
     "Scenes/Worlds/Scripted.yaml:6: Read: message 6 is sent by no message action of the scene"},
    {"an opened message left at its default",
     "name: Scripted\nchildren:\n"
     "  - {name: Read, TriggerGroup: {UniqueId: 2}, Trigger_OpenMessage: {}}\n",
     "Scenes/Worlds/Scripted.yaml:3: Read: message -1 is sent by no message action of the scene"},
    {"a group state that no group enters",
     "name: Scripted\nchildren:\n"
     "  - {name: Docked, TriggerGroup: {UniqueId: 1}, Trigger_GroupInState: {State: Docking}}\n",
     "Scenes/Worlds/Scripted.yaml:3: Docked: no AI group enters the state Docking"},
};

INSTANTIATE_TEST_SUITE_P(BrokenScripts, ScriptCheck, testing::ValuesIn(brokenScripts),
                         [](const testing::TestParamInfo<BrokenScript>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so "a sound script" becomes
                             // "asoundscript".
                             std::string name;
                             for (const char c : info.param.what)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace gatewake
