#pragma once
// The search window frmSearch ("Search Window . . ."): the user editor's list
// of every user, opened modally by its "View All User". Each pick (a click,
// the arrow keys, or typing the start of an id) loads that user into the
// editor through Find_User; a double click or Enter closes the window.
//
// A row is the id in upper case, nine dots, the designation, eleven dots,
// the name, a hundred dots and the id as stored: the stored id is what
// follows the last run of dots, so an id with dots of its own comes back whole.

#include "core/db.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace hotel {

class frmUserPesk;

class frmSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmSearch(frmUserPesk* editor);

    QString Search;   // "User": picks load users
    QLineEdit* txtSearchAdvNo;
    QLabel* lblSearchAdvNo;
    QLabel* lblExistRecord;
    QListWidget* lstExistAdvise;
    QLineEdit* txtSearchLCno;
    QLabel* lblSearchLCno;

    // What the editor does before it shows the window.
    void prepareForUsers(const RecordSet& users);

    // The stored id of a row.
    static QString userIdOfRow(const QString& row);
    static QString userRow(const QString& id, const QString& designation, const QString& name);

    void lstExistAdvise_Click();
    void txtSearchAdvNo_Change();
    void lstExistAdvise_DblClick();

private:
    frmUserPesk* m_editor;
};

}  // namespace hotel
