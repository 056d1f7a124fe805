#pragma once

#include <string>
#include <string_view>

// The texts that the window shows and the copied report repeats, written once.
namespace rp {

// The program's name, which heads the caption and every report.
inline constexpr const char ProgramTitle[] = "Recording Planner";

// The pages' names, as their tabs show them.
inline constexpr std::string_view NvrPageName = "NVR";
inline constexpr std::string_view HybridPageName = "Hybrid";
inline constexpr std::string_view DvrPageName = "DVR";

// The "Report" lines' captions; the window follows each with " :". The day
// total has two blanks before "(GB)" in the window as designed; the copy
// tidies them (tidyCaption).
inline constexpr std::string_view TotalBitRateCaption = "Total BitRate";
inline constexpr std::string_view TotalCifCaption = "Total CIF";
inline constexpr std::string_view TotalHourCaption = "Total Data/Hour (GB)";
inline constexpr std::string_view TotalDayCaption = "Total Data/Day  (GB)";
inline constexpr std::string_view DiskSizeCaption = "Hard Disk Size";
inline constexpr std::string_view FullHoursCaption = "Full Record Time (Hour)";
inline constexpr std::string_view FullDaysCaption = "Full Record Time (Day)";

// The headings over the channel rows' columns.
inline constexpr std::string_view HourDataCaption = "Data/Hour(GB)";
inline constexpr std::string_view QualityCaption = "Quality";
inline constexpr std::string_view CameraCaption = "Camera";
inline constexpr std::string_view ResolutionCaption = "Resolution";
inline constexpr std::string_view FpsCaption = "FPS";

// The settings beside the rows that change every figure.
inline constexpr std::string_view RecordSubStreamCaption = "Record SubStream";
inline constexpr std::string_view RecordMobileStreamCaption = "Record MobileStream";
inline constexpr std::string_view NtscCaption = "NTSC";
inline constexpr std::string_view PalCaption = "PAL";

// The lines a retention period adds to the report; the retention dialog
// shows the same captions, each followed by ":".
inline constexpr std::string_view RetentionDaysCaption = "Retention (Day)";
// Only when the recorder does not record around the clock.
inline constexpr std::string_view RecordingScheduleCaption = "Recording Schedule";
inline constexpr std::string_view RetentionCapacityCaption = "Usable Capacity Needed (GB)";
inline constexpr std::string_view RetentionDiskCaption = "Hard Disk Size Needed (GB)";
inline constexpr std::string_view RetentionListedCaption = "Smallest Listed Hard Disk Size";

// A channel row's label: "CH01" for channel 1.
std::string channelCaption(int channel);

// The caption with any run of blanks made one, as the copy shows it.
std::string tidyCaption(std::string_view caption);

} // namespace rp
