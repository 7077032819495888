#include "Driver.h"

#include "Compass.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/IntroCinematic.h"
#include "platform/content/Resources.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"
#include "platform/host/Program.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <regex>
#include <tuple>
#include <utility>

namespace gatewake {

namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// How long a command waits for what it needs to appear, in game seconds.
constexpr double FindSeconds = 5;
constexpr double ScreenSeconds = 30;
/// The longest cinematic that a command waits through before its own wait starts counting, in game seconds.
constexpr double CinematicSeconds = 60;
/// An audit judges a screen at rest: once no canvas group's or text's alpha has changed for this long, which is longer
/// than a screen waits before its fade begins, or after the longest wait, in real seconds.
constexpr double RestSeconds = 0.3;
constexpr double SettleSeconds = 3;
/// The faults an audit names before it only counts the rest.
constexpr std::size_t ReportedFaults = 12;
/// How many of the longest timed frames a timing report lists.
constexpr std::size_t LongestFramesReported = 8;
/// A drag moves over this many frames.
constexpr int DragFrames = 12;
/// The finger that stands for the player's on a touch device.
constexpr int Finger = 1;
/// The monkey's drags and wheel turns reach this far, in display pixels and notches.
constexpr double MonkeyReach = 200;
constexpr int MonkeyNotches = 3;
/// A widget that is partly covered is pressed at the first free point of a grid this fine over it.
constexpr int ProbeSteps = 8;
/// Captions that the monkey never presses, so that it never ends the game.
constexpr std::array QuittingCaptions{"Quit", "Exit", "Quit Game", "Exit Game"};
/// The commands that act on the game through its input, as a player's hands do. What one of them opens, closes or
/// chooses is shown only in the frame after it; a compass that steers holds a key or a control.
constexpr std::array ActionCommands{"click", "hold",    "drag", "wheel",  "key",    "type",
                                    "point", "fingers", "tilt", "monkey", "compass"};

double parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw DriveError(Format("'{0}' is not a number", text));
    return value;
}

double parseSeconds(std::string_view text) {
    const double seconds = parseNumber(text);
    if (seconds < 0)
        throw DriveError(Format("'{0}' is not a length of time", text));
    return seconds;
}

/// Splits off the last `count` words, which are numbers, from a caption that may have spaces.
std::pair<std::string, std::vector<double>> splitNumbers(const std::string& argument, int count) {
    std::string_view rest = Trim(argument);
    std::vector<double> numbers(static_cast<std::size_t>(count));
    for (int i = count - 1; i >= 0; --i) {
        const std::size_t space = rest.find_last_of(" \t");
        if (space == std::string_view::npos)
            throw DriveError(Format("expects a caption and {0} number(s)", count));
        numbers[static_cast<std::size_t>(i)] = parseNumber(rest.substr(space + 1));
        rest = Trim(rest.substr(0, space));
    }
    return {std::string(rest), numbers};
}

std::vector<double> parseNumbers(const std::string& argument) {
    std::vector<double> numbers;
    for (const std::string& word : Split(Trim(argument), " "))
        if (!word.empty())
            numbers.push_back(parseNumber(word));
    return numbers;
}

/// Where a press reaches the control: its middle if that is free, or else a free place on it.
std::optional<Vec2> findReachablePoint(const ShownWidget& shown) {
    const Rect& area = shown.screenRect;
    if (Widgets::FindControlAt(area.Centre()) == shown.control)
        return area.Centre();
    for (int row = 0; row <= ProbeSteps; ++row)
        for (int column = 0; column <= ProbeSteps; ++column) {
            const Vec2 point{area.x + area.width * (column + 0.5) / (ProbeSteps + 1),
                             area.y + area.height * (row + 0.5) / (ProbeSteps + 1)};
            if (Widgets::FindControlAt(point) == shown.control)
                return point;
        }
    return std::nullopt;
}

/// Whether a scroll view answers to a caption only because a label of what it scrolls bears it while that label lies
/// out of its view, such as a map whose first label is scrolled away: the view's middle is not the thing named, and
/// the player sees that name nowhere to press it. A control named by its object is not a caption's bearer.
bool bearsHiddenCaption(const ShownWidget& shown, std::string_view name, const std::vector<ShownWidget>& all) {
    if (shown.text.empty() || !shown.control || !shown.widget || shown.widget->GetObjectName() == name ||
        !shown.control.As<ScrollView>() || &shown.control->GetGameObject() != &shown.widget->GetGameObject())
        return false;
    const Ref<Label> label = shown.control->GetComponentInChildren<Label>();
    if (!label || label->GetShownText() != shown.text)
        return false;
    return std::ranges::none_of(all, [&](const ShownWidget& other) {
        return other.widget && &other.widget->GetGameObject() == &label->GetGameObject();
    });
}

std::optional<MouseButton> parseButton(std::string_view word) {
    if (word == "left")
        return MouseButton::Left;
    if (word == "right")
        return MouseButton::Right;
    if (word == "middle")
        return MouseButton::Middle;
    return std::nullopt;
}

/// "~TEXT" stands for any text that holds TEXT: whether the text given is one, and the text without its tilde.
std::pair<bool, std::string_view> readHolds(std::string_view text) {
    const bool holds = text.size() > 1 && text.front() == '~';
    return {holds, holds ? text.substr(1) : text};
}

/// A caption or an object's name; "~TEXT" stands for any caption that holds the text, for names that the game draws
/// at random.
bool isNamed(const ShownWidget& shown, std::string_view name) {
    if (const auto [holds, text] = readHolds(name); holds)
        return shown.text.find(text) != std::string::npos;
    return shown.text == name || (shown.widget && shown.widget->GetObjectName() == name);
}

bool isQuitting(const ShownWidget& shown) {
    return std::ranges::find(QuittingCaptions, shown.text) != QuittingCaptions.end();
}

/// A number read off the screen stands still for this long before `read` takes it, so that a count that is still
/// running up, such as the credits after a trade, is taken where it ends.
constexpr double SteadySeconds = 0.5;
/// How far apart two sides of `check` may lie and still be equal, relative to the larger.
constexpr double CheckTolerance = 1e-6;

/// A pattern as a regular expression: the wildcard stands for the group given, and every other character for itself.
std::regex wildcardPattern(std::string_view pattern, char wildcard, std::string_view group) {
    std::string expression;
    for (const char character : pattern) {
        if (character == wildcard)
            expression += group;
        else if (std::string_view(R"(\^$.|?*+()[]{})").find(character) != std::string_view::npos)
            expression += std::string("\\") + character;
        else
            expression += character;
    }
    return std::regex(expression);
}

/// A pattern of `read`: `#` stands for a number as the game writes it, with a sign, thousands separators and decimals.
std::regex readPattern(std::string_view pattern) {
    return wildcardPattern(pattern, '#', R"(([-+]?[0-9][0-9,]*(?:\.[0-9]+)?))");
}

/// A pattern of `keep`: `*` stands for the words kept, as few as the rest of the pattern allows.
std::regex keepPattern(std::string_view pattern) {
    return wildcardPattern(pattern, '*', "(.+?)");
}

/// Whether a character may stand in a name that `check` or `$` reads.
bool isNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// A text as the player reads it, without its colour and weight tags.
std::string plainText(const std::string& text) {
    static const std::regex tag("<[^<>]*>");
    return std::regex_replace(text, tag, "");
}

/// Whether a control shown on that object is in the state, one of the words that `dump` prints.
bool isInState(const GameObject& object, std::string_view state) {
    return std::ranges::any_of(Widgets::ListShown(), [&](const ShownWidget& shown) {
        if (!shown.control || &shown.control->GetGameObject() != &object)
            return false;
        const std::vector<std::string> words = Split(shown.state, " ");
        return std::ranges::find(words, state) != words.end();
    });
}

/// Whether the object is the one named. "NAME[STATE]" names only an object whose control is in that state, such as the
/// row of a list that is chosen: "Row[on]".
bool isObjectNamed(const GameObject& object, std::string_view name) {
    std::string_view state;
    if (const std::size_t open = name.find('['); open != std::string_view::npos && name.ends_with(']')) {
        state = name.substr(open + 1, name.size() - open - 2);
        name = name.substr(0, open);
    }
    return object.GetName() == name && (state.empty() || isInState(object, state));
}

/// Whether the widget is the named object or lies below one. A path "OUTER/INNER" names an object below another,
/// each a name as above, such as the price of the chosen row of one list among several: "Buyers/Row[on]/Price".
bool isBelowObject(const ShownWidget& shown, std::string_view path) {
    if (!shown.widget)
        return false;
    const std::vector<std::string> names = Split(path, "/");
    Ref<GameObject> object = &shown.widget->GetGameObject();
    // From the innermost name outwards, each found at or above where the one inside it was.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        while (object && !isObjectNamed(*object, *name))
            object = object->GetParent();
        if (!object)
            return false;
        object = object->GetParent();
    }
    return true;
}

/// Splits "@OBJECT TEXT" into the object's name and the text; without the "@", the object is empty.
std::pair<std::string, std::string> splitObject(std::string_view argument) {
    argument = Trim(argument);
    if (!argument.starts_with('@'))
        return {std::string(), std::string(argument)};
    const std::size_t end = argument.find_first_of(" \t");
    if (end == std::string_view::npos)
        throw DriveError("expects a text after the object's name");
    return {std::string(argument.substr(1, end - 1)), std::string(Trim(argument.substr(end)))};
}

/// Whether the inner widget lies below the outer one, which is not itself.
bool holds(const ShownWidget& outer, const ShownWidget& inner) {
    if (!outer.widget || !inner.widget)
        return false;
    const Ref<GameObject> outerObject = &outer.widget->GetGameObject();
    for (Ref<GameObject> object = inner.widget->GetGameObject().GetParent(); object; object = object->GetParent())
        if (object == outerObject)
            return true;
    return false;
}

std::string describeObject(std::string_view object) {
    return object.empty() ? std::string() : Format(" below {0}", object);
}

/// Whether a text shown, below the object if one is named, holds the text. A text is always looked for within what is
/// shown, so "~TEXT", which says so elsewhere, means the same here rather than a tilde to be found.
bool isTextShown(std::string_view object, std::string_view text) {
    text = readHolds(text).second;
    return std::ranges::any_of(Widgets::ListShown(), [&](const ShownWidget& shown) {
        return (object.empty() || isBelowObject(shown, object)) && shown.text.find(text) != std::string::npos;
    });
}

/// A name that `check` can reckon with, or `$` stand for: a letter or an underscore first, then those and digits.
void requireName(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ||
        !std::ranges::all_of(name, isNameCharacter))
        throw DriveError(Format("'{0}' is not a name", name));
}

/// The words of a command that keeps something under a name: "NAME [@OBJECT] CAPTION".
struct NamedCaption {
    std::string name;
    std::string object;
    std::string caption;
};

NamedCaption splitNamedCaption(std::string_view argument) {
    const std::string_view rest = Trim(argument);
    const std::size_t nameEnd = rest.find_first_of(" \t");
    if (nameEnd == std::string_view::npos)
        throw DriveError("expects a name, then a caption");
    std::string name(rest.substr(0, nameEnd));
    requireName(name);
    auto [object, caption] = splitObject(rest.substr(nameEnd));
    return {std::move(name), std::move(object), std::move(caption)};
}

std::string describeNumbers(const std::vector<double>& values) {
    std::string text;
    for (const double value : values)
        text += (text.empty() ? "" : ", ") + Format("{0}", value);
    return text;
}

/// An error that the game logged while a line ran: a fault of the game, which no repeat looks past.
class LoggedError : public DriveError {
public:
    using DriveError::DriveError;
};

/// What a `repeat` waits for, and how long it goes on for.
struct RepeatPlan {
    /// The most tries, or none for as many as the time allows.
    std::optional<int> tries;
    /// The most seconds of simulated time, or none for as long as the tries last.
    std::optional<double> seconds;
    /// "screen" or "expect".
    std::string awaited;
    /// The object below which the text is looked for, for "expect".
    std::string object;
    /// The screen's class or scene, or the text.
    std::string name;
};

/// Reads "[N tries] [S seconds] until screen CLASS" or "... until expect [@OBJECT] TEXT".
RepeatPlan parseRepeat(std::string_view argument) {
    RepeatPlan plan;
    std::string_view rest = Trim(argument);
    const auto nextWord = [&] {
        const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
        const std::string_view word = rest.substr(0, end);
        rest = Trim(rest.substr(end));
        return word;
    };
    for (std::string_view word = nextWord(); word != "until"; word = nextWord()) {
        if (word.empty())
            throw DriveError("expects 'until screen CLASS' or 'until expect [@OBJECT] TEXT'");
        const double number = parseNumber(word);
        const std::string_view unit = nextWord();
        if ((unit == "tries" || unit == "try") && number >= 1 && number == std::floor(number) && !plan.tries)
            plan.tries = ToInt(number);
        else if ((unit == "seconds" || unit == "second") && number > 0 && !plan.seconds)
            plan.seconds = number;
        else
            throw DriveError(Format("'{0} {1}' is neither a whole number of tries from 1 up nor seconds", word, unit));
    }
    if (!plan.tries && !plan.seconds)
        throw DriveError("a repeat needs a limit: N tries, S seconds or both");
    plan.awaited = std::string(nextWord());
    if (plan.awaited == "expect")
        std::tie(plan.object, plan.name) = splitObject(rest);
    else if (plan.awaited == "screen")
        plan.name = std::string(rest);
    else
        throw DriveError(Format("repeats until a screen or a text comes, not until '{0}'", plan.awaited));
    if (plan.name.empty())
        throw DriveError(Format("names no {0} to wait for", plan.awaited == "screen" ? "screen" : "text"));
    return plan;
}

/// The index of the "end" that closes the block of the repeat at `at`, past blocks nested in it.
std::size_t findBlockEnd(const std::vector<ScriptLine>& lines, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i < lines.size(); ++i) {
        depth += lines[i].command == "repeat" ? 1 : lines[i].command == "end" ? -1 : 0;
        if (depth == 0)
            return i;
    }
    throw DriveError(Format("{0}:{1}: repeat has no end", lines[at].file, lines[at].number));
}

/// Fails at the first "end" that closes no repeat, or a repeat that cannot be read or has no end.
void checkBlocks(const std::vector<ScriptLine>& lines) {
    int depth = 0;
    for (const ScriptLine& line : lines) {
        if (line.command == "repeat") {
            try {
                parseRepeat(line.argument);
            } catch (const DriveError& failure) {
                throw DriveError(
                    Format("{0}:{1}: repeat {2}: {3}", line.file, line.number, line.argument, failure.what()));
            }
            ++depth;
        } else if (line.command == "end" && --depth < 0) {
            throw DriveError(Format("{0}:{1}: end closes no repeat", line.file, line.number));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].command == "repeat")
            findBlockEnd(lines, i);
}

} // namespace

Driver::Driver(Program& program, bool isTouch, std::uint64_t seed, double startedAt)
    : program(program), isTouch(isTouch), random(seed), startedAt(startedAt) {
    commands = {{"click", &Driver::click},   {"hold", &Driver::hold},     {"drag", &Driver::drag},
                {"wheel", &Driver::wheel},   {"key", &Driver::key},       {"type", &Driver::type},
                {"wait", &Driver::wait},     {"screen", &Driver::screen}, {"expect", &Driver::expect},
                {"state", &Driver::state},   {"dump", &Driver::dump},     {"shot", &Driver::shot},
                {"monkey", &Driver::monkey}, {"tilt", &Driver::tilt},     {"load", &Driver::load},
                {"audit", &Driver::audit},   {"point", &Driver::point},   {"fingers", &Driver::fingers},
                {"clock", &Driver::clock},   {"touch", &Driver::touch},   {"preference", &Driver::preference},
                {"read", &Driver::read},     {"check", &Driver::check},   {"timing", &Driver::timing},
                {"absent", &Driver::absent}, {"glance", &Driver::glance}, {"place", &Driver::place},
                {"count", &Driver::count},   {"keep", &Driver::keep}};
    commands.insert({{"compass", &Driver::compass}, {"bearing", &Driver::bearing}});
}

void Driver::Run(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines)
        if (!commands.contains(line.command) && line.command != "repeat" && line.command != "end")
            throw DriveError(Format("{0}:{1}: unknown command '{2}'", line.file, line.number, line.command));
    checkBlocks(lines);
    // "touch" as the first command plays the whole script as on a touch device, from the first frame on.
    const bool playsByTouch = !lines.empty() && lines.front().command == "touch";
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].command == "touch")
            throw DriveError(Format("{0}:{1}: touch must be the first command", lines[i].file, lines[i].number));
    if (playsByTouch) {
        isTouch = true;
        Host::SetMobile(true);
    }
    // A timed script draws every frame, as the game does, so that a timed frame carries only its own work and not
    // the first drawing of all that came up before "timing on".
    drawsEveryFrame = std::ranges::any_of(lines, [](const ScriptLine& line) { return line.command == "timing"; });
    // "preference KEY VALUE" lines at the head of a script are stored before the first frame, when the game reads
    // its preferences, as a player's earlier choice would be.
    for (const ScriptLine& line : lines) {
        if (line.command == "touch")
            continue;
        if (line.command != "preference")
            break;
        storePreference(line.argument);
        headPreferences.push_back(&line);
    }
    // Let the first scene come up before the first command looks at it. What went wrong while it did fails the run
    // as much as what goes wrong later.
    runFrames(2);
    if (countErrors() > 0)
        throw DriveError(Format("{0}: an error was logged at start-up", lines.empty() ? "-" : lines.front().file));
    runLines(lines, 0, lines.size());
}

bool Driver::runLines(const std::vector<ScriptLine>& lines, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        if (lines[i].command == "repeat") {
            const std::size_t blockEnd = findBlockEnd(lines, i);
            if (!repeat(lines, i, blockEnd))
                return false;
            i = blockEnd;
            continue;
        }
        runChecked(lines[i]);
        if (Host::IsQuitRequested())
            return false;
    }
    return true;
}

void Driver::runChecked(const ScriptLine& line) {
    const int errorsBefore = countErrors();
    try {
        run(line);
    } catch (const std::exception& failure) {
        throw DriveError(
            Format("{0}:{1}: {2} {3}: {4}", line.file, line.number, line.command, line.argument, failure.what()));
    }
    if (countErrors() > errorsBefore)
        throw LoggedError(
            Format("{0}:{1}: {2} {3}: an error was logged", line.file, line.number, line.command, line.argument));
}

bool Driver::repeat(const std::vector<ScriptLine>& lines, std::size_t begin, std::size_t end) {
    const ScriptLine& line = lines[begin];
    currentLine = &line;
    const RepeatPlan plan = parseRepeat(expandKept(line.argument));
    const std::int64_t startFrame = framesRun;
    const auto secondsSpent = [&] { return static_cast<double>(framesRun - startFrame) * FrameSeconds; };
    const auto isTimeUp = [&] { return plan.seconds && secondsSpent() >= *plan.seconds; };
    const auto hasCome = [&] {
        settle();
        return plan.awaited == "screen" ? isScreenShown(plan.name) : isTextShown(plan.object, plan.name);
    };
    std::string lastFailure;
    int tries = 0;
    while (!hasCome() && !isTimeUp() && (!plan.tries || tries < *plan.tries)) {
        ++tries;
        for (std::size_t i = begin + 1; i < end && !hasCome() && !isTimeUp(); ++i) {
            try {
                if (lines[i].command == "repeat") {
                    const std::size_t blockEnd = findBlockEnd(lines, i);
                    if (!repeat(lines, i, blockEnd))
                        return false;
                    i = blockEnd;
                    continue;
                }
                runChecked(lines[i]);
            } catch (const LoggedError&) {
                throw;
            } catch (const DriveError& failure) {
                // The player tries again from the top, as after a target that went before it could be taken.
                lastFailure = failure.what();
                break;
            }
            if (Host::IsQuitRequested())
                return false;
        }
    }
    if (hasCome())
        return true;
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    const Ref<ScreenBase> current = screens ? screens->GetCurrentScreen() : nullptr;
    std::string seen = Format("the current screen is {0}", current ? current->GetComponentKind().GetName() : "none");
    if (plan.awaited == "expect") {
        std::vector<std::string> texts;
        for (const ShownWidget& shown : Widgets::ListShown())
            if (!shown.text.empty() && (plan.object.empty() || isBelowObject(shown, plan.object)) &&
                texts.size() < ReportedFaults)
                texts.push_back(Format("'{0}'", plainText(shown.text)));
        seen += Format(", showing{0} {1}", describeObject(plan.object), texts.empty() ? "no text" : Join(texts, ", "));
    }
    if (!lastFailure.empty())
        seen += Format("; the last try stopped at {0}", lastFailure);
    throw DriveError(Format("{0}:{1}: repeat {2}: no {3} '{4}' came in {5} tries and {6} seconds: {7}", line.file,
                            line.number, line.argument, plan.awaited == "screen" ? "screen" : "text", plan.name, tries,
                            RoundToInt(secondsSpent()), seen));
}

void Driver::SetShotFolder(const std::filesystem::path& folder) {
    shotFolder = folder;
}

void Driver::Tolerate(const std::string& errors) {
    for (const std::string& text : Split(errors, "|"))
        if (!Trim(text).empty())
            toleratedTexts.emplace_back(Trim(text));
    // The message still shows, so that nobody forgets that the fault is there.
    Log::SetSink([this, print = Log::SetSink({})](LogLevel level, const std::string& message) {
        const auto isKnown = [&](const std::string& text) { return message.find(text) != std::string::npos; };
        if (level == LogLevel::Error && std::ranges::any_of(toleratedTexts, isKnown))
            ++toleratedCount;
        if (print)
            print(level, message);
    });
}

int Driver::countErrors() const {
    return Log::CountErrors() - toleratedCount;
}

void Driver::run(const ScriptLine& line) {
    currentLine = &line;
    (this->*commands.find(line.command)->second)(expandKept(line.argument));
    if (std::ranges::find(ActionCommands, line.command) != ActionCommands.end())
        framesAtLastAction = framesRun;
}

void Driver::settle() {
    if (framesRun == framesAtLastAction)
        runFrames(1);
}

std::string Driver::expandKept(const std::string& argument) const {
    std::string expanded;
    for (std::size_t at = 0; at < argument.size();) {
        std::size_t end = at + 1;
        if (argument[at] == '$')
            while (end < argument.size() && isNameCharacter(argument[end]))
                ++end;
        if (end == at + 1) {
            expanded += argument[at++];
            continue;
        }
        const std::string name = argument.substr(at + 1, end - at - 1);
        const auto kept = words.find(name);
        if (kept == words.end())
            throw DriveError(Format("nothing was kept as '${0}'", name));
        expanded += kept->second;
        at = end;
    }
    return expanded;
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!frameTimes) {
            program.RunFrame(FrameSeconds, drawsEveryFrame);
        } else {
            const double start = Host::ReadStopwatch();
            const std::clock_t processorStart = std::clock();
            program.RunFrame(FrameSeconds, true);
            const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
            frameTimes->push_back({(Host::ReadStopwatch() - start) * 1000, processor * 1000, currentLine});
        }
        listNewScenes();
        ++framesRun;
    }
}

void Driver::ListScenesIn(const std::filesystem::path& file) {
    sceneList.emplace(file);
    if (!*sceneList)
        throw DriveError(Format("cannot write {0}", file.string()));
}

void Driver::listNewScenes() {
    // A scene is reached once something of it is on the screen: one loaded and kept hidden is not. It is a root of
    // its own name. A tenth of a second is shorter than any look a player could take.
    constexpr int FramesBetweenLooks = 6;
    if (!sceneList || ++framesSinceSceneLook < FramesBetweenLooks)
        return;
    framesSinceSceneLook = 0;
    for (const ShownWidget& shown : Widgets::ListShown()) {
        const std::string& scene = shown.widget->GetGameObject().GetRoot()->GetName();
        if (listedScenes.insert(scene).second)
            // Flushed at once, so that a run that dies still leaves the scenes it reached.
            *sceneList << scene << '\n' << std::flush;
    }
}

void Driver::runSeconds(double seconds) {
    runFrames(std::max(1, CeilToInt(seconds / FrameSeconds - 1e-9)));
}

bool Driver::runUntil(const std::function<bool()>& test, double seconds) {
    // While a cinematic plays the player can only watch it or skip it, so a wait counts only the frames after it:
    // a script waits through the opening for what comes next, as a player who does not skip it would.
    int cinematicFrames = 0;
    for (int frame = 0; !test();) {
        if (frame * FrameSeconds >= seconds)
            return false;
        runFrames(1);
        if (isCinematicPlaying() && cinematicFrames * FrameSeconds < CinematicSeconds)
            ++cinematicFrames;
        else
            ++frame;
    }
    return true;
}

bool Driver::isCinematicPlaying() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<IntroCinematic> cinematic = engine ? engine->GetIntroCinematicPlayer() : nullptr;
    return cinematic && cinematic->IsPlaying();
}

ShownWidget Driver::findClickable(const std::string& name) {
    // Aimed at the screen as it stands: a control that the last action has just disabled or covered would take no
    // press, and one that it has just brought would be missed.
    settle();
    std::string why = Format("nothing shown is called '{0}'", name);
    ShownWidget found;
    const auto look = [&] {
        // Of several controls that answer to the name, one with that caption goes before one with that object name,
        // and the smallest (to the whole pixel) before a larger one: a list shows its rows' captions too. Of equal
        // ones the highest on the display goes first, as the first row of a list that answers is the one read first.
        // A control that bears the caption but cannot be clicked is not stood in for by one that only shares its
        // object name (often the panel around it): a player pressing the caption would press the caption.
        std::optional<std::tuple<bool, double, double>> foundRank;
        std::optional<std::string> captionRefused;
        const std::vector<ShownWidget> all = Widgets::ListShown();
        for (const ShownWidget& shown : all) {
            if (!isNamed(shown, name))
                continue;
            const Vec2 point = shown.screenRect.Centre();
            const std::optional<Vec2> reachable = findReachablePoint(shown);
            std::optional<std::string> refusal;
            if (!shown.isClickable) {
                refusal = Format("'{0}' stands in the world, where nothing takes clicks", name);
            } else if (!shown.control) {
                refusal = Format("'{0}' is not something to click", name);
            } else if (!shown.control->IsInteractable()) {
                refusal = Format("'{0}' is disabled", name);
            } else if (bearsHiddenCaption(shown, name, all) ||
                       !Rect{0, 0, Host::GetDisplay().GetSize().x, Host::GetDisplay().GetSize().y}.Contains(point)) {
                refusal = Format("'{0}' is off the screen", name);
            } else if (!reachable) {
                const Ref<Widget> cover = Widgets::HitTest(point);
                refusal = Format("'{0}' is covered by {1}", name, cover ? cover->GetGameObject().GetPath() : "nothing");
            }
            if (refusal) {
                why = *refusal;
                if (shown.text == name)
                    captionRefused = refusal;
                continue;
            }
            if (const std::tuple rank{shown.text != name, std::round(shown.screenRect.width * shown.screenRect.height),
                                      -shown.screenRect.y};
                !foundRank || rank < *foundRank) {
                foundRank = rank;
                found = shown;
                found.screenRect = {reachable->x, reachable->y, 0, 0};
            }
        }
        if (foundRank && std::get<0>(*foundRank) && captionRefused) {
            why = *captionRefused;
            return false;
        }
        return foundRank.has_value();
    };
    if (!runUntil(look, FindSeconds))
        throw DriveError(why);
    return found;
}

void Driver::pushPointer(PointerEvent::Kind kind, Vec2 point, MouseButton button) {
    Input::Push(
        PointerEvent{kind, point, isTouch ? Finger : PointerEvent::Mouse, isTouch ? MouseButton::Left : button});
}

void Driver::moveTo(Vec2 point) {
    pushPointer(PointerEvent::Kind::Move, point);
    runFrames(1);
}

void Driver::press(Vec2 point, MouseButton button) {
    // A mouse is over a place before it presses there; a finger simply lands.
    if (!isTouch)
        moveTo(point);
    pushPointer(PointerEvent::Kind::Down, point, button);
    runFrames(1);
}

void Driver::release(Vec2 point, MouseButton button) {
    pushPointer(PointerEvent::Kind::Up, point, button);
    runFrames(1);
}

void Driver::tap(Vec2 point) {
    press(point);
    release(point);
}

void Driver::dragFrom(Vec2 from, Vec2 offset) {
    press(from);
    for (int step = 1; step <= DragFrames; ++step)
        moveTo(from + offset * (static_cast<double>(step) / DragFrames));
    release(from + offset);
}

void Driver::click(const std::string& argument) {
    tap(findClickable(argument).screenRect.Centre());
}

void Driver::hold(const std::string& argument) {
    const auto [name, numbers] = splitNumbers(argument, 1);
    if (numbers[0] < 0)
        throw DriveError("cannot hold for less than no time");
    const Vec2 point = findClickable(name).screenRect.Centre();
    press(point);
    runSeconds(numbers[0]);
    release(point);
}

void Driver::drag(const std::string& argument) {
    const auto [name, numbers] = splitNumbers(argument, 2);
    const ShownWidget target = findClickable(name);
    // The offset is in canvas pixels, so that a script drags as far on any display.
    const Ref<Canvas> canvas = target.widget->GetCanvas();
    const double scale = canvas ? canvas->GetScale() : 1;
    dragFrom(target.screenRect.Centre(), Vec2(numbers[0], numbers[1]) * scale);
}

void Driver::wheel(const std::string& argument) {
    const auto [name, numbers] = splitNumbers(argument, 1);
    // Only a mouse has a wheel, also on a touch device.
    Input::Push(PointerEvent{PointerEvent::Kind::Move, findClickable(name).screenRect.Centre(), PointerEvent::Mouse});
    Input::Push(WheelEvent{numbers[0]});
    runFrames(1);
}

void Driver::key(const std::string& argument) {
    const std::vector<std::string> words = Split(Trim(argument), " ");
    const std::optional<Key> pressed = ParseEnum<Key>(words.front());
    if (!pressed)
        throw DriveError(Format("there is no key '{0}'", words.front()));
    Input::Push(KeyEvent{*pressed, true});
    if (words.size() > 1)
        runSeconds(parseSeconds(words[1]));
    else
        runFrames(1);
    Input::Push(KeyEvent{*pressed, false});
    runFrames(1);
}

void Driver::type(const std::string& argument) {
    Input::Push(TextEvent{argument});
    runFrames(1);
}

void Driver::wait(const std::string& argument) {
    runSeconds(parseSeconds(argument));
}

void Driver::screen(const std::string& argument) {
    settle();
    if (!runUntil([&] { return isScreenShown(argument); }, ScreenSeconds))
        throw DriveError(Format("no {0} came up within {1} seconds", argument, ScreenSeconds));
    // A screen takes the back key only once it is current and done fading in, and a screen that is shown may still
    // lie beneath the one that is leaving: the script goes on when the player could act on it.
    if (!isScreenClass(argument))
        return;
    if (runUntil([&] { return isCurrentAtRest(argument); }, FindSeconds))
        return;
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    const Ref<ScreenBase> current = screens ? screens->GetCurrentScreen() : nullptr;
    throw DriveError(Format("{0} came up but did not become the current screen, done fading, within {1} seconds: "
                            "the current screen is {2}, in fade state {3}",
                            argument, FindSeconds, current ? current->GetComponentKind().GetName() : "none",
                            current ? static_cast<int>(current->GetFadingState()) : -1));
}

bool Driver::isScreenShown(const std::string& name) {
    return Widgets::IsShowing(name) || isShowingAbove(name);
}

bool Driver::isScreenClass(const std::string& className) {
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    return screens && std::ranges::any_of(screens->GetLoadedScreens(), [&](const Ref<ScreenBase>& screen) {
               return screen && screen->GetComponentKind().GetName() == className;
           });
}

bool Driver::isCurrentAtRest(const std::string& className) {
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    const Ref<ScreenBase> current = screens ? screens->GetCurrentScreen() : nullptr;
    return current && current->GetComponentKind().GetName() == className &&
           current->GetFadingState() == ScreenFadeState::None;
}

bool Driver::isShowingAbove(const std::string& className) {
    // A screen whose own object holds its canvases, as the HUD's does, stands above every canvas that it shows.
    for (const Ref<Canvas>& canvas : Canvas::GetAll()) {
        if (!canvas->IsActiveAndEnabled())
            continue;
        for (Ref<GameObject> above = canvas->GetGameObject().GetParent(); above; above = above->GetParent())
            for (const Ref<Component>& component : above->GetComponents<Component>())
                if (component->IsActiveAndEnabled() && component->GetComponentKind().GetName() == className)
                    return true;
    }
    return false;
}

void Driver::expect(const std::string& argument) {
    const auto [object, text] = splitObject(argument);
    settle();
    if (!runUntil([&] { return isTextShown(object, text); }, FindSeconds))
        throw DriveError(Format("nothing shown{0} says '{1}'", describeObject(object), text));
}

void Driver::absent(const std::string& argument) {
    const auto [object, text] = splitObject(argument);
    settle();
    if (!runUntil([&] { return !isTextShown(object, text); }, FindSeconds))
        throw DriveError(Format("something shown{0} still says '{1}'", describeObject(object), text));
}

void Driver::state(const std::string& argument) {
    const std::size_t space = argument.find_last_of(" \t");
    if (space == std::string::npos)
        throw DriveError("expects a caption and a state");
    const std::string name(Trim(std::string_view(argument).substr(0, space)));
    const std::string wanted = argument.substr(space + 1);
    settle();
    std::string seen = "nothing";
    const auto matches = [&] {
        for (const ShownWidget& shown : Widgets::ListShown()) {
            if (!shown.control || !isNamed(shown, name))
                continue;
            seen = Format("'{0}'", shown.state);
            const std::vector<std::string> words = Split(shown.state, " ");
            if (std::ranges::find(words, wanted) != words.end())
                return true;
        }
        return false;
    };
    if (!runUntil(matches, FindSeconds))
        throw DriveError(Format("'{0}' is not {1}: its state is {2}", name, wanted, seen));
}

void Driver::dump(const std::string&) {
    for (const ShownWidget& shown : Widgets::ListShown()) {
        const Rect& r = shown.screenRect;
        fmt::print("\"{}\" [{}] {} {} {} {} {}{}\n", shown.text, shown.state, RoundToInt(r.x), RoundToInt(r.y),
                   RoundToInt(r.width), RoundToInt(r.height), shown.widget->GetGameObject().GetPath(),
                   shown.isClickable ? "" : " (in the world, takes no clicks)");
    }
    for (const CompassMark& mark : ListCompassMarks())
        fmt::print("compass {} {} {} {} {}\n", mark.kind, CompassSideOf(mark.angle), RoundToInt(mark.angle),
                   RoundToInt(mark.place.x), RoundToInt(mark.place.y));
}

void Driver::shot(const std::string& argument) {
    // A picture goes in the run's own folder, so that runs at once, at other sizes or from other checkouts never
    // write over each other's.
    const std::filesystem::path name(argument);
    if (name.empty() || name.is_absolute())
        throw DriveError("expects a file name within the run's picture folder (--shot-dir)");
    // The picture is of the frame that the lines before it left, and takes no frame of its own: a script that takes
    // pictures plays the same world as one that does not.
    if (!program.CanDraw())
        throw DriveError("cannot draw here");
    if (!program.SaveScreenshot(shotFolder / name))
        throw DriveError(Format("cannot write {0}", (shotFolder / name).string()));
}

void Driver::monkey(const std::string& argument) {
    // A count that gives no step would pass having tried nothing.
    const double steps = parseNumber(argument);
    if (steps < 1 || steps != std::floor(steps))
        throw DriveError(Format("expects a whole number of steps from 1 up, not '{0}'", argument));
    const int count = ToInt(steps);
    for (int i = 0; i < count; ++i) {
        monkeyStep();
        // The monkey may press anything, but the game must go on.
        if (Host::IsQuitRequested())
            Host::CancelQuit();
    }
}

void Driver::monkeyStep() {
    std::vector<ShownWidget> targets;
    for (const ShownWidget& shown : Widgets::ListShown())
        if (shown.isClickable && shown.control && shown.control->IsInteractable() && !isQuitting(shown))
            targets.push_back(shown);
    const Vec2 display = Host::GetDisplay().GetSize();
    const Rect area = targets.empty()
                          ? Rect{0, 0, display.x, display.y}
                          : targets[static_cast<std::size_t>(random.Range(0, ToInt(targets.size())))].screenRect;
    const Vec2 point{area.x + area.width * random.Value(), area.y + area.height * random.Value()};
    switch (random.Range(0, 5)) {
    case 0:
        dragFrom(point, Vec2(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)) * MonkeyReach);
        break;
    case 1:
        Input::Push(PointerEvent{PointerEvent::Kind::Move, point, PointerEvent::Mouse});
        Input::Push(WheelEvent{static_cast<double>(random.Range(-MonkeyNotches, MonkeyNotches + 1))});
        runFrames(1);
        break;
    case 2:
        Input::Push(TextEvent{std::string(1, static_cast<char>('a' + random.Range(0, 26)))});
        runFrames(1);
        break;
    default:
        tap(point);
        break;
    }
}

void Driver::tilt(const std::string& argument) {
    const std::vector<double> numbers = parseNumbers(argument);
    if (numbers.size() != 3)
        throw DriveError("expects three numbers, in g");
    Input::SetAcceleration({numbers[0], numbers[1], numbers[2]});
    runFrames(1);
}

void Driver::point(const std::string& argument) {
    // "point X Y [left|right|middle] [SECONDS]": X and Y are fractions of the display from its top left corner, so
    // that a script presses the same place of the picture at any size, or names that `place` kept, so that it
    // presses where a thing was shown.
    const std::vector<std::string> words = Split(Trim(argument), " ");
    if (words.size() < 2 || words.size() > 4)
        throw DriveError("expects X and Y as fractions of the display, then a button and seconds held if wanted");
    const double across = evaluate(words[0]);
    const double down = evaluate(words[1]);
    if (across < 0 || across > 1 || down < 0 || down > 1)
        throw DriveError("the place must lie on the display, between 0 and 1 both ways");
    MouseButton button = MouseButton::Left;
    double seconds = 0;
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (const std::optional<MouseButton> named = parseButton(words[i]))
            button = *named;
        else
            seconds = parseSeconds(words[i]);
    }
    if (isTouch && button != MouseButton::Left)
        throw DriveError("a finger has no other button");
    const Vec2 display = Host::GetDisplay().GetSize();
    const Vec2 place{display.x * across, display.y * (1 - down)};
    press(place, button);
    if (seconds > 0)
        runSeconds(seconds);
    release(place, button);
}

void Driver::fingers(const std::string& argument) {
    // "fingers SECONDS NAME | NAME ...": every finger lands in the same frame and lifts after the time together.
    if (!isTouch)
        throw DriveError("needs --touch: a mouse is one pointer");
    const std::string_view text = Trim(argument);
    const std::size_t space = text.find_first_of(" \t");
    if (space == std::string_view::npos)
        throw DriveError("expects seconds, then the controls' names between bars");
    const double seconds = parseSeconds(text.substr(0, space));
    std::vector<Vec2> places;
    for (const std::string& name : Split(Trim(text.substr(space + 1)), "|"))
        places.push_back(findClickable(std::string(Trim(name))).screenRect.Centre());
    if (places.size() < 2)
        throw DriveError("names one control: use hold");
    for (std::size_t i = 0; i < places.size(); ++i)
        Input::Push(PointerEvent{PointerEvent::Kind::Down, places[i], Finger + ToInt(i)});
    runSeconds(seconds);
    for (std::size_t i = 0; i < places.size(); ++i)
        Input::Push(PointerEvent{PointerEvent::Kind::Up, places[i], Finger + ToInt(i)});
    runFrames(1);
}

void Driver::touch(const std::string& argument) {
    // Taken at the start of the run: here it only checks that nothing follows it.
    if (!Trim(argument).empty())
        throw DriveError("takes nothing after it");
}

void Driver::storePreference(const std::string& argument) {
    const std::vector<std::string> words = Split(Trim(argument), " ");
    if (words.size() != 2)
        throw DriveError("expects a key and a whole number, as in \"preference tilt_control_enabled 1\"");
    Preferences::SetInt(words[0], static_cast<int>(parseNumber(words[1])));
}

void Driver::preference(const std::string&) {
    // Stored at the start of the run: later in a script it would come after the game has read its preferences.
    if (std::ranges::find(headPreferences, currentLine) == headPreferences.end())
        throw DriveError("must stand at the head of the script, after touch if any");
}

void Driver::clock(const std::string& argument) {
    fmt::print("clock {}: {:.3f} s\n", Trim(argument), Host::ReadStopwatch() - startedAt);
}

void Driver::timing(const std::string& argument) {
    const std::string_view word = Trim(argument);
    if (word == "on") {
        if (!program.CanDraw())
            throw DriveError("there is no renderer to time");
        frameTimes.emplace();
        return;
    }
    if (word != "report")
        throw DriveError("expects on or report");
    if (!frameTimes || frameTimes->empty())
        throw DriveError("no frame was timed: timing on comes first");
    double sum = 0;
    double processorSum = 0;
    for (const TimedFrame& frame : *frameTimes) {
        sum += frame.milliseconds;
        processorSum += frame.processorMilliseconds;
    }
    const auto count = static_cast<double>(frameTimes->size());
    fmt::print("timing: {} frames drawn, mean {:.2f} ms ({:.2f} ms of processor time), peak memory {:.0f} MB\n",
               frameTimes->size(), sum / count, processorSum / count, Host::ReadPeakResidentMegabytes());
    std::vector<TimedFrame> longest = *frameTimes;
    std::ranges::stable_sort(longest, std::ranges::greater(), &TimedFrame::milliseconds);
    longest.resize(std::min<std::size_t>(longest.size(), LongestFramesReported));
    for (const TimedFrame& frame : longest)
        fmt::print("  {:.1f} ms at {}\n", frame.milliseconds,
                   frame.line ? Format("{0}:{1} {2} {3}", frame.line->file, frame.line->number, frame.line->command,
                                       frame.line->argument)
                              : std::string("start-up"));
}

void Driver::read(const std::string& argument) {
    keepNumbers(argument, SteadySeconds);
}

void Driver::glance(const std::string& argument) {
    keepNumbers(argument, 0);
}

void Driver::keepNumbers(const std::string& argument, double steadySeconds) {
    std::string_view rest = Trim(argument);
    const std::size_t namesEnd = rest.find_first_of(" \t");
    if (namesEnd == std::string_view::npos)
        throw DriveError("expects names, then a text with # where each number stands");
    const std::vector<std::string> names = Split(rest.substr(0, namesEnd), ",");
    const auto [object, text] = splitObject(rest.substr(namesEnd));
    rest = text;
    // "~TEXT" stands for any text that holds TEXT, as elsewhere; else the whole text must match.
    const auto [holds, pattern] = readHolds(rest);
    if (std::ranges::count(pattern, '#') != std::ssize(names))
        throw DriveError(
            Format("names {0} number(s) but the text has {1} #", names.size(), std::ranges::count(pattern, '#')));
    for (const std::string& name : names)
        requireName(name);
    const std::regex expression = readPattern(pattern);
    settle();

    std::string why = Format("nothing shown reads '{0}'", pattern);
    std::optional<std::vector<double>> last;
    int steadyFrames = 0;
    const auto look = [&] {
        std::vector<std::vector<double>> found;
        for (const ShownWidget& shown : Widgets::ListShown()) {
            if (!object.empty() && !isBelowObject(shown, object))
                continue;
            // A control's state reads as "[STATE]", as `dump` prints it: a slider's value, say.
            for (const std::string& text : {plainText(shown.text), Format("[{0}]", shown.state)}) {
                std::smatch match;
                if (!(holds ? std::regex_search(text, match, expression) : std::regex_match(text, match, expression)))
                    continue;
                std::vector<double> values;
                for (std::size_t i = 1; i < match.size(); ++i) {
                    std::string digits = match[i].str();
                    std::erase(digits, ',');
                    values.push_back(parseNumber(digits.front() == '+' ? digits.substr(1) : digits));
                }
                if (std::ranges::find(found, values) == found.end())
                    found.push_back(std::move(values));
            }
        }
        if (found.size() != 1) {
            if (found.size() > 1)
                why = Format("several texts read '{0}', with {1} and {2}", pattern, describeNumbers(found[0]),
                             describeNumbers(found[1]));
            last.reset();
            steadyFrames = 0;
            return false;
        }
        steadyFrames = last == found.front() ? steadyFrames + 1 : 0;
        last = found.front();
        why = Format("'{0}' went on changing", pattern);
        return steadyFrames * FrameSeconds >= steadySeconds;
    };
    if (!runUntil(look, FindSeconds + steadySeconds))
        throw DriveError(why);
    for (std::size_t i = 0; i < names.size(); ++i)
        numbers[names[i]] = (*last)[i];
}

void Driver::place(const std::string& argument) {
    const std::string_view rest = Trim(argument);
    const std::size_t namesEnd = rest.find_first_of(" \t");
    const std::vector<std::string> names = Split(rest.substr(0, namesEnd), ",");
    if (namesEnd == std::string_view::npos || names.size() != 2)
        throw DriveError("expects two names, across and down, then a caption");
    const auto [object, name] = splitObject(rest.substr(namesEnd));
    settle();
    std::string why = Format("nothing shown{0} is called '{1}'", describeObject(object), name);
    std::vector<Vec2> found;
    const auto look = [&] {
        found = findPlaces(object, name);
        if (found.size() > 1)
            why = Format("{0} things shown{1} are called '{2}'", found.size(), describeObject(object), name);
        return found.size() == 1;
    };
    if (!runUntil(look, FindSeconds))
        throw DriveError(why);
    // As fractions of the display from its top left, as `point` takes them.
    const Vec2 display = Host::GetDisplay().GetSize();
    numbers[names[0]] = found.front().x / display.x;
    numbers[names[1]] = 1 - found.front().y / display.y;
}

void Driver::count(const std::string& argument) {
    const auto [name, object, caption] = splitNamedCaption(argument);
    // Taken at once, on the screen as it stands.
    settle();
    numbers[name] = static_cast<double>(findPlaces(object, caption).size());
}

void Driver::keep(const std::string& argument) {
    const auto [name, object, caption] = splitNamedCaption(argument);
    // "~TEXT" holds TEXT anywhere in the caption, as elsewhere; a "*" in it keeps only the words that it stands for.
    const auto [anywhere, pattern] = readHolds(caption);
    const bool cuts = pattern.find('*') != std::string_view::npos;
    const std::regex expression = keepPattern(pattern);
    settle();
    std::optional<std::string> found;
    const auto look = [&] {
        for (const ShownWidget& shown : Widgets::ListShown()) {
            if (!object.empty() && !isBelowObject(shown, object))
                continue;
            const std::string text = plainText(shown.text);
            std::smatch match;
            if (!(anywhere ? std::regex_search(text, match, expression) : std::regex_match(text, match, expression)))
                continue;
            found = cuts ? match[1].str() : text;
            return true;
        }
        return false;
    };
    if (!runUntil(look, FindSeconds))
        throw DriveError(Format("nothing shown{0} reads '{1}'", describeObject(object), caption));
    words[name] = *found;
}

std::vector<Vec2> Driver::findPlaces(std::string_view object, std::string_view name) {
    std::vector<ShownWidget> found;
    for (const ShownWidget& shown : Widgets::ListShown())
        if (isNamed(shown, name) && (object.empty() || isBelowObject(shown, object)))
            found.push_back(shown);
    // A mark and the text on it that gives its caption, such as a sector on the map and its name, are one thing,
    // found where the text is.
    std::vector<Vec2> places;
    for (const ShownWidget& shown : found)
        if (std::ranges::none_of(found, [&](const ShownWidget& inner) { return holds(shown, inner); }))
            places.push_back(shown.screenRect.Centre());
    if (!places.empty())
        return places;
    // A mark without a text, such as the target's bracket, by its object's name, on a canvas of the display.
    for (const Ref<Canvas>& canvas : Canvas::GetAll()) {
        if (canvas->InWorld || !canvas->IsActiveAndEnabled())
            continue;
        for (const Ref<Widget>& widget : canvas->GetGameObject().GetComponentsInChildren<Widget>())
            if (widget->IsShown() && widget->GetObjectName() == name &&
                (object.empty() || isBelowObject({.widget = widget}, object)))
                places.push_back(widget->GetToScreen().Bound(widget->GetRect()).Centre());
    }
    return places;
}

void Driver::check(const std::string& argument) {
    static constexpr std::array operators{"<=", ">=", "!=", "=", "<", ">"};
    for (const std::string_view op : operators) {
        const std::size_t at = argument.find(op);
        if (at == std::string::npos)
            continue;
        const double left = evaluate(std::string_view(argument).substr(0, at));
        const double right = evaluate(std::string_view(argument).substr(at + op.size()));
        const bool equal = std::abs(left - right) <= CheckTolerance * std::max({1.0, std::abs(left), std::abs(right)});
        const bool holds = op == "="    ? equal
                           : op == "!=" ? !equal
                           : op == "<=" ? left <= right || equal
                           : op == ">=" ? left >= right || equal
                           : op == "<"  ? left < right && !equal
                                        : left > right && !equal;
        if (!holds)
            throw DriveError(Format("it does not hold: {0} against {1}", left, right));
        return;
    }
    throw DriveError("expects two sums compared by = != < <= > or >=");
}

double Driver::evaluate(std::string_view expression) const {
    // A small descent over sums of products of numbers, kept names and bracketed sums.
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < expression.size() && std::isspace(static_cast<unsigned char>(expression[at])))
            ++at;
    };
    const auto fail = [&](std::string_view what) {
        return DriveError(Format("{0} at '{1}'", what, expression.substr(std::min(at, expression.size()))));
    };
    std::function<double()> sum;
    std::function<double()> factor;
    factor = [&]() -> double {
        skipSpaces();
        if (at >= expression.size())
            throw fail("a number or a name is missing");
        const char first = expression[at];
        if (first == '-') {
            ++at;
            return -factor();
        }
        if (first == '(') {
            ++at;
            const double inside = sum();
            skipSpaces();
            if (at >= expression.size() || expression[at] != ')')
                throw fail("a bracket is not closed");
            ++at;
            return inside;
        }
        const std::size_t start = at;
        if (std::isdigit(static_cast<unsigned char>(first)) || first == '.') {
            while (at < expression.size() &&
                   (std::isdigit(static_cast<unsigned char>(expression[at])) || expression[at] == '.'))
                ++at;
            return parseNumber(expression.substr(start, at - start));
        }
        while (at < expression.size() && isNameCharacter(expression[at]))
            ++at;
        if (at == start)
            throw fail("a number or a name is missing");
        const auto kept = numbers.find(expression.substr(start, at - start));
        if (kept == numbers.end())
            throw DriveError(Format("nothing was read as '{0}'", expression.substr(start, at - start)));
        return kept->second;
    };
    const auto product = [&] {
        double value = factor();
        for (skipSpaces(); at < expression.size() && (expression[at] == '*' || expression[at] == '/'); skipSpaces()) {
            const char op = expression[at++];
            const double next = factor();
            value = op == '*' ? value * next : value / next;
        }
        return value;
    };
    sum = [&] {
        double value = product();
        for (skipSpaces(); at < expression.size() && (expression[at] == '+' || expression[at] == '-'); skipSpaces()) {
            const char op = expression[at++];
            const double next = product();
            value = op == '+' ? value + next : value - next;
        }
        return value;
    };
    const double value = sum();
    skipSpaces();
    if (at != expression.size())
        throw fail("the sum does not end");
    return value;
}

void Driver::load(const std::string& argument) {
    const std::string scene = mountSceneFolder(argument);
    const std::shared_ptr<const SceneLoad> loading = Scenes::Load(scene);
    if (!runUntil([&] { return loading->isDone; }, ScreenSeconds) || !loading->root)
        throw DriveError(Format("the scene {0} did not load", argument));
    runFrames(1);
}

std::string Driver::mountSceneFolder(const std::string& argument) {
    if (!argument.ends_with(".yaml"))
        return argument;
    // A scene file of the tests' own, named from the script's folder: the folder that holds its Scenes folder is
    // mounted beside the game's content, and the scene loads by its path below it.
    const std::filesystem::path script = currentLine && currentLine->file != "-" ? currentLine->file : "-";
    const std::filesystem::path file = (script.parent_path() / argument).lexically_normal();
    std::filesystem::path root = file.parent_path();
    while (!root.empty() && root.filename() != "Scenes")
        root = root.parent_path();
    if (root.empty() || !std::filesystem::is_regular_file(file))
        throw DriveError(Format("{0} is no scene file under a Scenes folder", file.generic_string()));
    root = root.parent_path();
    if (mountedFolders.insert(root).second && !Resources::Mount(root))
        throw DriveError(Format("{0} cannot be mounted", root.generic_string()));
    return file.lexically_relative(root).replace_extension().generic_string();
}

void Driver::audit(const std::string& argument) {
    if (!Trim(argument).empty())
        throw DriveError("takes nothing after it");
    settle();
    waitForRest();
    const std::vector<std::string> faults = ScreenAudit::Run();
    if (faults.empty())
        return;
    std::string report = Format("{0} fault(s) on the screen:", faults.size());
    for (std::size_t i = 0; i < std::min(faults.size(), ReportedFaults); ++i)
        report += "\n    " + faults[i];
    if (faults.size() > ReportedFaults)
        report += Format("\n    and {0} more", faults.size() - ReportedFaults);
    throw DriveError(report);
}

void Driver::waitForRest() {
    std::vector<float> before = canvasGroupAlphas();
    double restingSince = Time::RealNow();
    const auto isAtRest = [&] {
        std::vector<float> now = canvasGroupAlphas();
        if (now != before) {
            before = std::move(now);
            restingSince = Time::RealNow();
        }
        return Time::RealNow() - restingSince >= RestSeconds;
    };
    runUntil(isAtRest, SettleSeconds);
}

std::vector<float> Driver::canvasGroupAlphas() {
    std::vector<float> alphas;
    for (const Ref<Canvas>& canvas : Canvas::GetAll()) {
        for (const Ref<CanvasGroup>& group : canvas->GetGameObject().GetComponentsInChildren<CanvasGroup>())
            alphas.push_back(group->IsEnabled() ? group->Alpha : -1);
        // A text that fades by its own colour, as a quick message does, is no more at rest than a fading screen:
        // judged halfway, it overlaps what it is passing over.
        if (canvas->InWorld)
            continue;
        for (const Ref<Label>& label : canvas->GetGameObject().GetComponentsInChildren<Label>())
            alphas.push_back(label->IsActiveAndEnabled() ? label->color.a : -1);
    }
    return alphas;
}

} // namespace gatewake
