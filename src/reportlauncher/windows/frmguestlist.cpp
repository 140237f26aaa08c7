/*
 * Builds twelve report frames of one shape through addList, keeps their controls in m_lists, and
 * prints the list of a frame left showing. showFrames sets which frames show and cmdPreview_Click
 * reads that back, so the hidden state of the frames is the only record of the current choice. The
 * constructor makes and hides the frames; Form_Load then fills dates, the rate right and
 * companies, and needs m_lists complete. At Preview the chosen frame's controls become one
 * GuestListInput for guestListReport.
 */
#include "frmguestlist.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"
#include "reportlauncher/windows/deskui.h"
#include "desktop/windowsize.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::named;
using reportdesk::GuestList;

namespace {

// How many dates a frame asks for.
enum Dates { NoDate = 0, OneDate = 1, Range = 2 };

// 1000 twips from the top of the main window's area.
constexpr int kTop = 67;

}  // namespace

frmGuestList::frmGuestList(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmGuestList"));
    setWindowTitle(QStringLiteral("Guest List"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Guest List"), this));

    FrameDate = named(new QGroupBox(QStringLiteral("Date"), this), "FrameDate");
    DTPDate = formkit::dateBox(FrameDate, "DTPDate");
    auto* dateRow = new QHBoxLayout(FrameDate);
    dateRow->addWidget(new QLabel(QStringLiteral("Date"), FrameDate));
    dateRow->addWidget(DTPDate);
    dateRow->addStretch();
    lay->addWidget(FrameDate);

    // addList returns a reference into m_lists, which holds only until the vector reallocates.
    // Room for the twelve calls below avoids that, and each call copies the frame pointer out at
    // once.
    m_lists.reserve(12);
    // NoDate means no picker inside the frame: this list takes its day from DTPDate in FrameDate,
    // while the daily guest list passes no date of its own.
    FrameExp = addList("FrameExp", "Expected Arrival", GuestList::ExpectedArrival, NoDate).frame;
    FrameDep = addList("FrameDep", "Expected Departure List", GuestList::ExpectedDeparture, Range).frame;
    FrameAdvance = addList("FrameAdvance", "Advance Reservation", GuestList::Advance, Range).frame;
    FramePosting = addList("FramePosting", "Posting Date Wise", GuestList::PostingDate, Range).frame;
    FrameReseCancel = addList("FrameReseCancel", "Reservation Cancel", GuestList::Cancelled, Range).frame;
    FramePickupList = addList("FramePickupList", "Pickup List (Reservation)", GuestList::Pickup, Range).frame;
    FramePickupListRes =
        addList("FramePickupListRes", "Drop List (Reservation)", GuestList::ReservationDrop, Range).frame;
    FrameNoShow = addList("FrameNoShow", "No Show Report", GuestList::NoShow, OneDate).frame;
    FrameCheckIn = addList("FrameCheckIn", "Check In List", GuestList::CheckIn, Range).frame;
    FrameCheckOut = addList("FrameCheckOut", "Check Out List", GuestList::CheckOut, Range).frame;
    FrameDailyGuest = addList("FrameDailyGuest", "Daily Guest List", GuestList::DailyGuest, NoDate).frame;
    FrameDropList = addList("FrameDropList", "Drop List", GuestList::Drop, Range).frame;
    for (ListFrame& l : m_lists)
        lay->addWidget(l.frame);

    // The daily guest list's rates, below its all / company-wise choice.
    OptWithRate = named(new QRadioButton(QStringLiteral("With Rate"), FrameDailyGuest), "OptWithRate");
    OptWithOutRate = named(new QRadioButton(QStringLiteral("With Out Rate"), FrameDailyGuest), "OptWithOutRate");
    // These two buttons share a parent with "All" and "Company Wise". Without separate groups Qt
    // would treat the four as one exclusive set, and choosing a rate would uncheck the company
    // choice.
    auto* rates = new QButtonGroup(this);
    rates->addButton(OptWithRate);
    rates->addButton(OptWithOutRate);
    OptWithOutRate->setChecked(true);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(OptWithRate);
    rateRow->addWidget(OptWithOutRate);
    rateRow->addStretch();
    // The cast holds because addList gives each frame a QVBoxLayout; a change of layout there must
    // be matched here.
    static_cast<QVBoxLayout*>(FrameDailyGuest->layout())->addLayout(rateRow);

    cmdPreview = formkit::button(this, "cmdPreview", "&Preview");
    cmdClose = formkit::button(this, "cmdClose", "&Close");
    lay->addLayout(reportdesk::buttonRow({cmdPreview, cmdClose}));
    lay->addStretch();
    onClick(cmdPreview, this, &frmGuestList::cmdPreview_Click);
    onClick(cmdClose, this, &frmGuestList::cmdClose_Click);

    // Until a guest-list item chooses, no report frame shows.
    for (QGroupBox* f : frames())
        f->hide();
}

frmGuestList::ListFrame& frmGuestList::addList(const char* name, const char* caption, GuestList list, int dates)
{
    ListFrame l;
    l.list = list;
    l.frame = named(new QGroupBox(QString::fromUtf8(caption), this), name);
    auto* box = new QVBoxLayout(l.frame);
    // NoDate leaves from and to null, OneDate sets from alone, and Range sets both.
    // cmdPreview_Click tests these pointers to decide which dates to read.
    if (dates != NoDate) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(dates == Range ? QStringLiteral("From") : QStringLiteral("From Date"), l.frame));
        l.from = formkit::dateBox(l.frame, "DTPFrom");
        row->addWidget(l.from);
        if (dates == Range) {
            row->addWidget(new QLabel(QStringLiteral("To"), l.frame));
            l.to = formkit::dateBox(l.frame, "DTPTo");
            row->addWidget(l.to);
        }
        row->addStretch();
        box->addLayout(row);
    }
    l.OptAll = named(new QRadioButton(QStringLiteral("All"), l.frame), "OptAll");
    l.OptCompany = named(new QRadioButton(QStringLiteral("Company Wise"), l.frame), "OptCompany");
    auto* group = new QButtonGroup(l.frame);
    group->addButton(l.OptAll);
    group->addButton(l.OptCompany);
    l.OptAll->setChecked(true);
    l.cboCompany = named(new QComboBox(l.frame), "cboCompany");
    l.cboCompany->setEditable(true);
    l.cboCompany->setInsertPolicy(QComboBox::NoInsert);
    l.cboCompany->setEnabled(false);
    l.cboCompany->setMinimumWidth(220);
    // The lambda captures the combo box pointer by value because l is a local that is gone when
    // the signal fires. toggled, unlike clicked, also reports the button being switched off, which
    // disables the box again when "All" is chosen.
    QComboBox* company = l.cboCompany;
    onSignal(l.OptCompany, &QRadioButton::toggled, company, [company](bool on) {
        company->setEnabled(on);
        if (on)
            company->setFocus();
    });
    auto* choice = new QHBoxLayout;
    choice->addWidget(l.OptAll);
    choice->addWidget(l.OptCompany);
    choice->addWidget(l.cboCompany, 1);
    box->addLayout(choice);
    m_lists.push_back(l);
    return m_lists.back();
}

void frmGuestList::Form_Load()
{
    CenterForm(this, kTop);
    const QDate business = G().BusinessDate;
    // findChildren searches the nested widgets too, so this reaches DTPDate and the pickers inside
    // the hidden frames.
    for (QDateEdit* d : findChildren<QDateEdit*>())
        d->setDate(business);

    const RecordSet user = db().query(QStringLiteral("SELECT mnuExpt, mnuDlyGst FROM tblUser WHERE user_id = ?"),
                                      {G().UserId.toString().trimmed()});
    UserExpt = user.isEmpty() ? QString() : user.text(QStringLiteral("mnuExpt"));
    UserDlyGst = user.isEmpty() ? QString() : user.text(QStringLiteral("mnuDlyGst"));
    // Only a user with the rate right sees the guests' rates.
    const bool rates = LeadingNumber(UserDlyGst) == 1;
    // Disabling the button does not uncheck it, so the choice is also moved to "With Out Rate";
    // otherwise a "With Rate" left from an earlier load would stay selected.
    OptWithRate->setEnabled(rates);
    if (!rates)
        OptWithOutRate->setChecked(true);

    RecordSet companies = db().query(
        QStringLiteral("SELECT DISTINCT FullName FROM MKTVendors WHERE FullName IS NOT NULL ORDER BY FullName"));
    QStringList names;
    for (companies.moveFirst(); !companies.eof(); companies.moveNext())
        names << companies.text(QStringLiteral("FullName"));
    for (ListFrame& l : m_lists) {
        l.cboCompany->clear();
        l.cboCompany->addItems(names);
        // Adding items to an empty combo box selects the first one. Index -1 undoes that and
        // blanks the text, so Preview can tell that no company was chosen.
        l.cboCompany->setCurrentIndex(-1);
    }
}

QVector<QGroupBox*> frmGuestList::frames() const
{
    QVector<QGroupBox*> f = {FrameDate};
    for (const ListFrame& l : m_lists)
        f << l.frame;
    return f;
}

// The pointer leads into m_lists and stays valid because only the constructor adds to the vector.
frmGuestList::ListFrame* frmGuestList::listFrame(const QString& name)
{
    for (ListFrame& l : m_lists)
        if (l.frame->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QStringList frmGuestList::previewOrder()
{
    // The order matters when several report frames show: the first in this list wins. FrameDate is
    // left out, so showing it beside FrameExp still selects the arrival list.
    return {QStringLiteral("FrameDep"),        QStringLiteral("FrameExp"),          QStringLiteral("FrameAdvance"),
            QStringLiteral("FramePosting"),    QStringLiteral("FrameReseCancel"),   QStringLiteral("FramePickupList"),
            QStringLiteral("FramePickupListRes"), QStringLiteral("FrameNoShow"),    QStringLiteral("FrameCheckIn"),
            QStringLiteral("FrameCheckOut"),   QStringLiteral("FrameDailyGuest"),   QStringLiteral("FrameDropList")};
}

void frmGuestList::showFrames(const QStringList& names)
{
    // Hiding comes first, so frames from the previous choice are gone before the size is fitted. A
    // name that matches no frame is ignored, and an empty list hides them all, after which Preview
    // does nothing.
    for (QGroupBox* f : frames())
        if (!names.contains(f->objectName(), Qt::CaseInsensitive))
            f->hide();
    for (const QString& n : names)
        for (QGroupBox* f : frames())
            if (f->objectName().compare(n, Qt::CaseInsensitive) == 0)
                f->show();
    // The window takes the size of the frames it shows now.
    formkit::fitToContents(this);
}

void frmGuestList::cmdPreview_Click()
{
    ListFrame* chosen = nullptr;
    for (const QString& name : previewOrder()) {
        ListFrame* l = listFrame(name);
        // isHidden() looks at the frame's own state, whereas isVisible() would also be false
        // whenever the window itself is not showing.
        if (l && !l->frame->isHidden()) {
            chosen = l;
            break;
        }
    }
    if (!chosen)
        return;
    reportdesk::GuestListInput in;
    in.list = chosen->list;
    in.business = G().BusinessDate;
    // This case must precede the test of chosen->from, which is null for this list; the one day
    // serves as both ends.
    if (chosen->list == GuestList::ExpectedArrival) {
        in.first = in.last = DTPDate->date();
    } else if (chosen->list == GuestList::NoShow) {
        // Due from the date chosen up to yesterday.
        in.first = chosen->from->date();
        // With a business date of 10 March and 5 March chosen, the range runs from 5 to 9 March.
        in.last = in.business.addDays(-1);
    } else if (chosen->from) {
        // A frame without pickers skips this branch and leaves first and last as GuestListInput
        // sets them.
        in.first = chosen->from->date();
        in.last = chosen->to ? chosen->to->date() : in.first;
    }
    if (chosen->OptCompany->isChecked()) {
        in.company = chosen->cboCompany->currentText().trimmed();
        // Blanks alone count as no company, and the return stops the report before it is built.
        if (in.company.isEmpty()) {
            ui::msgBox(QStringLiteral("Select a Company, Then Click Preview"), ui::Icon::Information,
                       QStringLiteral("Guest List"));
            chosen->cboCompany->setFocus();
            return;
        }
    }
    // The rate option belongs to the daily guest list, so its state is ignored for the others;
    // isEnabled() carries the user's right as Form_Load set it.
    in.withRate = chosen->list == GuestList::DailyGuest && OptWithRate->isEnabled() && OptWithRate->isChecked();
    // Declared after the early returns, so it does not cover the message box, and it lives until
    // both the building and the launch of the report are done.
    BusyPointer busy;
    report::ReportLaunch(CrystalReport1, reportdesk::guestListReport(db(), in));
}

void frmGuestList::cmdClose_Click() { Unload(); }

}  // namespace hotel
