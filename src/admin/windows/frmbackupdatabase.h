#pragma once
// The manual backup frmBackupDatabase ("Backup Database"): a whole backup of
// the database into the file named in the box, proposed as the business
// date and the database's name in the backup folder (admin/backup.h). An
// existing file is never replaced: the backup then goes beside it under the
// next free name, and the message names the file written.

#include "desktop/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmBackupDatabase : public Form {
    Q_OBJECT
public:
    frmBackupDatabase(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* Label1;         // "Location = " and the folder
    QLineEdit* txtFileName;
    QLabel* Label2;
    QPushButton* cmdbackup;
    QPushButton* cmdClose;

    void cmdbackup_Click();
    void cmdClose_Click();
};

}  // namespace hotel
