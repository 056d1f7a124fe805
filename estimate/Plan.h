#pragma once

#include "catalogue/Catalogue.h"
#include "estimate/DvrEstimate.h"
#include "estimate/HybridEstimate.h"
#include "estimate/NvrEstimate.h"

#include <string>
#include <vector>

// What the user has set on each page, as a value apart from the window: the
// texts exactly as the selectors show them, typed or picked, so that a plan
// read from a page and written back shows the same page. Rows are those the
// page shows for its model, channel 1 first.
namespace rp {

// The most channel rows a page shows: 25 on the NVR page, 16 on the others.
inline constexpr int NvrRowLimit = 25;
inline constexpr int PageRowLimit = 16;

struct NvrRowPlan {
    bool ticked = false;
    std::string bitrate;
    bool operator==(const NvrRowPlan &) const = default;
};

struct NvrPlan {
    std::string model;
    bool recordSubStream = true;
    bool recordMobileStream = true;
    std::vector<NvrRowPlan> rows;
    std::string diskSize;
    bool operator==(const NvrPlan &) const = default;
};

struct HybridRowPlan {
    bool ticked = false;
    std::string cameraType;
    std::string quality;
    bool operator==(const HybridRowPlan &) const = default;
};

struct HybridPlan {
    std::string model;
    bool recordSubStream = true;
    bool recordMobileStream = true;
    std::vector<HybridRowPlan> rows;
    std::string diskSize;
    bool operator==(const HybridPlan &) const = default;
};

struct DvrRowPlan {
    bool ticked = false;
    std::string resolution;
    std::string quality;
    int frameRate = 0;
    bool operator==(const DvrRowPlan &) const = default;
};

struct DvrPlan {
    std::string model;
    bool recordMobileStream = true;
    bool pal = DVRStartsWithPal;
    std::vector<DvrRowPlan> rows;
    std::string diskSize;
    bool operator==(const DvrPlan &) const = default;
};

// The whole window: the three pages and the one shown.
struct WindowPlan {
    Page current = Page::NVR;
    NvrPlan nvr;
    HybridPlan hybrid;
    DvrPlan dvr;
    bool operator==(const WindowPlan &) const = default;
};

// What each estimate takes: the plan, the facts the catalogue holds on its
// model, and the user's decimal separator (for typed numbers and the figures).
// Only the rows the model has take part.
NvrEstimateInput estimateInput(const NvrPlan &plan, const Catalogue &catalogue,
                               const std::string &decimalSeparator);
HybridEstimateInput estimateInput(const HybridPlan &plan, const Catalogue &catalogue,
                                  const std::string &decimalSeparator);
DvrEstimateInput estimateInput(const DvrPlan &plan, const Catalogue &catalogue,
                               const std::string &decimalSeparator);

} // namespace rp
