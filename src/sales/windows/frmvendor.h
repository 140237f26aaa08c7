#pragma once
// The company marketing master "Company Title": three tabs on one window.
//   "Company"        the company record (register and local address, type of
//                    business, reference user), its search and list, the
//                    reference/service/VAT override frame "Productivity
//                    Permission" and the two company-list previews;
//   "Contact Person" the company's contact persons;
//   "Offer"          its negotiated room rates, with the offer arithmetic.
// A company goes from tab to tab by its short name (Next and Edit put it into
// the next tab's search box). The saves are sales::saveCompany,
// updateCompany, changeReference, saveContact, updateContact, saveOffer and
// updateOffer; rights are read from the stored company, never from what the
// reference box shows. The window gathers the boxes, calls, and says what
// came of it once the save has ended.
//
// The window is split by tab: frmvendor.cpp builds it and holds the entry
// rules, frmvendor_company.cpp, frmvendor_contacts.cpp and
// frmvendor_offers.cpp the handlers of each tab.

#include "desktop/forms.h"
#include "core/money.h"
#include "reportengine/report.h"
#include "sales/companies.h"
#include "sales/offers.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace hotel {

class frmVendor : public Form {
    Q_OBJECT
public:
    frmVendor(QWidget* parent = nullptr);
    void Form_Load() override;

    QTabWidget* SSTab1;  // "Company", "Contact Person", "Offer"

    // ---- the Company tab
    QLineEdit* txtRegName;      // "Register Full Name:" (IDName)
    QLineEdit* txtFullName;     // "Comp. Short Name:" (FullName); its tag: the old short name
    QLineEdit* txtBusinessType; // "Type of Business:"
    QComboBox* CboUserId;       // the reference user (ComOwner)
    QLineEdit* txtAddress1;     // register address
    QLineEdit* txtAddress11;
    QLineEdit* txtZip1;         // "Area:"
    QComboBox* cboCity1;
    QComboBox* cboCountry1;
    QLineEdit* txtAddress2;     // local address
    QLineEdit* txtAddress22;
    QLineEdit* txtZip2;
    QComboBox* cboCity2;
    QComboBox* cboCountry2;
    QLineEdit* txtPhone;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtWeb;
    QLineEdit* txtVendorId;     // the VID of the company in update mode (filled by code only)
    QPushButton* cmdFront;      // ">>>": register address to local
    QPushButton* cmdBack;       // "<<<": local address to register
    QGroupBox* frameCompanySearch;  // "Company Search"
    QLineEdit* txtCompSearch;
    QPushButton* cmdSearchOk;
    QPushButton* cmdSearchCancel;
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdEdit;
    QPushButton* cmdUpdate;
    QPushButton* cmdSearch;
    QPushButton* cmdCancel;
    QPushButton* cmdNext;
    QPushButton* cmdExit;       // "Close"
    QTreeWidget* LV1;           // the company list, twenty columns

    // the override frame
    QPushButton* cmdOwner;      // "Reference"
    QGroupBox* FramePP;         // "Productivity Permission"
    QLineEdit* txtUserID;
    QLineEdit* txtUserPW;
    QLineEdit* txtService;      // the company's service charge %
    QLineEdit* txtVAT;          // the company's VAT %
    QPushButton* cmdChOwner;    // "Change Now"
    QPushButton* cboUserOk;     // "Ok"
    QPushButton* cboUserCan;    // "Cancel"

    // the previews
    QRadioButton* OptAll;
    QRadioButton* OptSingle;
    QPushButton* cmdpreview;    // rptMarketingComDis.rpt
    QRadioButton* OptAll2;
    QRadioButton* OptSingle2;
    QPushButton* cmdPreview2;   // rptMarketingComList.rpt
    report::ReportControl CrystalReport1;

    // ---- the Contact Person tab
    QLineEdit* txtVendorNo;     // the short name searched
    QPushButton* cmdOk;
    QTreeWidget* LV2;
    QLineEdit* txtConName;
    QLineEdit* txtDesg;
    QDateEdit* dtpDOB;
    QLineEdit* txtConPhone;
    QLineEdit* txtConMoblile;
    QLineEdit* txtConEmail;
    QLineEdit* txtConRemark;    // shown and entered, never stored
    QLineEdit* txtconId;        // the contact chosen by Edit
    QPushButton* cmdConNew;
    QPushButton* cmdConEdit;
    QPushButton* cmdConCancel;
    QPushButton* cmdConSave;
    QPushButton* cmdConUpdate;
    QPushButton* cmdConNext;
    QPushButton* cmdConExit;

    // ---- the Offer tab
    QLineEdit* txtSearchOffer;
    QPushButton* cmdOfferOk;
    QTreeWidget* lstViewOffer;
    QLabel* lblRackRate;        // "Rack Rate: "
    QLabel* lblSC;              // the company's service charge, "  %"
    QLabel* lblVat;
    QComboBox* cboServiceName;  // the room type
    QLineEdit* txtOfferDiscount;    // "Discount:" %
    QLineEdit* txtOfferDisPercent;  // "Discount Amount:" US$
    QLineEdit* txtAfterDiscount;    // "New Offer Rate:" US$
    QLineEdit* txtOfferRateTk;      // "Offer Rate BDT:"
    QLineEdit* txtOfferDescription; // "Service Description:"
    QDateEdit* DTPOfferStartDate;
    QDateEdit* DTPOfferEndDate;
    QLineEdit* txtOfferid;
    QLineEdit* txtPW;           // "Please enter your password..."
    QPushButton* cmdOfferNew;
    QPushButton* cmdOfferEdit;
    QPushButton* cmdOfferCancel;
    QPushButton* cmdOfferSave;
    QPushButton* cmdOfferUpdate;
    QPushButton* cmdOfferExit;

    // ---- handlers: the Company tab
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdSearch_Click();
    void cmdSearchOk_Click();
    void cmdSearchCancel_Click();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdNext_Click();
    void cmdExit_Click();
    void cmdFront_Click();
    void cmdBack_Click();
    void cmdOwner_Click();
    void cboUserOk_Click();
    void cmdChOwner_Click();
    void cboUserCan_Click();
    void cmdpreview_Click();
    void cmdPreview2_Click();
    // ---- the Contact Person tab
    void cmdOk_Click();
    void cmdConNew_Click();
    void cmdConSave_Click();
    void cmdConEdit_Click();
    void cmdConUpdate_Click();
    void cmdConCancel_Click();
    void cmdConNext_Click();
    void cmdConExit_Click();
    // ---- the Offer tab
    void cmdOfferOk_Click();
    void cmdOfferNew_Click();
    void cmdOfferEdit_Click();
    void cmdOfferCancel_Click();
    void cmdOfferSave_Click();
    void cmdOfferUpdate_Click();
    void cmdOfferExit_Click();
    void lstViewOffer_Click();
    void cboServiceName_Change();
    void cboServiceName_Click();
    void txtOfferDiscount_LostFocus();
    void txtOfferDisPercent_LostFocus();
    void txtAfterDiscount_LostFocus();
    void txtOfferRateTk_LostFocus();

    // The entry rules, as Enter and leaving a field run them (tests call
    // these as the keyboard and the focus would).
    void KeyEnter(QWidget* field);
    void LostFocus(QWidget* field);

    // The field of the Company tab at an index of sales::CompanyFields::entryTexts().
    QWidget* companyField(int index) const;
    QString fieldText(QWidget* field) const;
    void setFieldText(QWidget* field, const QString& text);

    // Form-level values read at load.
    Money DefaultServicePct;
    Money DefaultVatPct;
    Money DollarRate;
    int marketingRight() const { return m_mm; }
    // The user the override frame identified, until it closes.
    QString identifiedUser() const { return m_identified; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildCompanyTab(QWidget* tab);
    void buildContactTab(QWidget* tab);
    void buildOfferTab(QWidget* tab);
    void wireEntryRules();

    void prcEnableCompanyFields(bool on);
    void prcClearCompanyFields();
    void prcEnableContactFields(bool on);
    void prcEnableOfferFields(bool on);
    void prcAddCompanyRow();
    void prcRecalcFromAmount();
    void prcRecalcFromNewRate();
    void showUpdate(QPushButton* edit, QPushButton* update, bool updateShown);
    void lockOverrideBoxes();
    sales::CompanyFields companyFields() const;
    sales::OfferBoxes offerBoxes() const;
    void setOfferBoxes(const sales::OfferBoxes& b);
    qint64 vendorId() const;
    qint64 companyOnTab() const;
    void roomTypeChosen(bool picked);

    struct Rule {
        std::function<QWidget*()> next;   // Enter moves the focus here (null: nothing)
        std::function<void()> leave;      // leaving the field
    };
    QHash<QObject*, Rule> m_rules;
    int m_mm = 0;
    QString m_identified;
};

}  // namespace hotel
