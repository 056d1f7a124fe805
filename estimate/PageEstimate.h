#pragma once

#include "catalogue/Catalogue.h"
#include "estimate/Phrase.h"
#include "estimate/Plan.h"
#include "estimate/PlanFile.h"
#include "estimate/ReportText.h"
#include "estimate/Retention.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A page of a plan turned into its figures and its report, or into the reason
// it cannot be. The window's "Calculate" and every report it hands on, and the
// command line's reports, all come from here, so that they agree to the last
// figure and refuse the same plans.
namespace rp {

// A field a page's estimate reads: the model box, a channel's selector, or
// the disk size.
struct PageField {
    enum class Kind { Model, Bitrate, CameraType, Quality, Resolution, DiskSize };
    Kind kind = Kind::Model;
    int channel = 0; // 1 and up for a channel's selector, else 0
    bool operator==(const PageField &) const = default;
};

// Why a page cannot be reported: the first field, in the page's focus order,
// whose text the estimate cannot read.
struct Refusal {
    Page page = Page::NVR;
    PageField field;
    // How the window names the field ("CH02", "CH02 quality", "Hard Disk
    // Size"), and what it expects there ("a bitrate such as 2.0Mbps").
    Phrase name;
    Phrase expected;
    std::string text; // what the field holds
    bool operator==(const Refusal &) const = default;
};

// What the model box wants, for a text that names no model the page knows:
// the catalogue's hint as a sentence with the model it suggests.
Phrase modelHintPhrase(const Catalogue &catalogue, std::string_view text, Page page);

// The refusal as one line: "NVR CH02: a bitrate such as 2.0Mbps"; for the
// model "the NVR page has no recorder model", or that the program does not
// know the one it names.
Phrase refusalText(const Refusal &refusal);

// A page can be reported when the catalogue knows its model and every ticked
// channel's texts and the disk size can be read, with the user's decimal
// separator.
std::optional<Refusal> unreadableField(const NvrPlan &plan, const Catalogue &catalogue,
                                       std::string_view decimalSeparator);
std::optional<Refusal> unreadableField(const HybridPlan &plan, const Catalogue &catalogue,
                                       std::string_view decimalSeparator);
std::optional<Refusal> unreadableField(const DvrPlan &plan, const Catalogue &catalogue,
                                       std::string_view decimalSeparator);

// What heads a report, and what it adds beyond the page's own settings.
struct ReportContext {
    std::string program; // "Recording Planner"
    std::string version; // "1.1.0"
    std::string decimalSeparator;
    // The retention period asked for, with its schedule; none: no retention lines.
    std::optional<int> retentionDays;
    RecordingSchedule schedule;
};

// A page's estimate and the report made of it.
template <typename Input, typename Result>
struct PageFigures {
    Input input;
    Result result;
    Report report;
};
using NvrFigures = PageFigures<NvrEstimateInput, NvrEstimateResult>;
using HybridFigures = PageFigures<HybridEstimateInput, HybridEstimateResult>;
using DvrFigures = PageFigures<DvrEstimateInput, DvrEstimateResult>;

std::variant<Refusal, NvrFigures> estimatePage(const NvrPlan &plan, const Catalogue &catalogue,
                                               const ReportContext &context);
std::variant<Refusal, HybridFigures>
estimatePage(const HybridPlan &plan, const Catalogue &catalogue, const ReportContext &context);
std::variant<Refusal, DvrFigures> estimatePage(const DvrPlan &plan, const Catalogue &catalogue,
                                               const ReportContext &context);

// The report of one page of a plan file, with the retention period the file
// asked for on that page; the quote lines are left to the caller.
std::variant<Refusal, Report> reportPage(const PlanDocument &document, Page page,
                                         const Catalogue &catalogue, ReportContext context);

} // namespace rp
