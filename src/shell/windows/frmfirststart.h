#pragma once
// First start of a new installation: the database has no user and no business
// date yet. The operator names the first Administrator (id and password, typed
// twice), the hotel's business date (today unless another is picked) and the
// hotel's own header lines that every report prints (an administrator edits
// them later in the administration). The save is shell::createInstallation;
// its last message points to the README's "Setting up a new hotel".

#include "admin/windows/hotelheaderboxes.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmFirstStart : public QDialog {
    Q_OBJECT
public:
    frmFirstStart(QWidget* parent = nullptr);

    // Checks the fields and writes user, date, header lines and audit row in
    // one transaction; shows what is wrong and returns false otherwise. When
    // another workstation set the database up meanwhile, it writes nothing,
    // says so and returns true: the start goes on to the login.
    // A database set up here ends with nextStepsText(): the order in which
    // the README sets a new hotel up, and where the access words are set.
    bool cmdOk_Click();
    static QString alreadySetUpText();
    static QString nextStepsText();

    QLineEdit* txtUserID;
    QLineEdit* txtUserName;
    QLineEdit* txtPwd;
    QLineEdit* txtConfirm;
    QDateEdit* dtpBusinessDate;
    // When the day close takes the date chosen (it closes a date only once
    // the workstation's clock has passed it).
    QLabel* lblDateNote;
    static QString dateNote(const QDate& businessDate, const QDate& today);
    HotelHeaderBoxes header;  // the hotel's header lines: txtHotelName .. txtWeb
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

// Shows the window modally; true when the database is set up (here or, just
// before, by another workstation).
bool runFirstStart();

}  // namespace hotel
