#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The company's logo, kept as a PNG file in the user's application-data
// folder: a picture is no value for the settings (the registry on Windows).
//
// Version 1.1.0 kept its bytes in the settings. moveFromSettings() moves them
// to the file at start, and takes them out of the settings only once the file
// holds them; while they are there, they are the logo, so that a logo that
// could not be moved is still the one every report shows.
namespace CompanyLogo {

// The logo's file: company-logo.png in the application-data folder.
QString path();

// The logo, null when there is none or its file cannot be read as a PNG.
QImage read();

// Keeps the PNG bytes as the logo, the file written whole. Why it could not
// be, in the system's words; an empty text once it is kept.
QString write(const QByteArray &png);

// No logo from now on. Why its file could not be removed; empty once there is none.
QString remove();

// Moves a logo that version 1.1.0 kept in the settings to the file.
void moveFromSettings();

} // namespace CompanyLogo
