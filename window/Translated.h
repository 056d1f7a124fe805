#pragma once

#include "estimate/Phrase.h"
#include "estimate/ReportText.h"

#include <QString>

// The core's words as the user reads them: each text translated whole through
// QCoreApplication::translate, under the context it was marked with, and only
// then filled with its arguments. Without a translation they stay as written.
namespace Translated {

// The translation the core's render functions take.
rp::Translate translate();

QString text(rp::Source source);
QString text(const rp::Phrase &phrase);
QString text(const rp::Paragraph &paragraph);
QString text(const rp::Cell &cell);

} // namespace Translated
