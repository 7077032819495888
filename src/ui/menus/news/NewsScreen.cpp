/*
 * Fetches the news document in the background and fills the label once the request has ended,
 * whether it succeeded or not. The request is made in start, polled on each frame by update, and
 * dropped after its result is used or when the screen is destroyed. The rendered text is split
 * again at the article separator, so that each article gets a label of its own.
 */
#include "ui/menus/news/NewsScreen.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/host/HttpRequest.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Label.h"
#include "ui/menus/news/NewsDocument.h"

namespace gatewake {

GATEWAKE_COMPONENT(NewsConfig);
GATEWAKE_COMPONENT(NewsScreen);

void NewsConfig::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("NewsUrl", NewsUrl);
}

std::string NewsConfig::GetResolvedUrl() const {
    if (!NewsUrl.starts_with(ContentScheme))
        return NewsUrl;
    const std::string inside = NewsUrl.substr(ContentScheme.size());
    return "file://" + (Resources::GetDefaultFolder() / inside).lexically_normal().generic_string();
}

// Constructor and destructor are defined here because the header only declares HttpRequest, and
// the unique_ptr needs the full type to delete it.
NewsScreen::NewsScreen() = default;
NewsScreen::~NewsScreen() = default;

void NewsScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("Config", Config);
    fields("TextTarget", TextTarget);
    fields("MaxDisplayCount", MaxDisplayCount, NotNegative);
}

bool NewsScreen::IsDownloading() const {
    return request && !request->IsDone();
}

void NewsScreen::start() {
    const std::string url = Config ? Config->GetResolvedUrl() : std::string();
    request = std::make_unique<HttpRequest>(url, HttpRequest::Limits{MaxDocumentBytes, DownloadTimeoutSeconds});
}

void NewsScreen::update() {
    if (hasRefreshed || !request || request->Poll() == HttpRequest::State::Running)
        return;
    // Must come before the reset below, as it reads the state and text of the request.
    fillText();
    // Only once per screen object: leaving and coming back shows the same news without fetching it again.
    hasRefreshed = true;
    request.reset();
}

void NewsScreen::onDestroy() {
    request.reset();
}

void NewsScreen::fillText() {
    if (!TextTarget)
        return;
    std::optional<NewsArticles> news;
    if (request->GetState() == HttpRequest::State::Done)
        news = NewsArticles::Read(request->GetText());
    else
        Log::Info("News: the download failed: " + request->GetError());
    // A valid document without articles renders as empty text and clears the label; only a failed
    // download or an unreadable document shows FailedText.
    showText(news ? NewsFormatter::Render(std::move(news->Articles), MaxDisplayCount) : FailedText);
}

void NewsScreen::showText(const std::string& text) {
    std::vector<std::string> articles = Split(text, NewsFormatter::ArticleSeparator);
    // The text ends with a separator, so splitting "A", "B" and their separators leaves an empty
    // last piece that would otherwise get a blank label.
    std::erase_if(articles, [](const std::string& article) { return article.empty(); });
    TextTarget->Text = articles.empty() ? std::string() : articles.front();
    const Ref<GameObject> parent = TextTarget->GetGameObject().GetParent();
    // The first article is already in TextTarget, so the copies begin at index 1 and go under the
    // same parent.
    for (std::size_t i = 1; i < articles.size(); ++i) {
        const Ref<GameObject> copy = Instantiate(&TextTarget->GetGameObject(), parent);
        copy->GetComponent<Label>()->Text = articles[i];
    }
}

} // namespace gatewake
