#pragma once

#include "catalogue/Catalogue.h"

class EditComboBox;

// The readings behind each selector's mark: what it can read, and the hint
// the page's status line gives while it cannot.
namespace Signs {

void readModels(EditComboBox *box, const rp::Catalogue &catalogue, rp::Page page);
void readBitrates(EditComboBox *box);
void readCameraTypes(EditComboBox *box);
// The quality is read by the camera type its row (or the hot key) shows.
void readHybridQualities(EditComboBox *quality, const EditComboBox *camera);
void readResolutions(EditComboBox *box);
void readDvrQualities(EditComboBox *box);
void readDiskSizes(EditComboBox *box);

} // namespace Signs
