/*
 * Gives each selector a test of whether its text reads as a value of its kind, paired with the
 * hint shown while it does not. Most hints are fixed translated phrases. The model hint depends on
 * the typed text and the page, and the hybrid-quality test and hint depend on the camera
 * selector's current text.
 */
#include "window/Signs.h"

#include "catalogue/ChoiceLists.h"
#include "catalogue/SelectorReadings.h"
#include "controls/EditComboBox.h"
#include "estimate/NvrEstimate.h"
#include "estimate/PageEstimate.h"
#include "window/DecimalSeparator.h"
#include "window/Translated.h"

namespace {

// The typed text is ignored, so the same translated phrase is returned whatever was typed.
UnreadableMark::Hint fixedHint(rp::Source hint)
{
    return [hint](const QString &) { return Translated::text(hint); };
}

} // namespace

// The catalogue is captured by reference, so it must outlive the box's readers.
void Signs::readModels(EditComboBox *box, const rp::Catalogue &catalogue, rp::Page page)
{
    box->setReading(
        [&catalogue](const QString &t) { return rp::readsAsModel(catalogue, t.toStdString()); },
        [&catalogue, page](const QString &t) {
            return Translated::text(rp::modelHintPhrase(catalogue, t.toStdString(), page));
        });
}

// decimalSeparator() is called on each reading, so the separator in effect at that moment applies.
void Signs::readBitrates(EditComboBox *box)
{
    box->setReading(
        [](const QString &t) {
            return rp::NVRChannelReadable(t.toStdString(), decimalSeparator());
        },
        fixedHint(rp::BitrateHint));
}

void Signs::readCameraTypes(EditComboBox *box)
{
    box->setReading([](const QString &t) { return rp::readsAsCameraType(t.toStdString()); },
                    fixedHint(rp::CameraTypeHint));
}

// Both lambdas read the camera box's text each time they run, so the camera box must outlive the
// quality box.
void Signs::readHybridQualities(EditComboBox *quality, const EditComboBox *camera)
{
    quality->setReading(
        [camera](const QString &t) {
            return rp::readsAsHybridQuality(t.toStdString(), camera->textUtf8());
        },
        [camera](const QString &) {
            return Translated::text(rp::hybridQualityHint(camera->textUtf8()));
        });
}

void Signs::readResolutions(EditComboBox *box)
{
    box->setReading([](const QString &t) { return rp::readsAsResolution(t.toStdString()); },
                    fixedHint(rp::ResolutionHint));
}

void Signs::readDvrQualities(EditComboBox *box)
{
    box->setReading([](const QString &t) { return rp::readsAsDvrQuality(t.toStdString()); },
                    fixedHint(rp::DvrQualityHint));
}

void Signs::readDiskSizes(EditComboBox *box)
{
    box->setReading(
        [](const QString &t) {
            // The text counts as readable whenever a capacity can be read from it. The capacity
            // itself is discarded.
            return rp::readDiskCapacityGB(t.toStdString(), decimalSeparator()).has_value();
        },
        fixedHint(rp::DiskSizeHint));
}
