/*
 * Builds each estimate's input from a page's plan and the catalogue's facts on its model. Only the
 * first channelCount rows are copied: the model's channels, clamped to the rows the plan holds.
 * The NVR and hybrid pages share their stream, disk and bitrate settings through networkInput,
 * while the DVR page fills its own.
 */
#include "estimate/Plan.h"

#include "catalogue/SelectorReadings.h"

#include <algorithm>

namespace rp {

namespace {

// The model's channels that the plan has rows for.
template <typename Plan>
int channelsOf(const Plan &plan, const Catalogue &catalogue)
{
    // Clamped so that a model with more channels than rows, or a count below zero, never indexes
    // past the plan's rows.
    return std::clamp(catalogue.channelCount(plan.model), 0, int(plan.rows.size()));
}

// What the two network pages share besides their rows.
template <typename Input, typename Plan>
Input networkInput(const Plan &plan, const Catalogue &catalogue, Page page,
                   const std::string &decimalSeparator)
{
    Input input;
    input.lightSubStream = catalogue.lightSubStream(plan.model, page);
    input.channelCount = channelsOf(plan, catalogue);
    input.recordSubStream = plan.recordSubStream;
    input.recordMobileStream = plan.recordMobileStream;
    input.capacityGB = readDiskCapacityGB(plan.diskSize, decimalSeparator);
    input.maxBitRate = catalogue.maxBitRate(plan.model);
    input.decimalSeparator = decimalSeparator;
    return input;
}

} // namespace

NvrEstimateInput estimateInput(const NvrPlan &plan, const Catalogue &catalogue,
                               const std::string &decimalSeparator)
{
    auto input = networkInput<NvrEstimateInput>(plan, catalogue, Page::NVR, decimalSeparator);
    for (int i = 0; i < input.channelCount; ++i) {
        const NvrRowPlan &row = plan.rows[std::size_t(i)];
        // An unticked row keeps its tick but loses its bitrate text, so nothing it holds is read.
        input.rows.push_back({row.ticked, row.ticked ? row.bitrate : std::string()});
    }
    return input;
}

HybridEstimateInput estimateInput(const HybridPlan &plan, const Catalogue &catalogue,
                                  const std::string &decimalSeparator)
{
    auto input = networkInput<HybridEstimateInput>(plan, catalogue, Page::HYBRID, decimalSeparator);
    for (int i = 0; i < input.channelCount; ++i) {
        const HybridRowPlan &row = plan.rows[std::size_t(i)];
        // Hybrid rows keep both texts even when unticked.
        input.rows.push_back({row.ticked, row.cameraType, row.quality});
    }
    return input;
}

DvrEstimateInput estimateInput(const DvrPlan &plan, const Catalogue &catalogue,
                               const std::string &decimalSeparator)
{
    DvrEstimateInput input;
    input.channelCount = channelsOf(plan, catalogue);
    input.pal = plan.pal;
    input.recordMobileStream = plan.recordMobileStream;
    // The allowance counts the first four ticks whatever the model's size; rows
    // the model lacks are never ticked.
    for (std::size_t i = 0; i < input.firstFourEnabled.size() && i < plan.rows.size(); ++i)
        input.firstFourEnabled[i] = plan.rows[i].ticked;
    for (int i = 0; i < input.channelCount; ++i) {
        const DvrRowPlan &row = plan.rows[std::size_t(i)];
        // The whole-number frame rate becomes a double for the estimate.
        input.rows.push_back({row.ticked, row.resolution, row.quality, double(row.frameRate)});
    }
    input.capacityGB = readDiskCapacityGB(plan.diskSize, decimalSeparator);
    input.decimalSeparator = decimalSeparator;
    return input;
}

} // namespace rp
