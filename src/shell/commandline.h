#pragma once
// The program's command line, checked before any window or database is
// touched: --help and --version answer on standard output and end the run;
// an option the program does not know ends it with one line saying so and the
// help, on standard error, with exit code 2 (a typing slip in a desktop entry
// or a script is found at once, not taken for a setting left at its default).
//
// The values themselves are read by loadSettings (settings.h); Qt's own
// options (-platform, -style, -display, ...) are passed on to Qt.

#include <QString>
#include <QStringList>

namespace hotel::shell {

struct CommandLine {
    // CheckDaySums: the administrator's check of the statements' kept sums
    // (--check-day-sums), run with no window.
    enum class Action { Run, Help, Version, CheckDaySums, Error };
    Action action = Action::Run;
    QString error;  // the one line for Action::Error
};

// The exit statuses of --check-day-sums: every closed day's kept sums agree
// with their rows; days were found and their sums made again from the rows
// (or the list of the tables they watch was found wrong and made again);
// the check could not run (no database, a statement failed). A wrong option
// is 2, as for every run.
constexpr int kDaySumsAgree = 0;
constexpr int kDaySumsFailed = 1;
constexpr int kDaySumsMadeAgain = 3;

// `arguments` as the program got them, the program's own name first.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints: the options, the settings file's keys and the
// environment variables, with the files this workstation uses. Reads the
// program's folder: needs a QCoreApplication.
QString helpText();
QString versionText();

// Prints what the command line asks for and returns the exit code when the
// run ends here (0 for --help and --version, 2 for a wrong option); -1 when
// the program is to start.
int answerCommandLine(const CommandLine& c);

}  // namespace hotel::shell
