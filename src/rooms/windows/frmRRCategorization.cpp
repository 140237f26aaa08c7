#include "frmRRCategorization.h"
#include "core/businessdate.h"

#include "rooms/roomreports.h"
#include "desktop/entry.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "reportengine/reportschema.h"
#include "desktop/ui.h"
#include "desktop/formkit.h"
#include "desktop/widgethelpers.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <utility>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

frmRRCategorization::frmRRCategorization(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmRRCategorization"));
    setWindowTitle(QStringLiteral("Admin Report"));
    // At the top, centred across by the size it opens at: centred at its
    // load, before its layout sized it, it would stand to the left.
    setPlacement(Placement::TopCentre);

    lblHeading = heading(QStringLiteral("Select The Parameter"), this);

    date1st = new QDateEdit(this);
    date2nd = new QDateEdit(this);
    for (QDateEdit* d : {date1st, date2nd}) {
        d->setDisplayFormat(longDateFormat());
        d->setCalendarPopup(true);
    }
    txtRate1 = new QLineEdit(QStringLiteral("1"), this);
    txtRate2 = new QLineEdit(QStringLiteral("100"), this);
    // The band as exact as the stored rents it is held against.
    entry::exactMoneyBox(txtRate1, QStringLiteral("Rate Between (from)"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Refused);
    entry::exactMoneyBox(txtRate2, QStringLiteral("Rate Between (to)"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Refused);
    cmdpreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);

    // Named so that a window test finds each control by the name it is known by.
    for (const auto& [w, name] : {std::pair<QWidget*, const char*>{date1st, "date1st"}, std::pair<QWidget*, const char*>{date2nd, "date2nd"}, std::pair<QWidget*, const char*>{txtRate1, "txtRate1"}, std::pair<QWidget*, const char*>{txtRate2, "txtRate2"}, std::pair<QWidget*, const char*>{cmdpreview, "cmdpreview"}, std::pair<QWidget*, const char*>{cmdClose, "cmdClose"}})
        w->setObjectName(QString::fromLatin1(name));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Date Between"), this), 0, 0);
    grid->addWidget(date1st, 0, 1);
    grid->addWidget(date2nd, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Rate Between"), this), 1, 0);
    grid->addWidget(txtRate1, 1, 1);
    grid->addWidget(txtRate2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdpreview);
    buttons->addWidget(cmdClose);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblHeading);
    lay->addLayout(grid);
    lay->addLayout(buttons);

    onClick(cmdpreview, this, &frmRRCategorization::cmdpreview_Click);
    onClick(cmdClose, this, &frmRRCategorization::cmdClose_Click);
}

void frmRRCategorization::Form_Load()
{
    if (const QDate business = storedBusinessDate(db()); business.isValid()) {
        date1st->setDate(business);
        date2nd->setDate(business);
    }
}

void frmRRCategorization::cmdpreview_Click()
{
    // The two rates read by their kind: "12abc" is refused naming its box, not read as 12.
    const std::optional<Money> low = entry::typedValue(txtRate1);
    if (!low)
        return;
    const std::optional<Money> high = entry::typedValue(txtRate2);
    if (!high)
        return;
    BusyPointer busy;

    const QDate from = date1st->date();
    const QDate to = date2nd->date();
    const QString title = QStringLiteral("Date Between ") + LongDate(from) + QStringLiteral(" To ") + LongDate(to);
    Database& d = db();
    // The view takes its date range from this workstation's ParaDate row; the
    // dates go as picked, a first date after the second included.
    report::setParaDate(d, from, to);

    report::ReportRequest r;
    r.templateName = QStringLiteral("rptRoomRateCategorization.rpt");
    r.selection = QStringLiteral("SELECT * FROM vwRoomRateCategorization WHERE Rate >= ? AND Rate <= ? "
                                 "And RoomNo Not In(2000) AND fldWorkstation = ? ORDER BY Departure DESC");
    r.params = {low->toSql(), high->toSql(), d.workstation()};
    r.formula(QStringLiteral("forDate"), title);
    r.windowState = report::WindowState::Maximised;
    report::ReportLaunch(Cr, r);
}

void frmRRCategorization::cmdClose_Click() { Unload(); }

}  // namespace hotel
