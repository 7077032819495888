#pragma once

#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/ListItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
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
    static inline const StaticReset statCounterReset{[] { statCounter = 0; }};

    std::array<ComponentStat, MaxStatsDisplayed> statsCache;
    bool isRefreshing = false;
    /// Labels free for reuse, the first used first.
    std::vector<Ref<Label>> labelHeaderCache;
    std::vector<Ref<Label>> labelValueCache;
};

template <ListItem Subject>
void StatGeneratorUI<Subject>::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HeadersContainer", HeadersContainer);
    fields("LabelTemplate", LabelTemplate);
    fields("LabelValueTemplate", LabelValueTemplate);
    fields("ReverseOrder", ReverseOrder);
    fields("ValuesContainer", ValuesContainer);
}

template <ListItem Subject>
void StatGeneratorUI<Subject>::Refresh() {
    (void)&statCounterReset;
    isRefreshing = true;
    statCounter = 0;
    returnItemsToCache(*HeadersContainer, labelHeaderCache);
    returnItemsToCache(*ValuesContainer, labelValueCache);

    refresh();

    for (int i = 0; i < statCounter; ++i) {
        const int index = ReverseOrder ? statCounter - 1 - i : i;
        createLabelsFromStat(statsCache[index].Header, statsCache[index].Value, index);
    }

    deactivateCachedLabels(*HeadersContainer, labelHeaderCache);
    deactivateCachedLabels(*ValuesContainer, labelValueCache);
    isRefreshing = false;
}

template <ListItem Subject>
void StatGeneratorUI<Subject>::AddStat(std::string header, std::string val) {
    if (statCounter >= MaxStatsDisplayed)
        return;
    statsCache[statCounter] = {std::move(header), std::move(val)};
    ++statCounter;
}

template <ListItem Subject>
void StatGeneratorUI<Subject>::AddStat(std::string header, float val, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > MaxDecimalPlaces)
        throw std::out_of_range(Format("{0}: {1} decimal places", ToString(), decimalPlaces));
    std::string pattern = "{0:#,#0";
    if (decimalPlaces > 0)
        pattern += "." + std::string(decimalPlaces, '0');
    pattern += "}";
    // Halves go to the even digit at the places shown, before the text is made.
    const double scale = std::pow(10.0, decimalPlaces);
    const double rounded = Round(static_cast<double>(val) * scale) / scale;
    AddStat(std::move(header), Format(pattern, rounded));
}

template <ListItem Subject>
void StatGeneratorUI<Subject>::returnItemsToCache(GameObject& root, std::vector<Ref<Label>>& cache) {
    // Every label in the order of the tree, so that row i is always the i-th label of its container, whatever a
    // shorter refresh before left over.
    cache = root.GetComponentsInChildren<Label>(Inactive::Include);
}

template <ListItem Subject>
void StatGeneratorUI<Subject>::deactivateCachedLabels(GameObject& root, const std::vector<Ref<Label>>& cache) {
    for (const Ref<Label>& label : root.GetComponentsInChildren<Label>(Inactive::Include)) {
        const bool unused = std::find(cache.begin(), cache.end(), label) != cache.end();
        label->GetGameObject().SetActive(!unused);
    }
}

template <ListItem Subject>
Ref<Label> StatGeneratorUI<Subject>::getOrCreateHeaderLabel() {
    return getOrCreateLabel(*LabelTemplate, *HeadersContainer, labelHeaderCache);
}

template <ListItem Subject>
Ref<Label> StatGeneratorUI<Subject>::getOrCreateValueLabel() {
    return getOrCreateLabel(*LabelValueTemplate, *ValuesContainer, labelValueCache);
}

template <ListItem Subject>
Ref<Label> StatGeneratorUI<Subject>::getOrCreateLabel(Label& labelTemplate, GameObject& parent,
                                                      std::vector<Ref<Label>>& cache) {
    if (!cache.empty()) {
        const Ref<Label> cached = cache.front();
        cache.erase(cache.begin());
        if (cached)
            return cached;
    }
    // Made where the template stands, so that keeping the world position keeps its place beside the template.
    const Transform& templatePose = labelTemplate.GetTransform();
    const Ref<GameObject> made =
        Instantiate(&labelTemplate.GetGameObject(), templatePose.GetPosition(), templatePose.GetRotation());
    const Ref<Label> label = made->GetComponent<Label>();
    made->SetParent(parent, Keep::WorldPose);
    made->GetTransform().SetLocalScale(labelTemplate.GetTransform().GetLocalScale());
    return label;
}

template <ListItem Subject>
void StatGeneratorUI<Subject>::createLabelsFromStat(const std::string& header, const std::string& value,
                                                    int /*index*/) {
    getOrCreateHeaderLabel()->Text = header;
    getOrCreateValueLabel()->Text = value;
}

} // namespace gatewake
