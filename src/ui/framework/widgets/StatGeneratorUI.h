#pragma once

#include "platform/scene/Component.h"
#include "ui/framework/widgets/ListItem.h"

#include <array>
#include <string>
#include <vector>

namespace gatewake {

class Label;

/// The two-column table of statistics of the information screens: a derived generator adds rows of a header and a
/// value for its subject, and the table shows them as pairs of labels, reusing the labels of earlier refreshes.
template <ListItem Subject>
class StatGeneratorUI : public Component {
public:
    static constexpr int MaxStatsDisplayed = 20;
    /// The most decimal places a number row may ask for.
    static constexpr int MaxDecimalPlaces = 15;

    struct ComponentStat {
        std::string Header;
        std::string Value;
    };

    Ref<GameObject> HeadersContainer;
    /// Set by the screen before `Refresh()`.
    Subject Item{};
    Ref<Label> LabelTemplate;
    Ref<Label> LabelValueTemplate;
    /// Writes the rows last to first.
    bool ReverseOrder = false;
    Ref<GameObject> ValuesContainer;

    void Describe(Fields& fields) override;

    void Refresh();
    /// Rows beyond the most shown are dropped.
    void AddStat(std::string header, std::string val);
    /// Digit grouping, at least one integer digit, and halves to even at `decimalPlaces` (0 to 15).
    void AddStat(std::string header, float val, int decimalPlaces = 0);
    bool IsRefreshing() const { return isRefreshing; }

protected:
    /// The derived generator adds its rows here, reading `Item`.
    virtual void refresh() {}

private:
    void returnItemsToCache(GameObject& root, std::vector<Ref<Label>>& cache);
    void deactivateCachedLabels(GameObject& root, const std::vector<Ref<Label>>& cache);
    Ref<Label> getOrCreateHeaderLabel();
    Ref<Label> getOrCreateValueLabel();
    Ref<Label> getOrCreateLabel(Label& labelTemplate, GameObject& parent, std::vector<Ref<Label>>& cache);
    void createLabelsFromStat(const std::string& header, const std::string& value, int index);

    /// Rows added in the present refresh, shared by every generator of the subject type; reset between games.
    static inline int statCounter = 0;

    std::array<ComponentStat, MaxStatsDisplayed> statsCache;
    bool isRefreshing = false;
    /// Labels free for reuse, the first used first.
    std::vector<Ref<Label>> labelHeaderCache;
    std::vector<Ref<Label>> labelValueCache;
};

} // namespace gatewake
