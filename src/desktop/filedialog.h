#pragma once
// The dialogs that list files. Qt's own lists tell each file's type by
// reading its first bytes: shown on the folder that holds the embedded
// database, a save dialog opens and closes hotel.db, hotel.db-wal and
// hotel.db-shm, and on Linux that close drops every lock the workstation's
// SQLite connection holds on them. Another workstation that then exits takes
// the file alone and removes the log this one still writes into. These
// dialogs tell a file's type and icon by its name alone and never open a
// file they list; ui::execDialog runs no dialog that lists files otherwise
// (listsFilesByName).

#include <QFileDialog>
#include <QPrintDialog>

class QAbstractFileIconProvider;
class QPrinter;

namespace hotel::ui {

// A save or open dialog: Qt's own, not the desktop's (which would read the
// files itself), its list typed by name.
class FileDialog : public QFileDialog {
    Q_OBJECT
public:
    // `file`: the folder it opens on, or a file in it offered by name.
    FileDialog(QWidget* parent, const QString& caption, const QString& file, const QString& filter);
};

// The print dialog: its "print to file" name completes from a list of the
// folder typed, and its button beside the name browses with a FileDialog.
class PrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    PrintDialog(QPrinter* printer, QWidget* parent);

private:
    void browse();
};

// The icons and types by name every list of files in a dialog uses.
QAbstractFileIconProvider* nameOnlyIcons();

// True when every list of files in `dialog` (a file dialog's, a completer's)
// tells the files' types by name alone, and a file dialog among them is not
// the desktop's.
bool listsFilesByName(const QDialog& dialog);

}  // namespace hotel::ui
