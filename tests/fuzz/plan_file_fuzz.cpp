// The plan reader against any bytes: it never fails to answer, a plan it
// accepts is within what a page can show, and writing that plan gives a file
// that reads back as the same plan.

#include "estimate/PlanFile.h"
#include "estimate/Retention.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool withinPages(const rp::PlanDocument &document)
{
    const rp::WindowPlan &plan = document.plan;
    if (plan.nvr.rows.size() > rp::NvrPlanRowLimit || plan.hybrid.rows.size() > rp::PagePlanRowLimit
        || plan.dvr.rows.size() > rp::PagePlanRowLimit)
        return false;
    for (const rp::DvrRowPlan &row : plan.dvr.rows) {
        if (row.frameRate < 0 || row.frameRate > (plan.dvr.pal ? 25 : 30))
            return false;
    }
    for (std::size_t page = 0; page < document.retentionDays.size(); ++page) {
        const std::optional<int> &days = document.retentionDays[page];
        if (days && (*days < rp::MinRetentionDays || *days > rp::MaxRetentionDays))
            return false;
        // A schedule is kept only beside days, within its ranges.
        const rp::RecordingSchedule &schedule = document.recordingSchedules[page];
        if (!days && !schedule.aroundTheClock())
            return false;
        if (schedule.hoursPerDay < rp::MinRecordingHours
            || schedule.hoursPerDay > rp::MaxRecordingHours
            || schedule.sharePercent < rp::MinRecordedShare
            || schedule.sharePercent > rp::MaxRecordedShare)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const rp::PlanReading reading = rp::readPlanFile(bytes);
    check(reading.document.has_value() == reading.error.empty());
    if (!reading.document)
        return 0;
    check(size <= rp::PlanFileMaxBytes);
    check(withinPages(*reading.document));
    const rp::PlanReading again = rp::readPlanFile(rp::writePlanFile(*reading.document, "fuzz"));
    check(again.document.has_value());
    check(*again.document == *reading.document);
    return 0;
}
