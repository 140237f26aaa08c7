#pragma once
// "Room Change ...": moves the in-house stay of the occupied room (handed over
// by the registration form) to a vacant room, or releases the occupied room
// as vacant dirty with the access code; lists, searches and prints the room
// change log. The saves are roomchart/roomchange.h; the window asks first and
// reports after.

#include "desktop/forms.h"
#include "reportengine/report.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmRoomChange : public Form {
    Q_OBJECT
public:
    frmRoomChange();
    void Form_Load() override;

    QComboBox *cboSingleOccupied, *cboSingleVacant;
    QPlainTextEdit* txtRemarks;
    QPushButton *cmdChange1, *cmdVacantDarty, *cmdSearch, *cmdpreview, *cmdCloseCecond;
    QLineEdit* txtPW;
    QListWidget* lstRoomChange;
    QDateEdit *dtpFirst, *dtpSecond;
    QRadioButton *OptSingle, *OptDateWise;
    report::ReportControl CrystalReport1;

    void cmdChange1_Click();
    void cmdVacantDarty_Click();
    void cmdSearch_Click();
    void cmdpreview_Click();
    void cmdCloseCecond_Click();

    // The window's instance shown afresh after an action.
    static frmRoomChange& reload();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void listLog(const RecordSet& rows);
};

}  // namespace hotel
