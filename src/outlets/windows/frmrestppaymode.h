#pragma once
// The pay-mode dialog (its outlet's name and caption, "Message _|_
// Restaurant..." for the main restaurant): the caller's question,
// a guest bill or one of four special modes, "&Ok" and "&Close". Shown
// modally before a bill is previewed or printed; "Staff Sales" puts the
// 50 % food discount into the bill tab at once (the callback).

#include "outlets/outlet.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmRestpPaymode : public QDialog {
    Q_OBJECT
public:
    frmRestpPaymode(const outlets::Outlet& outlet, const QString& question, std::function<void()> staffSales,
                    QWidget* parent = nullptr);

    QLabel* msgBox;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;  // Complementary, House Use, Entertainment, Guest Bill, Staff Sales
    QPushButton *cmdOk, *cmdClose;

    // The special mode chosen ("" for a guest bill).
    QString chosenMode() const { return m_mode; }

private:
    QString m_mode;
};

}  // namespace hotel
