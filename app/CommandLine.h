#pragma once

#include "estimate/PlanFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// The program's arguments: `recording-planner [PLAN]` opens the window, with
// the plan when one is given; `--report FORMAT [--page P] [--output FILE] PLAN`
// writes a page's report and shows no window; `--help` and `--version` print
// and stop. Everything here works without a display.
namespace CommandLine {

// Exit statuses besides 0.
inline constexpr int BadInput = 1;   // a bad argument or plan
inline constexpr int CannotWrite = 2; // the report could not be written

struct Request {
    enum class Action { Window, Report, Help, Version, Error };
    Action action = Action::Window;
    QString plan;                 // the plan file; empty when none was given
    QString format;               // "text", "pdf" or "xlsx"
    std::optional<rp::Page> page; // none: the plan's current page
    QString output;               // empty: standard output (text only)
    QString message;              // the help text, or why the arguments are wrong
};

// The arguments without the options that Qt's window system and widgets take
// for themselves (-platform NAME, -style NAME, -reverse, ...), which the
// application object removes once it is built. Whether the program opens a
// window is decided before it is: a report, the help, the version and a wrong
// argument need no display.
QStringList withoutQtOptions(const QStringList &arguments);

// Reads the arguments, the program's name first. Help needs a
// QCoreApplication to exist, for the name in its usage line.
Request parse(const QStringList &arguments);

// The version line: "Recording Planner 1.1.0".
QString versionLine();

// Carries out a request that shows no window: prints the help or the version,
// or reads the plan and writes its report. Messages go to standard error.
// Returns the exit status.
int run(const Request &request);

} // namespace CommandLine
