#pragma once
// The advance picker ("Advance List _|_ Restaurant..."): the open advances
// booked for the business date; the one picked is read again and, while it
// is still open, handed to the main restaurant's order window (its lblAdvId
// and lblAdvance), whose bill and settlement count it. Also the advance
// report form ("Advance Payment Report"), which prints one outlet's
// advances of a range. One implementation each for every outlet.

#include "outlets/outlet.h"
#include "desktop/forms.h"

class QDateEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace hotel {

class AdvancePickerWindow : public Form {
    Q_OBJECT
public:
    explicit AdvancePickerWindow(const outlets::Outlet& outlet);
    void Form_Load() override;

    QListWidget* lstBooking;
    QPushButton* cmdClose;
    qint64 SelectedAdvanceId = 0;

    void lstBooking_Click();
    void lstBooking_DblClick();
    void lstBooking_KeyPress(int key);
    void Form_KeyPress(int key);
    void cmdClose_Click();

private:
    void prcPickAdvance();
    const outlets::Outlet& m_outlet;
};

class AdvanceReportWindow : public Form {
    Q_OBJECT
public:
    explicit AdvanceReportWindow(const outlets::Outlet& outlet);
    void Form_Load() override;
    // The opener's outlet number (AdvanceReportOutlet): 1 the main restaurant ...
    void prepare(const QVariantMap& how);

    QDateEdit *d1, *d2;
    QRadioButton *OptAllAdvance, *OptBalanceAdvance, *OptRefundAdvance;
    QPushButton *cmdview, *cmdClose;
    int AdvanceReportOutlet = 0;

    void cmdview_Click();
    void cmdClose_Click();

private:
    const outlets::Outlet& m_outlet;
};

}  // namespace hotel
