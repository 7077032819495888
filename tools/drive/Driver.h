#pragma once

#include "Script.h"

#include "platform/core/Random.h"
#include "platform/host/Input.h"
#include "platform/widgets/Widgets.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gatewake {

class Program;

/// Plays the game from a script on a simulated clock of 60 frames a second. It acts only through input events sent
/// where a widget is on the screen, so that what the player could not click, it cannot either.
class Driver {
public:
    /// `startedAt` is the stopwatch's reading when the process began, for `clock`.
    Driver(Program& program, bool isTouch, std::uint64_t seed, double startedAt);

    /// Lets errors that contain one of the texts, written between bars, pass, so that a run can go on past a fault
    /// that is known and reported.
    void Tolerate(const std::string& errors);

    /// The folder that `shot` writes its pictures in, so that every run keeps its own.
    void SetShotFolder(const std::filesystem::path& folder);

    /// Writes the name of every scene that shows something during the run to the file, once each and as it comes, so
    /// that a run that fails still tells which screens it reached.
    void ListScenesIn(const std::filesystem::path& file);

    /// Throws a `DriveError` that names the script's line at the first command that fails.
    void Run(const std::vector<ScriptLine>& lines);

private:
    using Command = void (Driver::*)(const std::string& argument);

    void run(const ScriptLine& line);
    /// Runs the lines from `begin` up to `end`, each block of `repeat` as it says; false once the game was asked to
    /// quit.
    bool runLines(const std::vector<ScriptLine>& lines, std::size_t begin, std::size_t end);
    /// Runs one line; fails, naming the line, when its command fails or the game logs an error meanwhile.
    void runChecked(const ScriptLine& line);
    /// "repeat [N tries] [S seconds] until screen CLASS" or "... until expect [@OBJECT] TEXT", then the lines of a
    /// block up to its "end": plays the block again and again until that screen or text comes, as a player repeats
    /// what works until a fight is won. The condition is looked at before each try and after each line, so that the
    /// block stops where the player would; a try whose command fails ends there and the next begins, and an error
    /// that the game logs fails at once. Once the tries or the seconds are spent it fails with what it last saw.
    /// `begin` is the index of the repeat line, `end` that of its "end"; false once the game was asked to quit.
    bool repeat(const std::vector<ScriptLine>& lines, std::size_t begin, std::size_t end);
    /// Whether a scene of that name or a screen of that class is shown, as `screen` and `repeat` wait for.
    static bool isScreenShown(const std::string& name);
    /// The errors logged so far, less those tolerated.
    int countErrors() const;
    void runFrames(int count);
    /// Runs the frame that shows what the last action did, when none has run since it ended. Every command that
    /// judges what the screen or the world shows, or aims at it, calls it first, so that it sees the screen as it
    /// stands and not as the action left it; `dump` and `shot` do not, so that a script plays the same world with
    /// them as without, and `check` reckons only with what was kept.
    void settle();
    /// Adds the scenes shown since the last look to the scene list, when there is one.
    void listNewScenes();
    void runSeconds(double seconds);
    /// Runs frames until the test holds; false when the time passes first, not counting the frames of a cinematic.
    bool runUntil(const std::function<bool()>& test, double seconds);
    /// The opening's or a scenario end's lines are being shown.
    static bool isCinematicPlaying();

    void click(const std::string& argument);
    void hold(const std::string& argument);
    void drag(const std::string& argument);
    void wheel(const std::string& argument);
    void key(const std::string& argument);
    void type(const std::string& argument);
    void wait(const std::string& argument);
    void screen(const std::string& argument);
    /// "expect [@OBJECT] TEXT": waits until a text shown (below that object, if named) holds TEXT.
    void expect(const std::string& argument);
    /// "absent [@OBJECT] TEXT": waits until no text shown (below that object, if named) holds TEXT, so that a script
    /// sees a state end, such as a pause or a target let go.
    void absent(const std::string& argument);
    void state(const std::string& argument);
    void dump(const std::string& argument);
    void shot(const std::string& argument);
    void monkey(const std::string& argument);
    void tilt(const std::string& argument);
    void load(const std::string& argument);
    /// The resource path of the scene that `load` names: a path as it is, or a file ending in .yaml, from the
    /// script's folder, whose content folder is mounted first.
    std::string mountSceneFolder(const std::string& argument);
    void audit(const std::string& argument);
    /// A press at a place of the display rather than on a control, as on the world behind the interface: given as
    /// fractions, or as names that `place` kept.
    void point(const std::string& argument);
    /// Several fingers on several controls at once, as a touch player steers and fires together.
    void fingers(const std::string& argument);
    /// As the first command: the script plays as on a touch device, as with --touch.
    void touch(const std::string& argument);
    void preference(const std::string& argument);
    void storePreference(const std::string& argument);
    /// Prints the real seconds since the drive began, for measuring how long the game takes to get somewhere.
    void clock(const std::string& argument);
    /// "read NAME[,NAME...] [@OBJECT] PATTERN": keeps the numbers that a shown text gives where its pattern has `#`,
    /// once they have stopped changing, so that a later `check` can reckon with what the player was shown.
    void read(const std::string& argument);
    /// "glance NAME[,NAME...] [@OBJECT] PATTERN": as `read`, but takes the numbers as they stand at once, for what
    /// never stands still, such as a distance in flight.
    void glance(const std::string& argument);
    void keepNumbers(const std::string& argument, double steadySeconds);
    /// "place ACROSS,DOWN [@OBJECT] CAPTION": keeps where the one thing shown with that caption is, as fractions of
    /// the display from its top left, so that `check` can tell that it moved: a target's marks as the ship turns.
    void place(const std::string& argument);
    /// "count NAME [@OBJECT] CAPTION": keeps how many things are shown with that caption, so that `check` can tell
    /// that a list grew by the rows added to it.
    void count(const std::string& argument);
    /// "compass KIND [N] [SIDE] [while KEY|CAPTION]": waits until the compass ring draws a mark of that kind (the
    /// N-th of them in the ring's order) pointing that side of the ship's nose, ahead, right, behind or left; with
    /// "while", holds the turn key or presses the control until it does, as a player steers by the ring.
    void compass(const std::string& argument);
    /// "bearing ANGLE[,ACROSS,DOWN] KIND [N]": keeps the mark's angle from the nose in degrees, to the right
    /// positive, and where it is drawn if named, for `check` and `point`.
    void bearing(const std::string& argument);
    /// "keep NAME [@OBJECT] CAPTION": keeps the caption of the first thing shown (below the object, if named) with
    /// that caption, or only the words that a `*` in it stands for, so that `$NAME` in a later line stands for them:
    /// a place or a name that the world's seed decides, taken from the screen as a player would.
    void keep(const std::string& argument);
    /// The argument with each `$NAME` replaced by what `keep` kept.
    std::string expandKept(const std::string& argument) const;
    /// The middles of the things shown (below the object, if named) with that caption or object name: texts and
    /// controls, of which one that holds another of the same name counts as that one, or else any widget on a canvas
    /// of the display, such as a mark drawn without a text.
    static std::vector<Vec2> findPlaces(std::string_view object, std::string_view name);
    /// "check EXPRESSION OP EXPRESSION": compares sums of numbers and kept names, with = != < <= > >=.
    void check(const std::string& argument);
    /// "timing on" draws every later frame, as the game does, and times it on the real clock; "timing report" prints
    /// the frames' mean, the longest few with the lines that ran them, and the process's peak memory.
    void timing(const std::string& argument);
    /// The value of a sum of numbers and kept names with + - * / and brackets.
    double evaluate(std::string_view expression) const;

    /// The control shown with that caption or object name, where a press reaches it; waits for it to appear.
    ShownWidget findClickable(const std::string& name);
    void press(Vec2 point, MouseButton button = MouseButton::Left);
    void moveTo(Vec2 point);
    void release(Vec2 point, MouseButton button = MouseButton::Left);
    void tap(Vec2 point);
    void dragFrom(Vec2 from, Vec2 offset);
    void pushPointer(PointerEvent::Kind kind, Vec2 point, MouseButton button = MouseButton::Left);
    void monkeyStep();
    /// Whether a screen of that class holds a canvas that is shown, below its own object.
    static bool isShowingAbove(const std::string& className);
    /// Whether the navigator knows a screen of that class.
    static bool isScreenClass(const std::string& className);
    /// Whether a screen of that class is the current one and not fading, so that it takes the back key.
    static bool isCurrentAtRest(const std::string& className);
    /// Runs frames until no screen is fading, so that an audit sees what the player is left looking at.
    void waitForRest();
    /// The alpha of every canvas group on a canvas, and of every text on the display's canvases, in tree order.
    static std::vector<float> canvasGroupAlphas();

    Program& program;
    bool isTouch;
    /// The preference lines at the head of the script, stored before the first frame.
    std::vector<const ScriptLine*> headPreferences;
    /// The line being run.
    const ScriptLine* currentLine = nullptr;
    Random random;
    double startedAt;
    std::vector<std::string> toleratedTexts;
    int toleratedCount = 0;
    std::map<std::string, Command, std::less<>> commands;
    /// The real milliseconds of each frame since "timing on", with the line that ran it; none while it is off.
    struct TimedFrame {
        double milliseconds;
        /// Summed over all of the program's threads, the renderer's included.
        double processorMilliseconds;
        const ScriptLine* line;
    };
    std::optional<std::vector<TimedFrame>> frameTimes;
    /// Whether frames are drawn before "timing on" too.
    bool drawsEveryFrame = false;
    std::optional<std::ofstream> sceneList;
    std::set<std::string> listedScenes;
    /// The tests' content folders that `load` has mounted, each once.
    std::set<std::filesystem::path> mountedFolders;
    int framesSinceSceneLook = 0;
    /// The frames run since the start, which tell `repeat` the time it has spent.
    std::int64_t framesRun = 0;
    /// `framesRun` when the last action (a click, key, drag and the like) ended, or -1 before the first.
    std::int64_t framesAtLastAction = -1;
    std::filesystem::path shotFolder;
    /// The numbers kept by `read`, by name.
    std::map<std::string, double, std::less<>> numbers;
    /// The captions kept by `keep`, by name.
    std::map<std::string, std::string, std::less<>> words;
};

} // namespace gatewake
