#pragma once

#include "estimate/Phrase.h"
#include "estimate/Plan.h"
#include "estimate/Quote.h"
#include "estimate/Retention.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A plan as a file: JSON in UTF-8, the layout documented field by field in
// docs/plan-format.md. Reading is strict: anything that is not a plan this
// program wrote, or one it can still read, gives a reason and no plan, so a
// bad file never half-changes a window.
namespace rp {

inline constexpr std::string_view PlanFormatName = "recording-planner-plan";
inline constexpr int PlanFormatVersion = 1;
inline constexpr std::size_t PlanFileMaxBytes = 1024 * 1024;
// Longest selector text a file may hold, in bytes; a selector shows one line.
inline constexpr std::size_t PlanTextMaxBytes = 1000;
// Rows a page can show.
inline constexpr std::size_t NvrPlanRowLimit = NvrRowLimit;
inline constexpr std::size_t PagePlanRowLimit = PageRowLimit;

// What a plan file holds beyond the pages' settings.
struct PlanDocument {
    WindowPlan plan;
    // Days asked for in each page's retention dialog, by Page; none when not asked.
    std::array<std::optional<int>, 3> retentionDays;
    // Customer, site, quote number and notes; all empty when none were given.
    QuoteDetails quote;
    // The recording schedule asked for with those days, by Page; around the
    // clock when no days were asked for.
    std::array<RecordingSchedule, 3> recordingSchedules{};
    bool operator==(const PlanDocument &) const = default;
};

// The file's bytes. programVersion names the program that wrote it
// ("Recording Planner 1.1.0"); the catalogue's version is this build's.
std::string writePlanFile(const PlanDocument &document, std::string_view programVersion);

struct PlanReading {
    std::optional<PlanDocument> document;
    // Why there is no document, as the end of "<file> cannot be opened: ...".
    Phrase error;
};
PlanReading readPlanFile(std::string_view bytes);

// "nvr", "hybrid", "dvr": how files and the command line name a page.
std::string_view planPageKey(Page page);
std::optional<Page> planPageFromKey(std::string_view key);

} // namespace rp
