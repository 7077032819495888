/*
 * Turns the downloaded JSON into articles and the articles into one rich text. Reading is strict
 * about the structure but lenient about the members of an article, which fall back to defaults.
 * Rendering sorts, cuts to the wanted number and ends each article with the separator.
 */
#include "ui/menus/news/NewsDocument.h"

#include "platform/content/Json.h"
#include "platform/core/DateTime.h"
#include "platform/core/Scalar.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

constexpr const char* LineBreak = "\n";

std::optional<NewsArticle> readArticle(const JsonValue& value) {
    if (value.kind != JsonValue::Kind::Object)
        return std::nullopt;
    NewsArticle article;
    // A missing, non-numeric or infinite id leaves the default of 0, which keeps the conversion to
    // an integer away from values it can't hold.
    if (const JsonValue* id = value.Find("Id"); id && id->kind == JsonValue::Kind::Number && std::isfinite(id->number))
        article.Id = ToInt(static_cast<float>(id->number));
    article.Date = value.FindString("Date").value_or("");
    // Stays empty when missing, so that Render can tell it apart and write AnonymousAuthor.
    article.Author = value.FindString("Author");
    article.Title = value.FindString("Title").value_or("");
    article.Content = value.FindString("Content").value_or("");
    return article;
}

} // namespace

std::optional<NewsArticles> NewsArticles::Read(std::string_view json) {
    const std::optional<JsonValue> document = Json::Parse(json);
    if (!document || document->kind != JsonValue::Kind::Object)
        return std::nullopt;
    const JsonValue* articles = document->Find("Articles");
    if (!articles || articles->kind != JsonValue::Kind::Array)
        return std::nullopt;
    NewsArticles news;
    for (const JsonValue& item : articles->items) {
        std::optional<NewsArticle> article = readArticle(item);
        // One entry that is no object rejects the whole document, not just that entry.
        if (!article)
            return std::nullopt;
        news.Articles.push_back(std::move(*article));
    }
    return news;
}

std::string NewsFormatter::FormatDate(const std::string& date) {
    const std::optional<DateTime> parsed = DateTime::Parse(date);
    return parsed ? parsed->ToString(DatePattern) : date;
}

// Sorts and cuts its own copy of the list. Articles with the same date keep the document's order,
// and one without a date comes last.
std::string NewsFormatter::Render(std::vector<NewsArticle> articles, int maxCount) {
    // By the date's text, not its meaning: the document writes dates that sort as text.
    std::ranges::stable_sort(articles, [](const NewsArticle& a, const NewsArticle& b) { return a.Date > b.Date; });
    // A negative count is raised to 0 first; cast directly, -1 would become a huge size and show
    // every article.
    const auto shown = static_cast<std::size_t>(std::max(0, maxCount));
    if (articles.size() > shown)
        articles.resize(shown);
    std::string text;
    for (const NewsArticle& article : articles) {
        const std::string author = article.Author.value_or(AnonymousAuthor);
        text += "<b>" + article.Title + "</b>" + LineBreak;
        text += "<b>" + author + " (" + FormatDate(article.Date) + ")</b>" + LineBreak;
        text += article.Content + ArticleSeparator;
    }
    return text;
}

} // namespace gatewake
