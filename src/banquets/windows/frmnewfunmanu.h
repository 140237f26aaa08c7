#pragma once
// The set menus frmNewFunManu ("Set Menu"): a named list of dishes at one
// price, also one FOOD item; saved, replaced and printed by its code
// (banquets/masters.h). The grid's cells are edited in place.

#include "desktop/forms.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmNewFunManu : public Form {
    Q_OBJECT
public:
    frmNewFunManu(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox *cboHallName, *cboManuName, *cboItemName, *cboType, *cboHallManuName;
    QTableWidget* msfGridMultiBooking;
    QGroupBox* FrameLines;  // the grid's frame
    QLineEdit* txtTotalPrice;
    QLabel* lblUser;
    QPushButton *cmdadd, *cmdUpdate, *cmdManuEdit, *cmdpreview, *cmdRefresh, *cmdClose;

    QString setMenuCode() const { return m_code; }

    void prcCheckSetMenuName();
    void prcAddMenuLine();     // Enter in the menu-type list
    void cmdadd_Click();
    void cmdManuEdit_Click();
    void cmdUpdate_Click();
    void cmdRefresh_Click();
    void cmdpreview_Click();

private:
    void prcClearSetMenu();
    void prcLoadSetMenu();
    void lock(bool locked);
    QString m_code;
};

}  // namespace hotel
