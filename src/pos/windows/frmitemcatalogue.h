#pragma once
// The one item catalogue window ("Menu Entry Screen") of the desks whose
// catalogue is an ItemCatalogue (pos/itemcatalogue.h): the laundry and
// minibar's frmHKMenu, the gift shop's frmGFMenu and the SPA's frmSPAMenu.
// The desk's description gives the table, the boxes and their lists, the
// captions and messages, the id's length and when it is checked, where the
// focus goes and what a change leaves behind; the window gathers the boxes,
// calls the catalogue's rules and shows what came of them.
//
// Each desk's instance is a type of its own, so form<T>() keeps them apart:
//
//   using frmHKMenu = ForCatalogue<&laundry::laundryCatalogue>;
//   form<frmHKMenu>().cmdNewEntry_Click();

#include "pos/itemcatalogue.h"
#include "desktop/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class ItemCatalogueWindow : public Form {
    Q_OBJECT
public:
    explicit ItemCatalogueWindow(const pos::ItemCatalogue& catalogue);
    void Form_Load() override;
    const pos::ItemCatalogue& catalogue() const { return m_c; }

    QLabel* lblKORVA = nullptr;        // the sub-heading; none where the desk has none
    QComboBox* cboType;                // the service (foodtype)
    QLineEdit* txtItemName;
    QLineEdit* txtUnitPrice;
    QComboBox* txtKitchenType;         // the group (kitchen)
    QComboBox* cboSerType = nullptr;   // the kind (serType), where the desk keeps it
    QLineEdit* txtItemId;
    QComboBox* cboKType;               // the search
    QTableWidget* DataGrid1;
    QPushButton *cmdNewEntry, *cmdEditEntry, *Cmddelete, *cmdUpdate, *cmdprint, *cmdClose;
    QPushButton* CommandEdit = nullptr;  // "&Edit", where a pick needs it
    QPushButton* cmdRefresh = nullptr;   // "&Refresh", where the window reopens after a change

    void cboKType_Click();
    void cboType_LostFocus();        // refills the group and kind lists of the service
    void lastBox_LostFocus();        // the entry row's last box: on to Update or the id box
    void txtItemId_GotFocus();
    // Leaving the id box: true when the id passed (the box then holds it as
    // stored) or is not checked there; false after the refusal.
    bool txtItemId_LostFocus();
    void txtItemId_KeyPress();       // Enter
    void DataGrid1_Click(int row);
    void cmdNewEntry_Click();
    void CommandEdit_Click();
    void cmdEditEntry_Click();       // Save
    void cmdUpdate_Click();
    void Cmddelete_Click();
    void cmdprint_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();

    void prcGridWidth();

private:
    void wireHandlers();
    pos::CatalogueItem boxes() const;
    void fill(const RecordSet& rows);
    void afterChange();
    void warn(const QString& text, QWidget* focus);
    void noted(const QString& what);  // "Saved", "Updated", "Deleted": the item in the status line

    const pos::ItemCatalogue& m_c;
    pos::CatalogueItem m_picked;  // the values of the item picked from the grid
    bool m_checking = false;          // a refusal's message or focus is on its way
    QString m_typedId, m_shownId;     // the id as typed and as the box shows it once it passed
};

// The catalogue window of the description `Describe` gives.
template <const pos::ItemCatalogue& (*Describe)()>
class ForCatalogue : public ItemCatalogueWindow {
public:
    ForCatalogue() : ItemCatalogueWindow(Describe()) {}
};

}  // namespace hotel
