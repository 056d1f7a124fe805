#pragma once

#include "estimate/PlanFile.h"

#include <QString>

#include <optional>

// The one way a plan file is read: Open..., Open Recent, a dropped file, the
// program's argument and --report all read through here, so that each takes
// and refuses the same files with the same words.
//
// Only a file is read: a folder, a device or a pipe (which could keep the
// reader waiting for ever) is refused before it is opened. At most one byte
// past the largest plan is read, so that a huge file is refused without
// loading it; what the bytes must hold is estimate/PlanFile's to say.
namespace PlanReader {

struct Reading {
    std::optional<rp::PlanDocument> document;
    // Without a document: "<file> cannot be opened: <what is wrong>", the
    // file named as the caller named it, with the system's separators.
    QString message;
};

Reading read(const QString &path);

} // namespace PlanReader
