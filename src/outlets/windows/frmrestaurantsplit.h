#pragma once
// The bill split ("Restaurant Bill Separator"): the open bill of a table (or
// of a room-service order, "R" and the room) loaded, its lines ticked and put
// on numbered sub-tables of the home table (Item Split), and each sub-table
// chosen in the grid given a bill of its own (Transfer). The working rows are
// this workstation's; each transfer is one transaction that draws the new
// bill number. One implementation for every outlet's split, given its
// description (outlets/billsplit.h).
//
// The main restaurant's instance is frmRestaurantSplit (outletwindows.h).

#include "outlets/outlet.h"
#include "desktop/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace hotel {

class BillSplitWindow : public Form {
    Q_OBJECT
public:
    explicit BillSplitWindow(const outlets::Outlet& outlet);
    void Form_Load() override;

    QLineEdit* txtTableNo;       // "Table No :"
    QPushButton* cmdQtyOk;       // "&Ok"
    QLineEdit* txtRoom;          // hidden: the loaded bill number
    QTreeWidget* lstVwService;   // the lines, a tick box each; each row's item code in Qt::UserRole
    QTableWidget* msgBillPending;  // "Table", "Amount": one row per table group
    QLabel *lblTable, *lblTableNo, *lblBill, *lblBillNo;  // the chosen sub-table and its bill
    QPushButton *cmdSeperate, *cmdTransferToRest, *cmdnew, *cmdClose;
    QLabel *lblCalculator, *lblVirtualKeyboard;  // hidden

    void txtTableNo_KeyPress();  // Enter
    void cmdQtyOk_Click();
    void txtRoom_KeyPress();     // Enter
    void cmdSeperate_Click();
    void msgBillPending_Click(int row);
    void cmdTransferToRest_Click();
    void cmdNew_Click();
    void cmdClose_Click();
    // The word on choosing a sub-table in the grid: whether it keeps the
    // home bill or gets a bill of its own.
    QString chosenSubTableText(const QString& table) const;

    // For tests: tick the lines of an item.
    void tick(const QString& itemCode);

private:
    void loadBill(qint64 bill, bool enableSplit);
    void prcLoadSplitCopy();
    void prcShowOpenLines();
    void prcShowSubTableLines();
    void prcFillPendingGrid();
    void forgetSubTable();
    qint64 bill() const;

    void refuseTable();

    const outlets::Outlet& m_outlet;
    qint64 m_proposed = 0;  // the bill number "New Bill No." shows, read when the sub-table was chosen
};

}  // namespace hotel
