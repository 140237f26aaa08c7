#pragma once
// The in-house registration list: every in-house stay, narrowed by one search
// parameter, and the loading of the chosen stay into the registration form
// for editing. Shown modally by the form's "Registration List".

#include "core/money.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmreglist : public QDialog {
    Q_OBJECT
public:
    frmreglist();
    // Creates the list, shows it modally and destroys it when it closes.
    static void showModal();

    void Form_Load();
    void cboParameter_Click();
    void cboCompany_Click();
    void cmdSearch_Click();
    void txtArea_KeyPress();  // Enter; also Enter in dtpArvDep
    void txtArea_GotFocus();
    void cmdOk_Click();       // also a double click or Enter in the list
    void cmdClose_Click();

    QListWidget* List1;
    QComboBox *cboParameter, *cboCompany;
    QLineEdit* txtArea;
    QDateEdit* dtpArvDep;
    QPushButton *cmdSearch, *cmdOk, *cmdClose;

protected:
    // Enter in the list, the text box and the date box is handled here and
    // goes no further: the dialog would otherwise also press its focused
    // button (Close, after a search that found nothing).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prcSearchByListItem();
    void prcSearchByParameter();
    void prcShowAllInHouse();
    void prcLoadForEdit();
    void prcFillCompanyList();
    void prcFillCountryList();
    void prcFillRoomTypeList();
    void fill(const class RecordSet& rs, int spaces);
    void notFound(bool listSearch);

    Money m_dollarRate;
};

}  // namespace hotel
