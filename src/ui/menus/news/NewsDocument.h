#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// One article of the news document.
struct NewsArticle {
    int Id = 0;
    /// Written so that it sorts as text, such as 2236-03-05.
    std::string Date;
    std::optional<std::string> Author;
    std::string Title;
    std::string Content;
};

/// The news document that the news screen downloads: an object whose `Articles` array holds the articles in any
/// order. Member names are matched exactly.
struct NewsArticles {
    std::vector<NewsArticle> Articles;

    /// None when the text is no such document: no JSON, no `Articles` array, or an article that is no object.
    static std::optional<NewsArticles> Read(std::string_view json);
};

/// Writes the news as the rich text of the news screen.
class NewsFormatter {
public:
    static constexpr const char* AnonymousAuthor = "Anonymous";
    /// The date under an article's title, such as Mon 05-Mar-2236.
    static constexpr const char* DatePattern = "ddd dd-MMM-yyyy";
    /// What ends each article: the line break after its content and two empty lines.
    static constexpr const char* ArticleSeparator = "\n\n\n";

    /// The `maxCount` articles whose dates sort last as text, newest first: each its title in bold, then in bold its
    /// author and date, its content and two empty lines.
    static std::string Render(std::vector<NewsArticle> articles, int maxCount);
    /// A date that cannot be read as one shows as it was written.
    static std::string FormatDate(const std::string& date);
};

} // namespace gatewake
