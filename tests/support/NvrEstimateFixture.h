#pragma once

// The NVR estimate that several window tests enter, and what "Copy Report"
// then copies, so that they agree on one worked example.

#include "controls/EditComboBox.h"
#include "tests/support/ControlSupport.h"
#include "tests/support/TestSupport.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QString>

namespace testsupport {

// MT-104, CH03 at 4.0Mbps, CH02 unticked, a 1.0TB disk, then "Calculate".
inline void enterNvrEstimate(MainWindow &form)
{
    showPage(form, "NVR_Page");
    pick(find<EditComboBox>(form, "NVRMachineComboBox"), "MT-104");
    pick(find<EditComboBox>(form, "NVRComboBox" + two(3)), "4.0Mbps");
    click(find<QCheckBox>(form, "NVRCheckBox" + two(2)));
    pick(find<EditComboBox>(form, "DiskSizeComboBox"), "1.0TB");
    click(find<QPushButton>(form, "NVRCalculateBtn"));
}

// What "Copy Report" copies after enterNvrEstimate(), with no quote details.
inline const QString CopiedNvr = "Recording Planner\t" RP_SHOWN_VERSION "\n"
                          "Page\tNVR\n"
                          "Model\tMT-104\n"
                          "Record SubStream\tYes\n"
                          "Record MobileStream\tYes\n"
                          "Channel\tQuality\tData/Hour(GB)\n"
                          "CH01\t1.0Mbps\t0.676\n"
                          "CH03\t4.0Mbps\t1.933\n"
                          "CH04\t1.0Mbps\t0.676\n"
                          "Allowance and rounding\t\t0.019\n"
                          "Total BitRate (Mbps)\t6.0\n"
                          "Max BitRate (Mbps)\t24.0\n"
                          "Total Data/Hour (GB)\t3.304\n"
                          "Total Data/Day (GB)\t79.300\n"
                          "Hard Disk Size (GB)\t1024\n"
                          "Full Record Time (Hour)\t288.220\n"
                          "Full Record Time (Day)\t12.009\n";

} // namespace testsupport
