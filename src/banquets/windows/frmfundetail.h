#pragma once
// The items windows: frmfundetail (a reservation's items, "Function Sheet
// Detail") and frmfundtldtl (a registered function's). One window, told its
// item book; Save, Update and Item Delete call banquets/items.h.
//
// Text1[i] is the control array Text1(0) .. Text1(5): 0 the booking or
// function number, 1 unit price, 2 persons, 3 amount, 4 shift count,
// 5 service time. Label1_13 and Label1_12 are Label1(13) and Label1(12).

#include "banquets/items.h"
#include "desktop/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace hotel {

class FunctionItemsWindow : public Form {
    Q_OBJECT
public:
    FunctionItemsWindow(const banquets::ItemBook& book, QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* Text1[6];
    QComboBox *cbodtime, *cboItemType, *cboItemName, *cboHallName;
    QLabel *Label1_13, *Label1_12, *lblsl, *Label3;
    QListWidget* ListViewBookingNo;
    QLabel* ListViewBookingNoHeading;  // the list's one column heading
    QTableWidget* DataGrid1;
    QLabel* DataGrid1Caption;          // the grid's caption
    QPushButton *cmdNew, *cmdSave, *cmdMore, *cmdEdit, *Cmddelete, *cmdCancel, *cmdClose;

    QString hallCodeShown() const { return m_hallCode; }
    bool editMode() const { return m_editMode; }

    void cmdNew_Click();
    void lookup();                 // Enter in Text1(0)
    qint64 ownerNumber() const;
    void cbodtime_Click();         // the slot's item types
    void cbodtime_Enter();         // the slot's service time
    void cboItemType_Click();      // the type's item names
    bool cboItemName_Click();      // the item's rate; false: no item of the master has the name
    void total();                  // Enter in or leaving Text1(2)
    void markBadNumber();          // the price or persons box a save could not read
    void cboHallName_LostFocus();
    void cmdSave_Click();
    void cmdMore_Click();
    void DataGrid1_Click(int row);
    void cmdEdit_Click();
    void Cmddelete_Click();
    void cmdCancel_Click();

private:
    void loctxt(bool locked);
    void clrtxt();
    void showItems(bool withPayments);
    // The grid read again by the query that last filled it: none after
    // Refresh, the function's items without its payments after a lookup of a
    // registration, every row of it after a save.
    void reshowItems();
    banquets::ItemEntry entry() const;
    const banquets::ItemBook& m_book;
    QString m_hallCode, m_loadedCode;
    bool m_editMode = false;
    enum class GridShows { Nothing, Items, Everything } m_gridShows = GridShows::Nothing;
    qint64 m_owner = 0, m_gridOwner = 0, m_pickedId = 0;
};

class frmfundetail : public FunctionItemsWindow {
    Q_OBJECT
public:
    frmfundetail() : FunctionItemsWindow(banquets::reservationItems()) {}
};

class frmfundtldtl : public FunctionItemsWindow {
    Q_OBJECT
public:
    frmfundtldtl() : FunctionItemsWindow(banquets::registrationItems()) {}
};

}  // namespace hotel
