#pragma once
// The sales and marketing menu "  Sales Menu": a narrow window of large
// buttons opening the sales call entry in either call kind, the six day
// sheets and the sales report window. The main window loads it, hidden, for a
// user who is not an Administrator and has no sales right; nothing shows it.

#include "desktop/forms.h"

class QPushButton;
class QRadioButton;

namespace hotel {

class frmSalesMenu : public Form {
    Q_OBJECT
public:
    frmSalesMenu(QWidget* parent = nullptr);
    void Form_Load() override;

    QPushButton* cmdSalesCalls;           // "&Sales Calles"
    QPushButton* cmdTeleSalesCalls;       // "&Tete Sales Calls"
    QPushButton* cmdReports;              // "Sales R&eports"
    QPushButton* cmdResrvation;           // "&Reservation"
    QPushButton* cmdBanquetLeads;         // "&Banquet Leads"
    QPushButton* cmdOfferLeads;           // "&Offer Leads"
    QPushButton* cmdGueastEntertainments; // "&Guest Entertainments"
    QPushButton* cmdOtherActivities;      // "Other &Activities"
    QPushButton* cmdComments;             // "&Comments or Observations"
    QRadioButton* OptRefresh;             // a place for the focus

    void cmdSalesCalls_Click();
    void cmdTeleSalesCalls_Click();
    void cmdReports_Click();
    void cmdResrvation_Click();
    void cmdBanquetLeads_Click();
    void cmdOfferLeads_Click();
    void cmdGueastEntertainments_Click();
    void cmdOtherActivities_Click();
    void cmdComments_Click();

private:
    void openCalls(int kind, const QString& caption);
};

}  // namespace hotel
