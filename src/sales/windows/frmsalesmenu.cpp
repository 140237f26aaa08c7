/*
 * Lays out a strip of buttons that open other sales windows by name through windows::open. The two
 * call buttons go through openCalls, which sets the call kind and the caption once the window is
 * open; the day sheet buttons go through reopenSheet. Each path first moves the focus to
 * OptRefresh, a radio button that has no click handler here.
 */
#include "frmsalesmenu.h"

#include "daysheetwindow.h"
#include "freshform.h"
#include "frmsalesmact.h"
#include "desktop/formkit.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

namespace {

// A day sheet starts afresh on the business date, whatever it showed; it
// opens by name, on its right.
void reopenSheet(QRadioButton* focus, const QString& window)
{
    // The focus leaves the pressed button before the other window opens, so it rests on OptRefresh
    // whether or not the opening succeeds.
    focus->setFocus();
    windows::open(window, QStringLiteral("afresh"));
}

}  // namespace

frmSalesMenu::frmSalesMenu(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmSalesMenu"));
    setWindowTitle(QStringLiteral("  Sales Menu"));
    // Twips to pixels at 15 a pixel: 1215 x 9255, the buttons 1215 x 975.
    setFixedSize(81, 617);
    // One row per button. b is the address of the form's member, so the loop below can store the
    // new button in the member itself; left and top are in twips.
    struct Def {
        QPushButton** b;
        const char* name;
        const char* caption;
        int left, top;
    };
    // The buttons are created in this order, which is also their tab order.
    const Def defs[] = {
        {&cmdSalesCalls, "cmdSalesCalls", "&Sales Calles", 0, 0},
        {&cmdTeleSalesCalls, "cmdTeleSalesCalls", "&Tete Sales Calls", 0, 960},
        {&cmdReports, "cmdReports", "Sales R&eports", 0, 1920},
        {&cmdResrvation, "cmdResrvation", "&Reservation", 1680, 1920},
        {&cmdBanquetLeads, "cmdBanquetLeads", "&Banquet Leads", 1680, 2880},
        {&cmdOfferLeads, "cmdOfferLeads", "&Offer Leads", 1680, 3840},
        {&cmdGueastEntertainments, "cmdGueastEntertainments", "&Guest Entertainments", 1680, 4800},
        {&cmdOtherActivities, "cmdOtherActivities", "Other &Activities", 1680, 5760},
        {&cmdComments, "cmdComments", "&Comments or Observations", 1680, 6720},
    };
    // Dividing by 15 gives pixels: the third button, at top 1920, lands at 128. A left of 1680
    // becomes 112, past the window's width of 81.
    for (const Def& d : defs) {
        *d.b = new QPushButton(QString::fromUtf8(d.caption), this);
        (*d.b)->setObjectName(QString::fromLatin1(d.name));
        // The day-sheet buttons stand beyond the window's width: out of
        // sight, yet their access keys still press them.
        (*d.b)->setGeometry(d.left / 15, d.top / 15, 81, 65);
    }
    // Placed at 600 with a height of 16, it ends at 616, just inside the window's 617.
    OptRefresh = new QRadioButton(QStringLiteral("Option1"), this);
    OptRefresh->setObjectName(QStringLiteral("OptRefresh"));
    OptRefresh->setGeometry(0, 600, 81, 16);

    // The connections come after the loop because the member pointers are only set there.
    onClick(cmdSalesCalls, this, &frmSalesMenu::cmdSalesCalls_Click);
    onClick(cmdTeleSalesCalls, this, &frmSalesMenu::cmdTeleSalesCalls_Click);
    onClick(cmdReports, this, &frmSalesMenu::cmdReports_Click);
    onClick(cmdResrvation, this, &frmSalesMenu::cmdResrvation_Click);
    onClick(cmdBanquetLeads, this, &frmSalesMenu::cmdBanquetLeads_Click);
    onClick(cmdOfferLeads, this, &frmSalesMenu::cmdOfferLeads_Click);
    onClick(cmdGueastEntertainments, this, &frmSalesMenu::cmdGueastEntertainments_Click);
    onClick(cmdOtherActivities, this, &frmSalesMenu::cmdOtherActivities_Click);
    onClick(cmdComments, this, &frmSalesMenu::cmdComments_Click);
}

void frmSalesMenu::Form_Load() { move(0, 0); }

void frmSalesMenu::openCalls(int kind, const QString& caption)
{
    OptRefresh->setFocus();
    // If the window does not open, nothing more is touched. Kind and caption are set only after
    // that, on the window that form<frmSalesMAct>() returns.
    if (!windows::open(QStringLiteral("frmSalesMAct"), QStringLiteral("afresh")))
        return;
    frmSalesMAct& f = form<frmSalesMAct>();
    // kind is a position in cboCaller's list, so the numbers passed by the two call buttons depend
    // on the order of that list.
    f.cboCaller->setCurrentIndex(kind);
    f.setWindowTitle(caption);
}

void frmSalesMenu::cmdSalesCalls_Click() { openCalls(0, QStringLiteral("Sales Calls Entry")); }
void frmSalesMenu::cmdTeleSalesCalls_Click() { openCalls(1, QStringLiteral("Tele-Sales Calls Entry")); }

void frmSalesMenu::cmdReports_Click()
{
    OptRefresh->setFocus();
    // Opened without the "afresh" argument that the day sheets and the call entry are given.
    windows::open(QStringLiteral("frmBusinessReport"));
}

// These six handlers differ only in the window name, which has to match the name windows::open
// knows the sheet by.
void frmSalesMenu::cmdResrvation_Click() { reopenSheet(OptRefresh, QStringLiteral("frmSalesReservation")); }
void frmSalesMenu::cmdBanquetLeads_Click() { reopenSheet(OptRefresh, QStringLiteral("frmSalesBanquetLeads")); }
void frmSalesMenu::cmdOfferLeads_Click() { reopenSheet(OptRefresh, QStringLiteral("frmSalesOfferLetters")); }
void frmSalesMenu::cmdGueastEntertainments_Click() { reopenSheet(OptRefresh, QStringLiteral("frmSalesGuestEntertainments")); }
void frmSalesMenu::cmdOtherActivities_Click() { reopenSheet(OptRefresh, QStringLiteral("frmSalesOtherActivities")); }
void frmSalesMenu::cmdComments_Click() { reopenSheet(OptRefresh, QStringLiteral("frmSalesCommentsOrObservations")); }

}  // namespace hotel
