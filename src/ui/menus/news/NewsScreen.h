#pragma once

#include "platform/scene/Component.h"
#include "ui/framework/ScreenBase.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace gatewake {

class HttpRequest;
class Label;

/// Where the news screen finds its document; the game itself holds no address. An address that begins with
/// `content:` names a file of the game's own content folder, and is read through a file address like any other.
class NewsConfig : public Component {
public:
    static constexpr std::string_view ContentScheme = "content:";

    /// Empty shows the failure text.
    std::string NewsUrl;

    void Describe(Fields& fields) override;

    /// The address to fetch, with a content address turned into a file address.
    std::string GetResolvedUrl() const;
};

/// The news from the main menu: downloads the news document once per screen object and shows its newest articles
/// as one block of rich text. The download runs while the screen lives and is cancelled with it.
class NewsScreen : public ScreenBase {
public:
    static constexpr const char* FailedText = "Failed to download news. Check internet connection";
    /// Larger documents are refused: the news is a few kilobytes.
    static constexpr std::size_t MaxDocumentBytes = std::size_t{256} * 1024;
    static constexpr double DownloadTimeoutSeconds = 10;

    Ref<NewsConfig> Config;
    /// Shows the first article; each further one gets a copy of it beneath, so that every article can be scrolled
    /// whole into view.
    Ref<Label> TextTarget;
    int MaxDisplayCount = 10;

    NewsScreen();
    ~NewsScreen() override;

    void Describe(Fields& fields) override;

    /// Whether the text has been filled, from the document or with the failure text.
    bool HasRefreshed() const { return hasRefreshed; }
    /// Whether a download is still under way.
    bool IsDownloading() const;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void fillText();
    void showText(const std::string& text);

    std::unique_ptr<HttpRequest> request;
    bool hasRefreshed = false;
};

} // namespace gatewake
