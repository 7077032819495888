#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace gatewake {

class TextAsset;

/// Makes sector names from parts read from three text assets, avoiding names too like existing ones.
class SectorNamer : public Component {
public:
    /// Parts separated by CR LF.
    Ref<TextAsset> FirstPartsFile;
    Ref<TextAsset> LastPartsFile;
    Ref<TextAsset> PrefixesFile;

    void Describe(Fields& fields) override;

    void LoadNames();
    static std::vector<std::string> ReadNames(const TextAsset& t);
    std::string GenerateShortName() const;
    std::string GenerateLongName() const;
    std::optional<std::string> TryGenerateName(const std::vector<std::string>& existingNames, int similarityTolerance,
                                               int maxAttempts) const;
    /// Within `similarityTolerance` edits of an existing name.
    static bool MatchesExisting(const std::string& str, const std::vector<std::string>& existingNames,
                                int similarityTolerance);

private:
    void Awake() override;

    double prefixProbability = 0.1;
    /// Only when no prefix was chosen.
    double numberPosfixProbability = 0.05;
    std::vector<std::string> firstParts;
    std::vector<std::string> lastParts;
    std::vector<std::string> prefixes;
    bool hasInit = false;
};

} // namespace gatewake
