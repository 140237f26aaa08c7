#pragma once
// The stock reports frmMaterialInventoryReport ("Inventory Report"): the
// list of material, the receive report and the issue report, each from its
// view over this workstation's ParaDate row (inventory/inventoryreports.h).

#include "desktop/forms.h"

class QDateEdit;
class QFrame;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace hotel {

class frmMaterialInventoryReport : public Form {
    Q_OBJECT
public:
    frmMaterialInventoryReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QRadioButton* OptListOfMaterialReport;
    QRadioButton* OptReceiveReport;
    QRadioButton* OptIssueReport;
    QDateEdit* d1;
    QDateEdit* d2;
    // Covers the date range while the list of material is chosen.
    QFrame* FrameInv;
    QPushButton* cmdview;
    QPushButton* cmdClose;

    void OptListOfMaterialReport_Click();
    void OptReceiveReport_Click();
    void OptIssueReport_Click();
    void cmdview_Click();
    void cmdClose_Click();
    bool dateRangeShown() const;

private:
    QWidget* m_range;
    QStackedLayout* m_stack;
};

}  // namespace hotel
