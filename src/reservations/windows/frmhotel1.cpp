/*
 * Builds the reservation entry window, names its controls and connects them to the handlers that
 * do the booking work. The constructor lays out the widgets first and wires them second, because
 * the wiring stores pointers to widgets that must already exist. Focus and Enter handling goes
 * through one event filter, which looks up the handlers registered for a widget, while buttons and
 * list picks are connected directly. Enter follows its own path through the fields, partly by a
 * stored order and partly by fixed jumps, and Tab has a separate order.
 */
#include "frmhotel1.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/widgethelpers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "reservations/booking.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace hotel {

// The tag is a dynamic Qt property holding text beside what the widget displays, such as the full
// room key behind the booking number. A widget that was never tagged gives an empty string.
QString frmhotel1::tag(const QObject* o) { return o->property("tag").toString(); }
void frmhotel1::setTag(QObject* o, const QString& s) { o->setProperty("tag", s); }

// The order is fixed: wire() and nameControls() take pointers that buildUi() creates. The names
// set here are for controls that buildUi() does not name itself.
frmhotel1::frmhotel1()
{
    setWindowTitle(QStringLiteral("Reservation Ertry"));
    ui::setFailureBox(this, reservations::bookingFailureBox());
    GuestPicker = new clsComboCode;
    buildUi();
    wire();
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtChargeCode, "txtChargeCode"}, {txtAdvance, "txtAdvance"},
                           {txtReseCancel, "txtReseCancel"}, {cboGrade, "cboGrade"}, {cboPayMethod, "cboPayMethod"},
                           {cboPickup, "cboPickup"}, {cboDrop, "cboDrop"}, {cboRefrenceBy, "cboRefrenceBy"},
                           {cboSmoking, "cboSmoking"}, {cboGuest, "cboGuest"}, {txtToday, "txtToday"},
                           {dtpArrivalTime, "dtpArrivalTime"}, {dtpDepartureTime, "dtpDepartureTime"},
                           {ListRese, "ListRese"}, {lstAdvance, "lstAdvance"}, {lblRoomNo, "lblRoomNo"},
                           {lblUser, "lblUser"}, {Label6, "Label6"}, {lblRefId, "lblRefId"},
                           {FrameReseCancel, "FrameReseCancel"}, {FrameRefundAdvance, "FrameRefundAdvance"},
                           {cmdNew, "cmdNew"}, {cmdSave, "cmdSave"}, {cmdMore, "cmdMore"}, {cmdSave2, "cmdSave2"},
                           {cmdEdit, "cmdEdit"}, {cmdUpgrade, "cmdUpgrade"}, {cmdSegregation, "cmdSegregation"},
                           {cmdSearch, "cmdSearch"}, {cmdSearchRegistration, "cmdSearchRegistration"},
                           {CmdAdvPayment, "CmdAdvPayment"}, {cmdcancle, "cmdcancle"}, {Cmddelete, "Cmddelete"},
                           {cmdRefund, "cmdRefund"}, {cmdOK, "cmdOK"}, {cmdCancel, "cmdCancel"}, {cmdOK2, "cmdOK2"},
                           {cmdCancel2, "cmdCancel2"}, {cmdConfirmation, "cmdConfirmation"},
                           {cmdConfirmation2, "cmdConfirmation2"}, {cmdMultiConf, "cmdMultiConf"},
                           {cmdRegistrationBlank, "cmdRegistrationBlank"}, {cmdGroupFolio, "cmdGroupFolio"},
                           {cmdPaymentReport, "cmdPaymentReport"}, {cmdExit, "cmdExit"}});
}

// GuestPicker is created with new in the constructor and belongs to this form, so it is released
// here.
frmhotel1::~frmhotel1() { delete GuestPicker; }

// ------------------------------------------------------------------ layout

namespace {

QLineEdit* box(QWidget* parent) { return new QLineEdit(parent); }

// The typing flag decides whether free text is accepted or just a listed entry; typed text is not
// added to the list in either case. Clearing the index last undoes the selection of the first
// entry that Qt makes when items go into an empty list, so a new form does not start with "MR."
// chosen.
QComboBox* combo(QWidget* parent, bool typing, const QStringList& items = {})
{
    auto* c = new QComboBox(parent);
    c->setEditable(typing);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

QDateEdit* datePicker(QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QTimeEdit* timePicker(QWidget* parent)
{
    auto* t = new QTimeEdit(parent);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

}  // namespace

// Creates the widgets as children of the form or of one of its frames, so Qt deletes them with the
// window. Nothing is connected here, which lets the boxes be filled with starting entries without
// running a handler.
void frmhotel1::buildUi()
{
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(QStringLiteral("Reservation"), this));

    // The light-grey header: the look-up box, the business date, the room shown.
    auto* header = new QHBoxLayout;
    txtReservation = box(this);
    txtToday = datePicker(this);
    lblRoomNo = new QLabel(this);
    lblUser = new QLabel(this);
    header->addWidget(new QLabel(QStringLiteral("Confirmation No. :"), this));
    header->addWidget(txtReservation);
    header->addWidget(txtToday);
    header->addWidget(lblRoomNo);
    header->addStretch();
    header->addWidget(lblUser);
    outer->addLayout(header);

    // The past-booking picker.
    auto* pick = new QHBoxLayout;
    cboCompanyNew = combo(this, true);
    // Named on the spot, since it appears neither in the list at the end of this method nor in the
    // constructor's.
    cboCompanyNew->setObjectName(QStringLiteral("cboCompanyNew"));
    cboGuest = combo(this, false);
    pick->addWidget(new QLabel(QStringLiteral("Company Name"), this));
    pick->addWidget(cboCompanyNew, 1);
    pick->addWidget(new QLabel(QStringLiteral("Guest Name"), this));
    pick->addWidget(cboGuest, 1);
    outer->addLayout(pick);

    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    body->addLayout(grid, 1);
    outer->addLayout(body, 1);

    cboTitle = combo(this, true,
                     {"MR.", "MRS.", "MS.", "DR.", "PROF.", "GNL", "LG", "MG", "BG", "COL", "LT COL", "MAJ", "CPT", "LT",
                      "2ND LT"});
    cboGrade = combo(this, true, {"LOCAL", "VIP", "SINGLE LADY"});
    txtregno = box(this);
    txtLName = box(this);
    cboBilling = combo(this, true, {"GUEST", "COMPANY"});
    cboPayMethod = combo(this, true, {"N/A", "CASH", "CREDIT CARD", "COMPANY CREDIT", "ROOM TRANSFER"});
    txtFName = box(this);
    txtPassport = box(this);
    DTPicker1 = datePicker(this);
    dtpArrivalTime = timePicker(this);
    txtNo_Night = box(this);
    cboPickup = combo(this, true, {"YES", "NO", "TBA", "BY HOST"});
    txtFlt = box(this);
    txtDep_date = datePicker(this);
    dtpDepartureTime = timePicker(this);
    cboDrop = combo(this, true, {"YES", "NO", "TBA", "BY HOST"});
    txtfltETD = box(this);
    cboNational = combo(this, false);
    txtCompany = combo(this, false);
    txtCaller = combo(this, true);
    txtAddress = box(this);
    txtPhone = box(this);
    cboRType = combo(this, true);
    txtRoomNo = box(this);
    txtNoOfRoom = box(this);
    txtRate = box(this);
    txtEtd = box(this);
    txtAdult = box(this);
    txtChild = box(this);
    txtInfant = box(this);
    txtDiscountTk = box(this);
    cboRefrenceBy = combo(this, true);
    txtService = box(this);
    txtVAT = box(this);
    cboSmoking = combo(this, true);
    txtInclusion = box(this);
    txtRemarks = box(this);
    txtChargeCode = box(this);
    txtChargeCode->hide();
    // This box is hidden, disabled and given no place in the grid, so it carries a value for the
    // code and is not an entry field.
    txtAdvance = box(this);
    txtAdvance->hide();
    txtAdvance->setEnabled(false);
    // Made ahead of the grid because the put helper places this label, not a fresh one, beside the
    // arrival date.
    Label6 = new QLabel(QStringLiteral("Arrival Date"), this);

    int row = 0;
    // Places a caption and its field in one of three groups. Each group is three grid columns
    // apart: group 2 has its caption in column 6 and its field in column 7. The row is captured by
    // reference, so the ++row lines between the calls move the next fields down.
    auto put = [&](int col, const QString& caption, QWidget* w, QWidget* w2 = nullptr) {
        // The match is on the exact caption text. If the caption passed for the arrival date were
        // changed, Label6 would no longer be placed in the grid and a plain label would take its
        // position.
        grid->addWidget(caption == QLatin1String("Arrival Date") ? static_cast<QWidget*>(Label6)
                                                                  : new QLabel(caption, this),
                        row, col * 3);
        // Two widgets share one cell in equal halves, as the date and time of arrival do.
        if (w2) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(w2, 1);
            grid->addLayout(h, row, col * 3 + 1);
        } else {
            grid->addWidget(w, row, col * 3 + 1);
        }
    };
    put(0, QStringLiteral("Title"), cboTitle);
    put(1, QStringLiteral("Status"), cboGrade);
    put(2, QStringLiteral("Confirmation No."), txtregno);
    ++row;
    put(0, QStringLiteral("Last Name"), txtLName);
    // A doubled ampersand stands for a single one in button captions, but a label without a buddy
    // shows both, so the pair is reduced to one before the label is made.
    put(1, QStringLiteral("Paymode && Method").replace(QStringLiteral("&&"), QStringLiteral("&")), cboBilling,
        cboPayMethod);
    ++row;
    put(0, QStringLiteral("First name"), txtFName);
    put(1, QStringLiteral("Passport/NID No."), txtPassport);
    ++row;
    put(0, QStringLiteral("Arrival Date"), DTPicker1, dtpArrivalTime);
    put(1, QStringLiteral("Nights"), txtNo_Night);
    put(2, QStringLiteral("Pickup,Flt/ETA"), cboPickup, txtFlt);
    ++row;
    put(0, QStringLiteral("Departure Date"), txtDep_date, dtpDepartureTime);
    put(1, QStringLiteral("Drop,Flt/ETD"), cboDrop, txtfltETD);
    ++row;
    put(0, QStringLiteral("Country"), cboNational);
    put(1, QStringLiteral("Company Name"), txtCompany);
    put(2, QStringLiteral("Contact Person"), txtCaller);
    ++row;
    put(0, QStringLiteral("E-Mail"), txtAddress);
    put(1, QStringLiteral("Cell No."), txtPhone);
    ++row;
    put(0, QStringLiteral("Room Type"), cboRType);
    put(1, QStringLiteral("Room No"), txtRoomNo);
    put(2, QStringLiteral("No. of Rm"), txtNoOfRoom);
    ++row;
    put(0, QStringLiteral("Room Rent"), txtRate);
    put(1, QStringLiteral("Discount (%)"), txtEtd);
    put(2, QStringLiteral("Discount"), txtDiscountTk);
    ++row;
    put(0, QStringLiteral("Adult"), txtAdult);
    put(1, QStringLiteral("Child"), txtChild);
    put(2, QStringLiteral("Infant"), txtInfant);
    ++row;
    put(0, QStringLiteral("Business Source"), cboRefrenceBy);
    put(1, QStringLiteral("Ser."), txtService);
    put(2, QStringLiteral("Vat"), txtVAT, cboSmoking);
    ++row;
    put(0, QStringLiteral("Inclutions"), txtInclusion);
    put(1, QStringLiteral("Remarks"), txtRemarks);
    put(2, QStringLiteral("Charge Code"), txtChargeCode);

    // The rooms of the booking still to arrive, and the two small frames.
    auto* side = new QVBoxLayout;
    ListRese = new QListWidget(this);
    side->addWidget(ListRese, 1);
    // The reason box and its two buttons are children of the frame, so hiding or showing the frame
    // takes them along. It starts hidden, like the refund frame below.
    FrameReseCancel = new QGroupBox(QStringLiteral("Reason for reservation cancellation"), this);
    {
        auto* l = new QHBoxLayout(FrameReseCancel);
        txtReseCancel = box(FrameReseCancel);
        cmdOK = new QPushButton(QStringLiteral("Ok"), FrameReseCancel);
        cmdCancel = new QPushButton(QStringLiteral("X"), FrameReseCancel);
        l->addWidget(txtReseCancel, 1);
        l->addWidget(cmdOK);
        l->addWidget(cmdCancel);
    }
    FrameReseCancel->hide();
    side->addWidget(FrameReseCancel);
    FrameRefundAdvance = new QGroupBox(QStringLiteral("Refund Advance"), this);
    {
        auto* l = new QVBoxLayout(FrameRefundAdvance);
        lstAdvance = new QListWidget(FrameRefundAdvance);
        // Stays hidden even while its frame is shown: it holds text for the code and not for the
        // clerk.
        lblRefId = new QLabel(FrameRefundAdvance);
        lblRefId->hide();
        auto* b = new QHBoxLayout;
        cmdOK2 = new QPushButton(QStringLiteral("Ok"), FrameRefundAdvance);
        cmdCancel2 = new QPushButton(QStringLiteral("X"), FrameRefundAdvance);
        b->addWidget(cmdOK2);
        b->addWidget(cmdCancel2);
        l->addWidget(lstAdvance);
        l->addWidget(lblRefId);
        l->addLayout(b);
    }
    FrameRefundAdvance->hide();
    side->addWidget(FrameRefundAdvance);
    body->addLayout(side);

    // The ampersand in a caption marks the Alt shortcut letter of the button.
    auto button = [this](const char* caption) { return new QPushButton(QString::fromUtf8(caption), this); };
    cmdNew = button("&New");
    cmdSave = button("Save");
    cmdMore = button("&Add More");
    // Two buttons carry the caption "Save". Their failure texts in wire() tell them apart: cmdSave
    // saves a booking and cmdSave2 adds a room.
    cmdSave2 = button("Save");
    cmdEdit = button("&Edit");
    cmdUpdate = button("&Update");
    cmdUpgrade = button("Upgrade");
    cmdSegregation = button("Segregation");
    cmdSearch = button("Searc&h Reservation");
    cmdSearchRegistration = button("Searc&h Registration");
    CmdAdvPayment = button("& &Advance Payment Receive");
    cmdcancle = button("Re&fresh");
    Cmddelete = button("&Booking Cancel");
    cmdRefund = button("&Refund Advance");
    cmdConfirmation = button("Reg.R");
    cmdConfirmation2 = button("Con&f");
    cmdMultiConf = button("&Multi Conf");
    cmdRegistrationBlank = button("Blank");
    cmdGroupFolio = button("Add &Group Folio");
    cmdPaymentReport = button("& &Payment Report");
    cmdExit = button("C&lose");
    auto* buttons = new QGridLayout;
    // This list sets the position on screen and nothing else; the Tab order of the buttons is
    // given separately in wire().
    const QList<QPushButton*> order = {cmdNew,    cmdSave,     cmdSave2,   cmdMore,          cmdEdit,
                                       cmdUpdate, cmdUpgrade,  cmdSegregation, cmdSearch,    cmdSearchRegistration,
                                       CmdAdvPayment, cmdcancle, Cmddelete, cmdRefund,       cmdConfirmation,
                                       cmdConfirmation2, cmdMultiConf, cmdRegistrationBlank, cmdGroupFolio,
                                       cmdPaymentReport, cmdExit};
    // Seven buttons to a row: index 6, cmdUpgrade, ends the first row, index 7, cmdSegregation,
    // starts the second, and index 20, cmdExit, closes the third.
    for (int i = 0; i < order.size(); ++i)
        buttons->addWidget(order[i], i / 7, i % 7);
    outer->addLayout(buttons);

    // The three report windows get the same title, so a letter looks alike whichever of them shows
    // it.
    for (report::ReportControl* c : {&Cr, &CrTARN, &CrPesk})
        c->setWindowTitle(reservations::letterWindowTitle());

    // The controls by their names, for the windows that fill them by name.
    const QList<QPair<const char*, QWidget*>> named = {
        {"txtregno", txtregno},       {"txtReservation", txtReservation}, {"txtFName", txtFName},
        {"txtLName", txtLName},       {"txtPassport", txtPassport},       {"txtNo_Night", txtNo_Night},
        {"txtFlt", txtFlt},           {"txtfltETD", txtfltETD},           {"txtAddress", txtAddress},
        {"txtPhone", txtPhone},       {"txtRoomNo", txtRoomNo},           {"txtNoOfRoom", txtNoOfRoom},
        {"txtRate", txtRate},         {"txtEtd", txtEtd},                 {"txtAdult", txtAdult},
        {"txtChild", txtChild},       {"txtInfant", txtInfant},           {"txtDiscountTk", txtDiscountTk},
        {"txtService", txtService},   {"txtVAT", txtVAT},                 {"txtInclusion", txtInclusion},
        {"txtRemarks", txtRemarks},   {"cboTitle", cboTitle},             {"cboNational", cboNational},
        {"txtCompany", txtCompany},   {"txtCaller", txtCaller},           {"cboRType", cboRType},
        {"DTPicker1", DTPicker1},     {"txtDep_date", txtDep_date}, {"cmdUpdate", cmdUpdate},
        {"cboBilling", cboBilling}};
    // The object name is what findChild() searches by, so focusNamed() depends on these strings
    // matching exactly.
    for (const auto& [name, w] : named)
        w->setObjectName(QString::fromLatin1(name));
}

// ------------------------------------------------------------------ wiring

void frmhotel1::on(QWidget* w, Events ev)
{
    // Stores the handlers for focus gained, focus lost and Enter, in that order. Registering a
    // widget a second time replaces its handlers and does not add to them.
    m_events[w] = std::move(ev);
    w->installEventFilter(this);
    // In an editable combo box the inner line edit can be the object that receives events, so it
    // is watched too. The box must already be editable when it is registered, or there is no line
    // edit to find.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->installEventFilter(this);
}

// The wanted target is recorded before the visibility test, so it is known even when the widget
// cannot take the focus yet. A null pointer is accepted and clears the record.
void frmhotel1::focusTo(QWidget* w)
{
    m_focus = w;
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

// A name that matches no child gives null, which focusTo() accepts: no focus moves.
void frmhotel1::focusNamed(const QString& name) { focusTo(findChild<QWidget*>(name)); }

// Enter as the Tab key: the next enabled, shown box of the tab order.
void frmhotel1::focusNext(QWidget* w)
{
    // A widget outside the order gives -1 and the loop does not start; after the last entry it
    // ends without wrapping. From txtFName at index 3 the focus goes to cboBilling at 4, or to
    // txtPassport at 5 if the billing list is disabled. The test is isHidden() and not
    // isVisible(), so boxes count as shown even before the window itself is.
    const int at = int(m_tabOrder.indexOf(w));
    for (int i = at + 1; at >= 0 && i < m_tabOrder.size(); ++i)
        if (m_tabOrder[i]->isEnabled() && !m_tabOrder[i]->isHidden()) {
            focusTo(m_tabOrder[i]);
            return;
        }
}

// Finds the handlers for the widget an event belongs to and runs the matching one. Focus events
// still go on to the base class, so Qt's own handling takes place; an Enter that has a handler
// stops here.
bool frmhotel1::eventFilter(QObject* o, QEvent* e)
{
    // A mouse press on this box has its own handler, run before the table of handlers is
    // consulted. The press is not swallowed, so the cursor is still placed as usual.
    if (o == txtAdult && e->type() == QEvent::MouseButtonPress)
        ui::guarded([this] { txtAdult_Click(); });
    // Events from a combo box's line edit are credited to the combo box, whose handlers were
    // registered. The focus branches below require the event to come from the registered widget
    // itself, so one change of focus does not run a handler twice; Enter is accepted from either.
    QObject* owner = o;
    if (!m_events.contains(owner) && o->parent() && m_events.contains(o->parent()))
        owner = o->parent();  // a combo box's line edit
    auto it = m_events.find(owner);
    if (it != m_events.end()) {
        if (e->type() == QEvent::FocusIn && o == owner) {
            if (it->gotFocus)
                ui::guarded(it->gotFocus);
        } else if (e->type() == QEvent::FocusOut && o == owner) {
            // Not leaving the field: the focus going to the combo's own list
            // (twice as it opens, the second time into its view) or to
            // another window, such as the message a leave shows. And one
            // leave at a time: the focus a leave handler moves leaves no
            // other field.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            // An open popup counts as still being in the field, whatever reason Qt gives for the
            // focus change.
            const bool leaving = why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason
                && !QApplication::activePopupWidget();
            // The flag is raised around the handler because a leave handler may move the focus
            // itself, which sends another FocusOut through this filter before the first has
            // returned.
            if (leaving && it->lostFocus && !m_leaving) {
                m_leaving = true;
                formkit::runLeave(qobject_cast<QWidget*>(owner), e, it->lostFocus);
                m_leaving = false;
            }
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Without an Enter handler the key falls through to the base form and is not lost.
            if (entry::isEnterKey(k) && it->enter) {
                ui::guarded(it->enter);
                return true;
            }
        }
    }
    return Form::eventFilter(o, e);
}

namespace {

void paint(QWidget* w, const QColor& c) { entry::paintGround(w, c, true); }

}  // namespace

// Runs once, after buildUi(). First come the input rules for each box, then the Enter and Tab
// orders, then the focus handlers, and last the signals.
void frmhotel1::wire()
{
    // The typed boxes, with what each takes; the save's own test holds the
    // same bounds (reservations::saveBooking).
    using entry::WhenEmpty;
    // A rent typed past the cent (4500.456) is taken; leaving the
    // percentage box rounds it to the cent.
    entry::exactMoneyBox(txtRate, QStringLiteral("Room Rent"), AmountFloor::ZeroOrMore, WhenEmpty::Refused);
    // A blank discount is taken as zero, while a blank rent is refused: no discount is a normal
    // case, but a booking needs a stated rent, even if that is 0.
    entry::percentBox(txtEtd, QStringLiteral("Discount (%)"), WhenEmpty::Zero, -kMostEntered);
    entry::moneyBox(txtDiscountTk, QStringLiteral("Discount"), AmountFloor::Any, WhenEmpty::Zero);
    entry::rowBox(txtRoomNo, QStringLiteral("Room No"), entry::kLargestRoomNo, WhenEmpty::Zero);
    // Zero nights is within the range, and a blank box is read as that same zero.
    entry::countBox(txtNo_Night, QStringLiteral("Nights"), 0, reservations::kMaxBookingNights, WhenEmpty::Zero);
    // The lowest count is 1 and a blank is refused, unlike the guest counts below, which may be 0
    // and read a blank as 0.
    entry::countBox(txtNoOfRoom, QStringLiteral("No. of Rm"), 1, 99, WhenEmpty::Refused);
    entry::countBox(txtAdult, QStringLiteral("Adult"), 0, 999, WhenEmpty::Zero);
    entry::countBox(txtChild, QStringLiteral("Child"), 0, 999, WhenEmpty::Zero);
    entry::countBox(txtInfant, QStringLiteral("Infant"), 0, 999, WhenEmpty::Zero);
    entry::percentBox(txtService, QStringLiteral("Ser."));
    entry::percentBox(txtVAT, QStringLiteral("Vat"));

    // The order focusNext() walks. Fields with a fixed jump on Enter do not consult it, so moving
    // an entry here changes the path only for fields registered with next.
    m_tabOrder = {cboTitle,   cmdNew,     txtLName,   txtFName,    cboBilling,   txtPassport,   DTPicker1,
                  txtNo_Night, cboPickup, txtFlt,     txtDep_date, cboDrop,      txtfltETD,     cboNational,
                  txtCompany, txtCaller,  txtAddress, txtPhone,    cboRType,     txtRoomNo,     txtNoOfRoom,
                  txtRate,    txtEtd,     txtDiscountTk, cboRefrenceBy, txtService, txtVAT,     cboSmoking,
                  txtRemarks};
    // Tab takes the entry boxes in that order too (the status list beside
    // the title), then the buttons, then the boxes Enter reaches by its jumps
    // alone: left to the layout, Tab went from the last name to the billing
    // list and from the first name on past it.
    {
        // The status list is put in after the title, and mid(1) drops the title from the copied
        // order so that it is not entered twice.
        QList<QWidget*> tabs{cboTitle, cboGrade};
        tabs << m_tabOrder.mid(1);
        for (QWidget* b : std::initializer_list<QWidget*>{
                 cmdSave, cmdSave2, cmdMore, cmdEdit, cmdUpdate, cmdUpgrade, cmdSegregation, cmdSearch,
                 cmdSearchRegistration, CmdAdvPayment, cmdcancle, Cmddelete, cmdRefund, cmdConfirmation,
                 cmdConfirmation2, cmdMultiConf, cmdRegistrationBlank, cmdGroupFolio, cmdPaymentReport, cmdExit})
            tabs << b;
        tabs << QList<QWidget*>{txtAdult, txtChild, txtInfant, dtpArrivalTime, dtpDepartureTime, cboPayMethod,
                                txtInclusion};
        tabInReadingOrder(tabs);
    }
    // Returns a handler and paints nothing by itself; white below paints at once. That is why
    // grey(x) is passed as it is, but needs a second pair of brackets when run inside another
    // lambda.
    auto grey = [](QWidget* w) { return [w] { paint(w, entry::focusColour()); }; };
    auto white = [](QWidget* w) { paint(w, Qt::white); };
    // Two ways to answer Enter: next follows m_tabOrder and skips disabled or hidden boxes, while
    // to jumps to one fixed widget whatever its state.
    auto next = [this](QWidget* w) { return [this, w] { focusNext(w); }; };
    auto to = [this](QWidget* w) { return [this, w] { focusTo(w); }; };
    // The field's text rule runs before the box is painted white, so the colour set last is white
    // whatever the rule did to the box.
    auto leaveText = [this, white](QLineEdit* e) {
        return [this, e, white] {
            text_LostFocus(e);
            white(e);
        };
    };

    // Text boxes: grey while in use, their rule and white when left.
    for (QLineEdit* e : {txtLName, txtFName, txtFlt, txtfltETD, txtPhone, txtAddress, txtNoOfRoom})
        on(e, {grey(e), leaveText(e), next(e)});
    on(txtPassport, {grey(txtPassport), leaveText(txtPassport), next(txtPassport)});
    // Inclusions are not in m_tabOrder, so a fixed jump leads out of them: next would find no
    // position and leave the focus where it was.
    on(txtInclusion, {grey(txtInclusion), leaveText(txtInclusion), to(txtRemarks)});
    on(txtRemarks, {grey(txtRemarks), leaveText(txtRemarks), [this] { txtRemarks_KeyPress(); }});
    // Adult, child and infant are reached from the discount percentage and lead on to the discount
    // amount. Together with the stored order, Enter runs rent, percentage, adult, child, infant,
    // amount, business source.
    on(txtAdult, {grey(txtAdult), leaveText(txtAdult), to(txtChild)});
    on(txtChild, {grey(txtChild), leaveText(txtChild), to(txtInfant)});
    on(txtInfant, {grey(txtInfant), leaveText(txtInfant), to(txtDiscountTk)});
    // Gaining the focus does two things here: the box is coloured first and its own handler runs
    // second.
    on(txtNo_Night, {[this, grey] { grey(txtNo_Night)(); txtNo_Night_GotFocus(); }, [this] { txtNo_Night_LostFocus(); },
                     next(txtNo_Night)});
    // The rent's own leave handler runs before the box is repainted, and Enter goes to the
    // discount percentage next.
    on(txtRate, {grey(txtRate), [this, white] { txtRate_LostFocus(); white(txtRate); }, to(txtEtd)});
    on(txtEtd, {grey(txtEtd), [this] { txtEtd_LostFocus(); }, to(txtAdult)});
    on(txtDiscountTk, {grey(txtDiscountTk), [this, white] { txtDiscountTk_LostFocus(); white(txtDiscountTk); },
                       to(cboRefrenceBy)});
    // Left for another window: the room list waits for the clerk to come back.
    on(txtRoomNo, {[this, grey] { grey(txtRoomNo)(); txtRoomNo_GotFocus(); },
                   [this] { formkit::unlessLeftForAnotherWindow(txtRoomNo, [this] { txtRoomNo_LostFocus(); }); },
                   [this] { txtRoomNo_KeyPress(); }});
    // A null entry makes an empty function, which the event filter tests for before calling. These
    // two boxes therefore keep their colour and have no leave handler here; Enter moves them on.
    on(txtService, {nullptr, nullptr, next(txtService)});
    on(txtVAT, {nullptr, nullptr, next(txtVAT)});
    on(txtReservation, {nullptr, nullptr, [this] { txtReservation_KeyPress(); }});
    // The time boxes are missing from m_tabOrder, so fixed jumps thread them in: departure date,
    // departure time, drop; and below, arrival date, arrival time, nights.
    on(txtDep_date, {nullptr, [this] { txtDep_date_LostFocus(); }, to(dtpDepartureTime)});
    on(DTPicker1, {nullptr, [this] { DTPicker1_LostFocus(); }, to(dtpArrivalTime)});
    on(dtpArrivalTime, {nullptr, nullptr, to(txtNo_Night)});
    on(dtpDepartureTime, {nullptr, nullptr, to(cboDrop)});

    // Combo boxes.
    on(txtCaller, {grey(txtCaller), [this, white] { txtCaller_LostFocus(); white(txtCaller); }, next(txtCaller)});
    on(txtCompany, {grey(txtCompany), [this, white] { txtCompany_LostFocus(); white(txtCompany); }, next(txtCompany)});
    // Enter goes straight to the last name, passing over cmdNew, which follows the title in the
    // stored order.
    on(cboTitle, {grey(cboTitle), [this] { combo_LostFocus(cboTitle); }, to(txtLName)});
    on(cboGrade, {grey(cboGrade), [this] { combo_LostFocus(cboGrade); }, to(txtLName)});
    on(cboNational, {grey(cboNational), [this] { combo_LostFocus(cboNational); }, [this] { cboNational_KeyPress(); }});
    // Billing leads to the payment method and from there to the passport box; the payment method
    // is not in the stored order and would be missed by next.
    on(cboBilling, {grey(cboBilling), [this] { combo_LostFocus(cboBilling); }, to(cboPayMethod)});
    on(cboPayMethod, {grey(cboPayMethod), [this] { combo_LostFocus(cboPayMethod); }, to(txtPassport)});
    on(cboRefrenceBy, {grey(cboRefrenceBy), [this] { combo_LostFocus(cboRefrenceBy); }, to(txtService)});
    on(cboSmoking, {grey(cboSmoking), [this] { combo_LostFocus(cboSmoking); }, to(txtInclusion)});
    on(cboPickup, {grey(cboPickup), [this] { combo_LostFocus(cboPickup); }, next(cboPickup)});
    on(cboDrop, {grey(cboDrop), [this] { combo_LostFocus(cboDrop); }, next(cboDrop)});
    // The room type has its own handler for both leaving and Enter, in place of the shared combo
    // box handler and a plain jump.
    on(cboRType, {grey(cboRType), [this] { cboRType_LostFocus(); }, [this] { cboRType_KeyPress(); }});

    // A selection made in code runs the click handler, as the clerk's does.
    auto guardedSlot = [](std::function<void()> f) { return [f] { ui::guarded(f); }; };
    // Fires for a cleared selection as well, with index -1, so txtCompany_Click has to cope with
    // no company chosen. The contact's connection below tests for that case and skips it.
    onSignal(txtCompany, &QComboBox::currentIndexChanged, this, guardedSlot([this] { txtCompany_Click(); }));
    onSignal(txtCaller, &QComboBox::currentIndexChanged, this, guardedSlot([this] {
                if (txtCaller->currentIndex() >= 0)
                    txtCaller_Click();
            }));
    // The clerk choosing the entry already shown picks it as well (a choice
    // that changed the entry is picked once more: the same row, the same boxes).
    formkit::onPick(txtCaller, guardedSlot([this] { txtCaller_Click(); }));
    formkit::onPick(cboCompanyNew, guardedSlot([this] { cboCompanyNew_Click(); }));
    // The activated signal comes from the clerk's choice, so filling this list in code does not
    // load a guest.
    onSignal(cboGuest, &QComboBox::activated, this, guardedSlot([this] { cboGuest_Click(); }));
    // Picking a room type looks up its rate at once, without waiting for the field to be left.
    formkit::onPick(cboRType, guardedSlot([this] { prcRoomTypeRate(); }));
    formkit::onPick(ListRese, guardedSlot([this] {
        // A list that is being emptied or has lost its selection reports row -1, and no room is to
        // be shown then.
        if (ListRese->currentRow() >= 0)
            ListRese_Click();
    }));
    formkit::onPick(lstAdvance, guardedSlot([this] { lstAdvance_Click(); }));

    // The handlers given a sentence pass it along as the text for a failure, so the clerk learns
    // which action did not go through. A new action that writes to the booking should bring its
    // own.
    onClick(cmdNew, this, &frmhotel1::cmdNew_Click);
    onClick(cmdSave, this, &frmhotel1::cmdSave_Click, QStringLiteral("The booking could not be saved"));
    onClick(cmdMore, this, &frmhotel1::cmdMore_Click);
    onClick(cmdSave2, this, &frmhotel1::cmdSave2_Click, QStringLiteral("The room could not be added"));
    onClick(cmdEdit, this, &frmhotel1::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmhotel1::cmdUpdate_Click, QStringLiteral("The booking could not be updated"));
    onClick(cmdUpgrade, this, &frmhotel1::cmdUpgrade_Click, QStringLiteral("The room could not be upgraded"));
    onClick(cmdSegregation, this, &frmhotel1::cmdSegregation_Click);
    onClick(cmdSearch, this, &frmhotel1::cmdSearch_Click);
    onClick(cmdSearchRegistration, this, &frmhotel1::cmdSearchRegistration_Click);
    onClick(CmdAdvPayment, this, &frmhotel1::CmdAdvPayment_Click);
    onClick(cmdcancle, this, &frmhotel1::cmdcancle_Click);
    onClick(Cmddelete, this, &frmhotel1::Cmddelete_Click);
    onClick(cmdRefund, this, &frmhotel1::cmdRefund_Click);
    // The failure text for a cancellation sits on the Ok button of the reason frame and not on
    // "Booking Cancel"; the refund is arranged the same way, with its text on cmdOK2.
    onClick(cmdOK, this, &frmhotel1::cmdOK_Click, QStringLiteral("The booking could not be cancelled"));
    onClick(cmdCancel, this, &frmhotel1::cmdCancel_Click);
    onClick(cmdOK2, this, &frmhotel1::cmdOK2_Click, QStringLiteral("The advance could not be refunded"));
    onClick(cmdCancel2, this, &frmhotel1::cmdCancel2_Click);
    onClick(cmdConfirmation, this, &frmhotel1::cmdConfirmation_Click);
    onClick(cmdConfirmation2, this, &frmhotel1::cmdConfirmation2_Click);
    onClick(cmdMultiConf, this, &frmhotel1::cmdMultiConf_Click);
    onClick(cmdRegistrationBlank, this, &frmhotel1::cmdRegistrationBlank_Click);
    onClick(cmdGroupFolio, this, &frmhotel1::cmdGroupFolio_Click);
    onClick(cmdPaymentReport, this, &frmhotel1::cmdPaymentReport_Click);
    onClick(cmdExit, this, &frmhotel1::cmdExit_Click);
}

}  // namespace hotel
