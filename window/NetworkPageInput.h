#pragma once

#include "window/TForm1.h"

#include <QCheckBox>

// What the two network pages' estimates (NVR, Hybrid) take from the window
// besides their rows: the model's facts, the stream boxes, the disk, the locale.
template <typename Input>
void readNetworkPage(Input &input, const TForm1 &form, rp::Page page, const QCheckBox *subStream,
                     const QCheckBox *mobileStream)
{
    input.lightSubStream = form.catalogue().lightSubStream(form.selectedMachine(), page);
    input.channelCount = form.selectedChannelCount();
    input.recordSubStream = subStream->isChecked();
    input.recordMobileStream = mobileStream->isChecked();
    input.capacityGB = form.DiskCapacityGB();
    input.maxBitRate = form.catalogue().maxBitRate(form.selectedMachine());
    input.decimalSeparator = TForm1::decimalSeparator();
}
