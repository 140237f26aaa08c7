#pragma once
// First start of a new installation: the database has no user and no business
// date yet. The operator names the first Administrator (id and password, typed
// twice) and the hotel's business date (today unless another is picked).

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmFirstStart : public QDialog {
    Q_OBJECT
public:
    frmFirstStart(QWidget* parent = nullptr);

    // Checks the fields and writes user, date and audit row in one
    // transaction; shows what is wrong and returns false otherwise.
    bool cmdOk_Click();

    QLineEdit* txtUserID;
    QLineEdit* txtUserName;
    QLineEdit* txtPwd;
    QLineEdit* txtConfirm;
    QDateEdit* dtpBusinessDate;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

// Shows the window modally; true when the administrator was created.
bool runFirstStart();

// Every right of every menu, as the first Administrator gets them.
QStringList administratorRights();

}  // namespace hotel
