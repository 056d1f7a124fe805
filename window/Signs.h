#pragma once

#include "catalogue/Catalogue.h"

#include <string_view>
#include <vector>

class EditComboBox;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// What the window tells a user it cannot read or do: the readings behind each
// selector's mark, the buttons that wait for a model, and Enter for "Calculate".
namespace Signs {

void readModels(EditComboBox *box, const rp::Catalogue &catalogue, rp::Page page);
void readBitrates(EditComboBox *box);
void readCameraTypes(EditComboBox *box);
// The quality is read by the camera type its row (or the hot key) shows.
void readHybridQualities(EditComboBox *quality, const EditComboBox *camera);
void readResolutions(EditComboBox *box);
void readDvrQualities(EditComboBox *box);
void readDiskSizes(EditComboBox *box);

// Disabled while no model is chosen, saying why.
void waitForModel(const std::vector<QPushButton *> &buttons, bool modelChosen);

// What the report's figures hold, as the tooltips of their captions.
struct ReportCaptions {
    QLabel *limit;
    QLabel *hourTotal;
    QLabel *dayTotal;
    QLabel *fullRecordHours;
    QLabel *fullRecordDays;
};
void explainReport(const ReportCaptions &captions, const QString &limitHolds,
                   const QString &hourTotalHolds);

// Enter in any field of the page, outside an open list, presses "Calculate".
void enterCalculates(QWidget *page, QPushButton *calculate);

} // namespace Signs
