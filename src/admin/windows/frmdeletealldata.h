#pragma once
// The data purge frmDeleteAllData ("Delete Data from Database"): asks twice,
// takes a safety backup into the purge folder in between (named after the
// purge date), then deletes what admin::purgeData deletes, in one
// transaction. The purge date must lie before the business date.

#include "desktop/forms.h"

class QDateEdit;
class QLabel;
class QPushButton;

namespace hotel {

class frmDeleteAllData : public Form {
    Q_OBJECT
public:
    frmDeleteAllData(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* DT1;
    QPushButton* Cmddelete;
    QPushButton* cmdClose;
    QLabel* lblLocation;
    QLabel* lblWarning;
    // The safety backup written by the last purge (empty: none yet).
    QString safetyBackup() const { return m_backup; }

    void Cmddelete_Click();
    void cmdClose_Click();

private:
    QString m_backup;
};

}  // namespace hotel
