/*
 * Checks news from raw document to shown text: the formatter's order, limit and markup, the
 * reader's acceptance of JSON, and the screen's download from a local HTTP server. The formatter
 * and reader tests work on plain values and need no scene. The screen test spawns a fresh screen
 * for each address, plays frames until it has refreshed, and compares the joined label text with
 * the expected news or failure text.
 */
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Label.h"
#include "ui/menus/news/NewsDocument.h"
#include "ui/menus/news/NewsScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace gatewake {
namespace {

NewsArticle article(std::string date, std::string title) {
    return NewsArticle{0, std::move(date), "Desk", std::move(title), "Text."};
}

/// The titles in the order shown.
std::vector<std::string> titlesOf(const std::string& text) {
    std::vector<std::string> titles;
    // Each article has two bold runs, the title and then the author with the date, so the body
    // skips the second and the loop goes on from there. In "<b>T</b>\n<b>A</b>" the title is the
    // one character at 3, and the skip lands on 9. The text must keep that pairing, so article
    // bodies here hold no bold tags.
    for (std::size_t at = text.find("<b>"); at != std::string::npos; at = text.find("<b>", at + 1)) {
        const std::size_t end = text.find("</b>", at);
        titles.push_back(text.substr(at + 3, end - at - 3));
        at = text.find("<b>", end);
    }
    return titles;
}

// The days are zero-padded because dates compare as strings: "2236-03-09" sorts before
// "2236-03-10". The input runs oldest first, so the limit of 10 must drop days 1 and 2 after
// sorting, not the last two given.
TEST(NewsFormatter, ShowsTheNewestArticlesByTheTextOfTheirDates) {
    std::vector<NewsArticle> twelve;
    for (int day = 1; day <= 12; ++day)
        twelve.push_back(
            article("2236-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day), std::to_string(day)));
    EXPECT_EQ(titlesOf(NewsFormatter::Render(twelve, 10)),
              (std::vector<std::string>{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3"}));
    // Dates written day first sort by their text, not by the day they mean.
    const std::vector<NewsArticle> dayFirst{article("05/03/2236", "March"), article("12/02/2236", "February")};
    // "12/02/2236" is greater than "05/03/2236" at its first character, so 12 February comes out
    // ahead of 5 March.
    EXPECT_EQ(titlesOf(NewsFormatter::Render(dayFirst, 10)), (std::vector<std::string>{"February", "March"}));
    EXPECT_EQ(NewsFormatter::Render({}, 10), "");
}

TEST(NewsFormatter, WritesEachArticleWithItsAuthorAndDateOrWhatStandsInForThem) {
    // An absent author becomes "Anonymous", and the markup in the body passes through unchanged.
    NewsArticle anonymous{1, "2018-03-05", std::nullopt, "Title", "Body <i>"};
    EXPECT_EQ(NewsFormatter::Render({anonymous}, 10),
              "<b>Title</b>\n<b>Anonymous (Mon 05-Mar-2018)</b>\nBody <i>\n\n\n");
    EXPECT_EQ(NewsFormatter::FormatDate("soon"), "soon") << "an unreadable date shows as written";
}

TEST(NewsArticles, ReadsTheDocumentAndRefusesWhatIsNone) {
    const std::optional<NewsArticles> news = NewsArticles::Read(
        R"({"Articles": [{"Id": 7, "Date": "2236-03-05", "Title": "T", "Content": "C"}, {"Author": "A"}]})");
    ASSERT_TRUE(news);
    ASSERT_EQ(news->Articles.size(), 2u);
    EXPECT_EQ(news->Articles[0].Id, 7);
    // Fields may be missing without the document being refused; a missing author stays nullopt,
    // which is what lets the formatter put in its substitute.
    EXPECT_EQ(news->Articles[0].Author, std::nullopt);
    EXPECT_EQ(news->Articles[1].Author, "A");
    // In turn: cut-off JSON, a root that is an array, no Articles key, the key in the wrong case,
    // Articles as an object, and an element that is not an object. One bad element refuses the
    // whole document.
    for (const char* broken :
         {"{\"Articles\": [", "[]", "{}", "{\"articles\": []}", "{\"Articles\": {}}", "{\"Articles\": [1]}"})
        EXPECT_FALSE(NewsArticles::Read(broken)) << broken;
}

/// A news screen on its own, fetching from the address given.
Ref<NewsScreen> spawnNewsScreen(const std::string& url) {
    const Ref<GameObject> root = SpawnYaml(R"(
CanvasGroup: {}
NewsConfig: {}
NewsScreen: {Config: ., TextTarget: Text}
children:
  - {name: Text, Widget: {}, Label: {Text: ""}}
)");
    const Ref<NewsScreen> screen = root->GetComponent<NewsScreen>();
    // Set after spawning but before the caller plays the first frame, so the address is in place
    // when frames start to run.
    screen->Config->NewsUrl = url;
    return screen;
}

std::string shownText(const NewsScreen& screen) {
    std::string text;
    for (const Ref<Label>& label : screen.GetComponentsInChildren<Label>())
        text += label->Text;
    return text;
}

/// Plays frames until the screen has shown what its download gave, on the real clock, as the server answers on it:
/// simulated frames alone can run out before a loaded machine has sent a large document.
bool refreshesInTime(const NewsScreen& screen) {
    // The limit turns a download that never finishes into a failed test instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!screen.HasRefreshed()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        RunFrames(1);
        // The pause keeps the loop from spinning and leaves the server processor time to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(NewsScreen, ShowsTheNewsOrTheFailureTextForEveryDocumentTheServerGives) {
    MountContent();
    const LoopbackHttpServer server({
        {"/news.json", {R"({"Articles": [{"Date": "2236-03-05", "Title": "Gates open", "Content": "C"}]})"}},
        {"/broken.json", {R"({"Articles": [)"}},
        {"/empty.json", {R"({"Articles": []})"}},
        {"/huge.json", {std::string(NewsScreen::MaxDocumentBytes + 1, ' ')}},
    });
    // An empty article list is valid and shows nothing, while the body one byte over
    // MaxDocumentBytes, the path the server was not given and the empty address must all end in
    // the failure text. The news case ends at "C", without the three newlines Render puts after an
    // article.
    const struct {
        std::string url;
        std::string shown;
    } cases[] = {
        {server.Url("/news.json"), "<b>Gates open</b>\n<b>Anonymous (Sat 05-Mar-2236)</b>\nC"},
        {server.Url("/broken.json"), NewsScreen::FailedText},
        {server.Url("/empty.json"), ""},
        {server.Url("/huge.json"), NewsScreen::FailedText},
        {server.Url("/missing.json"), NewsScreen::FailedText},
        {"", NewsScreen::FailedText},
    };
    for (const auto& [url, shown] : cases) {
        const Ref<NewsScreen> screen = spawnNewsScreen(url);
        ASSERT_TRUE(refreshesInTime(*screen)) << url;
        EXPECT_EQ(shownText(*screen), shown) << url;
        // Failed downloads count as refreshed too, and must also leave no download running.
        EXPECT_FALSE(screen->IsDownloading());
        Destroy(screen->GetGameObject());
    }
}

} // namespace
} // namespace gatewake
