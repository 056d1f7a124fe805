#pragma once

#include "estimate/Phrase.h"

#include <string>
#include <string_view>

// The texts that the window shows and the copied report repeats, written once.
// Names (the program's, the pages', the video systems') are not translated.
namespace rp {

// The program's name, which heads the caption and every report.
inline constexpr const char ProgramTitle[] = "Recording Planner";

// The pages' names, as their tabs show them.
inline constexpr std::string_view NvrPageName = "NVR";
inline constexpr std::string_view HybridPageName = "Hybrid";
inline constexpr std::string_view DvrPageName = "DVR";

// The "Report" group's captions; the window follows each with " :". The day
// total has two blanks before "(GB)" in the window as designed; the report's
// line has one (TotalDayLineCaption).
inline constexpr Source TotalBitRateCaption = RP_TRANSLATE_NOOP("Report", "Total BitRate");
inline constexpr Source TotalCifCaption = RP_TRANSLATE_NOOP("Report", "Total CIF");
inline constexpr Source TotalHourCaption = RP_TRANSLATE_NOOP("Report", "Total Data/Hour (GB)");
inline constexpr Source TotalDayCaption = RP_TRANSLATE_NOOP("Report", "Total Data/Day  (GB)");
inline constexpr Source DiskSizeCaption = RP_TRANSLATE_NOOP("Report", "Hard Disk Size");
inline constexpr Source FullHoursCaption = RP_TRANSLATE_NOOP("Report", "Full Record Time (Hour)");
inline constexpr Source FullDaysCaption = RP_TRANSLATE_NOOP("Report", "Full Record Time (Day)");

// The report's lines that the group words otherwise: with the unit in the
// caption, the model's maximum beside the total.
inline constexpr Source TotalBitRateLineCaption =
    RP_TRANSLATE_NOOP("Report", "Total BitRate (Mbps)");
inline constexpr Source MaxBitRateLineCaption = RP_TRANSLATE_NOOP("Report", "Max BitRate (Mbps)");
inline constexpr Source MaxCifLineCaption = RP_TRANSLATE_NOOP("Report", "Max CIF");
inline constexpr Source TotalDayLineCaption = RP_TRANSLATE_NOOP("Report", "Total Data/Day (GB)");
inline constexpr Source DiskSizeLineCaption = RP_TRANSLATE_NOOP("Report", "Hard Disk Size (GB)");

// The headings over the channel rows' columns.
inline constexpr Source ChannelCaption = RP_TRANSLATE_NOOP("Report", "Channel");
inline constexpr Source HourDataCaption = RP_TRANSLATE_NOOP("Report", "Data/Hour(GB)");
inline constexpr Source QualityCaption = RP_TRANSLATE_NOOP("Report", "Quality");
inline constexpr Source CameraCaption = RP_TRANSLATE_NOOP("Report", "Camera");
inline constexpr Source ResolutionCaption = RP_TRANSLATE_NOOP("Report", "Resolution");
inline constexpr Source FpsCaption = RP_TRANSLATE_NOOP("Report", "FPS");
// The line under the channels that holds what no channel shows.
inline constexpr Source RestCaption = RP_TRANSLATE_NOOP("Report", "Allowance and rounding");

// The settings beside the rows that change every figure.
inline constexpr Source PageCaption = RP_TRANSLATE_NOOP("Report", "Page");
inline constexpr Source ModelCaption = RP_TRANSLATE_NOOP("Report", "Model");
inline constexpr Source RecordSubStreamCaption = RP_TRANSLATE_NOOP("Report", "Record SubStream");
inline constexpr Source RecordMobileStreamCaption =
    RP_TRANSLATE_NOOP("Report", "Record MobileStream");
inline constexpr Source VideoSystemCaption = RP_TRANSLATE_NOOP("Report", "Video System");
inline constexpr Source YesText = RP_TRANSLATE_NOOP("Report", "Yes");
inline constexpr Source NoText = RP_TRANSLATE_NOOP("Report", "No");
inline constexpr std::string_view NtscCaption = "NTSC";
inline constexpr std::string_view PalCaption = "PAL";

// A warning line's caption, over the limit or short of the days asked for.
inline constexpr Source WarningCaption = RP_TRANSLATE_NOOP("Report", "Warning");

// The lines a retention period adds to the report; the retention dialog
// shows the same captions, each followed by ":".
inline constexpr Source RetentionDaysCaption = RP_TRANSLATE_NOOP("Report", "Retention (Day)");
// Only when the recorder does not record around the clock.
inline constexpr Source RecordingScheduleCaption =
    RP_TRANSLATE_NOOP("Report", "Recording Schedule");
inline constexpr Source RetentionCapacityCaption =
    RP_TRANSLATE_NOOP("Report", "Usable Capacity Needed (GB)");
inline constexpr Source RetentionDiskCaption =
    RP_TRANSLATE_NOOP("Report", "Hard Disk Size Needed (GB)");
inline constexpr Source RetentionListedCaption =
    RP_TRANSLATE_NOOP("Report", "Smallest Listed Hard Disk Size");

// The headings of the printed page's parts.
inline constexpr Source ChannelsHeading = RP_TRANSLATE_NOOP("Report", "Channels");
inline constexpr Source ResultsHeading = RP_TRANSLATE_NOOP("Report", "Results");
inline constexpr Source RetentionHeading = RP_TRANSLATE_NOOP("Report", "Retention Period");

// The spreadsheet's lines between the disk size and the full-record times,
// which its formulas work from.
inline constexpr Source UsableShareCaption = RP_TRANSLATE_NOOP("Report", "Usable Share");
inline constexpr Source UsableCapacityCaption = RP_TRANSLATE_NOOP("Report", "Usable Capacity (GB)");

// A channel row's label: "CH01" for channel 1.
std::string channelCaption(int channel);

} // namespace rp
