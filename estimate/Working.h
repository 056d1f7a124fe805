#pragma once

#include "estimate/DvrEstimate.h"
#include "estimate/HybridEstimate.h"
#include "estimate/NvrEstimate.h"
#include "estimate/Phrase.h"

#include <string_view>
#include <vector>

// How a page's figures come about, in plain words and with the first ticked
// channel's own numbers, for the end of the printed report. Worked out with
// the very functions and constants the estimates use, so that it cannot
// drift from the figures it explains. Each paragraph is whole sentences, each
// translated whole with its numbers filled in after.
namespace rp {

inline constexpr Source WorkingHeading =
    RP_TRANSLATE_NOOP("Working", "How these figures are worked out");

// One paragraph each: the first ticked channel's Data/Hour, the allowance,
// the units, the usable share of the disk. diskSize is the disk-size text
// the figures were worked out for.
std::vector<Paragraph> nvrWorking(const NvrEstimateInput &input, const NvrEstimateResult &result,
                                  std::string_view diskSize);
std::vector<Paragraph> hybridWorking(const HybridEstimateInput &input,
                                     const HybridEstimateResult &result, std::string_view diskSize);
std::vector<Paragraph> dvrWorking(const DvrEstimateInput &input, const DvrEstimateResult &result,
                                  std::string_view diskSize);

} // namespace rp
