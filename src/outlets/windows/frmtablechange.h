#pragma once
// The table change ("Change Form "): a bill moved to another table or to an
// in-house room with its covers changed, or another table's open bill
// transferred onto it. The order window hands over the bill, its table and
// covers and the item-log values; each change is one transaction with its
// item-log row (outlets/orderentry.h). One implementation for every outlet.
// The order window closed as it handed the bill over and stays closed when
// this window closes: the clerk opens it again from the menu, and it reads
// the moved bill from the database.

#include "outlets/orderentry.h"
#include "outlets/outlet.h"
#include "desktop/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class TableChangeWindow : public Form {
    Q_OBJECT
public:
    explicit TableChangeWindow(const outlets::Outlet& outlet);
    void Form_Load() override;
    // A window of its own, or a working window in the main window's area,
    // as the outlet's description has it.
    bool isTopLevelForm() const override;
    // The order window's values: bill, table, pax, kot, item, code, price, quantity, event.
    void prepare(const QVariantMap& how);

    QLineEdit *txtOld, *txtNewTabe, *txtPAXOld, *txtPAXNew, *txtOld2;
    QLabel *lblKOT, *lblKOT2, *lblRoomNo;
    QComboBox* cboNewTable2;
    QPushButton *cmdSave, *cmdTableTransfer, *cmdClose;

    void cboNewTable2_Click();
    void cmdSave_Click();
    void cmdTableTransfer_Click();
    void cmdClose_Click();

private:
    // The transfer frame's table and room: where the bill stands.
    void showTransferTarget(const QString& table);

    const outlets::Outlet& m_outlet;
    outlets::ItemLog m_log;
};

}  // namespace hotel
