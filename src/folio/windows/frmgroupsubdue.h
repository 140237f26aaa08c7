#pragma once
// "Group Sub Room  Due": at a group check-out, the sub rooms that still owe
// money with their dues; a double click takes one onto the service entry
// form's posting tab to settle it. The caller writes the rows; every way out
// unloads it.

#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmGroupSubDue : public QDialog {
    Q_OBJECT
public:
    struct Due {
        QString room;
        QString amount;
    };
    frmGroupSubDue();
    // Writes the dues, row r (from 1): r, the room, its due; then shows it modally.
    static void showModal(const QVector<Due>& dues);
    void setDues(const QVector<Due>& dues);

    void msfgGroupSubDue_DblClick();
    void cmdOk_Click();
    void cmdClose_Click();

    QTableWidget* msfgGroupSubDue;  // 200 rows, the first fixed as the header
    QPushButton *cmdOk, *cmdClose;
};

}  // namespace hotel
