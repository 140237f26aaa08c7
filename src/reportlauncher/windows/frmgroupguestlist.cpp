/*
 * Serves both group-list windows from one class, with m_withRange deciding whether date pickers
 * exist. With them, the option clicks lock or free the dates; without them, the business date is
 * read when Show is clicked. cmdShow_Click builds the request from the checked option and the
 * dates, then launches it.
 */
#include "frmgroupguestlist.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/widgethelpers.h"
#include "reportlauncher/guestlists.h"
#include "reportlauncher/windows/deskui.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::named;

GroupGuestSheet::GroupGuestSheet(const char* name, bool withRange, QWidget* parent)
    : Form(parent), m_withRange(withRange)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Group Guest List"));
    OptInHouseGroupGuestList =
        named(new QRadioButton(QStringLiteral("In-House Group Guest List"), this), "OptInHouseGroupGuestList");
    OptExpectedGroupGuestList =
        named(new QRadioButton(QStringLiteral("Expected Group Guest List"), this), "OptExpectedGroupGuestList");
    auto* group = new QButtonGroup(this);
    group->addButton(OptInHouseGroupGuestList);
    group->addButton(OptExpectedGroupGuestList);
    cmdShow = formkit::button(this, "cmdShow", "&Show");
    cmdClose = formkit::button(this, "cmdClose", "&Close");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Group Guest List"), this));
    lay->addWidget(OptInHouseGroupGuestList);
    lay->addWidget(OptExpectedGroupGuestList);
    // Without the range, date1 and date2 stay null and the option clicks are not connected, so
    // code that touches the pickers must test m_withRange first.
    if (withRange) {
        date1 = formkit::dateBox(this, "date1");
        date2 = formkit::dateBox(this, "date2");
        auto* dates = new QHBoxLayout;
        dates->addWidget(date1);
        dates->addWidget(new QLabel(QStringLiteral("To"), this));
        dates->addWidget(date2);
        lay->addLayout(dates);
        OptInHouseGroupGuestList->setChecked(true);
        onSignal(OptInHouseGroupGuestList, &QRadioButton::clicked, this,
                &GroupGuestSheet::OptInHouseGroupGuestList_Click);
        onSignal(OptExpectedGroupGuestList, &QRadioButton::clicked, this,
                &GroupGuestSheet::OptExpectedGroupGuestList_Click);
    }
    lay->addLayout(reportdesk::buttonRow({cmdShow, cmdClose}));
    onClick(cmdShow, this, &GroupGuestSheet::cmdShow_Click);
    onClick(cmdClose, this, &GroupGuestSheet::cmdClose_Click);
}

void GroupGuestSheet::Form_Load()
{
    CenterForm(this, 0);
    // The constructor's setChecked emits no clicked(), so the handler is called directly here to
    // set the dates and lock them from the start.
    if (m_withRange)
        OptInHouseGroupGuestList_Click();
}

// The in-house list takes no dates: they go back to the business date, held.
void GroupGuestSheet::OptInHouseGroupGuestList_Click()
{
    // The pickers are null in the window without a range, and the loop below would dereference
    // them.
    if (!m_withRange)
        return;
    for (QDateEdit* d : {date1, date2}) {
        d->setDate(G().BusinessDate);
        d->setEnabled(false);
    }
}

void GroupGuestSheet::OptExpectedGroupGuestList_Click()
{
    if (!m_withRange)
        return;
    // Only the lock is lifted: the dates still show the business date set by the in-house option,
    // which serves as the starting range.
    date1->setEnabled(true);
    date2->setEnabled(true);
}

void GroupGuestSheet::cmdShow_Click()
{
    report::ReportRequest r;
    // Testing for "Expected" rather than "In-House" makes the in-house list the result when
    // neither option is checked, as can happen in the window without a range.
    if (!OptExpectedGroupGuestList->isChecked())
        r = reportdesk::inHouseGroupList();
    else if (m_withRange)
        r = reportdesk::expectedGroupList(date1->date(), date2->date());
    else
        r = reportdesk::expectedGroupList(G().BusinessDate, G().BusinessDate);
    report::ReportLaunch(CrystalReport1, r);
}

void GroupGuestSheet::cmdClose_Click() { Unload(); }

}  // namespace hotel
