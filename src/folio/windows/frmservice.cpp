#include "frmservice.h"
#include "core/companylist.h"

#include "core/businessdate.h"

#include "folio/handover.h"
#include "folio/servicecharge.h"
#include "core/rows.h"
#include "core/sitesettings.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "desktop/statusnote.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "desktop/options.h"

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
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace hotel {

using namespace folio;

namespace {

QLineEdit* box(QWidget* parent, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(readOnly);
    return e;
}

void paint(QWidget* w, const QColor& c) { entry::paintGround(w, c, false); }


// VB's IsNumeric for a room box: a number, blanks around it allowed, read by
// the program's one number reader.
bool isNumeric(const QString& s) { return Money::parse(s).has_value(); }

}  // namespace

frmservice::frmservice()
{
    setWindowTitle(QStringLiteral("Service Information"));
    setObjectName(QStringLiteral("frmservice"));
    buildUi();
    wire();
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{SSTab1, "SSTab1"}, {Text2, "Text2"}, {Text3, "Text3"}, {Text4, "Text4"}, {Text5, "Text5"},
                           {txtSubRM, "txtSubRM"}, {Text10, "Text10"}, {Text9, "Text9"}, {txtbill, "txtbill"},
                           {Text11, "Text11"}, {Text16, "Text16"}, {Text15, "Text15"},
                           {lblMasterRoom2, "lblMasterRoom2"}, {lblTotalAmount, "lblTotalAmount"},
                           {lblAdvanceRM, "lblAdvanceRM"}, {lblMoneyReceipt, "lblMoneyReceipt"}, {Frame4, "Frame4"},
                           {Frame6, "Frame6"}, {txtSer, "txtSer"}, {txtTax, "txtTax"}, {Option21, "Option21"},
                           {Option22, "Option22"}, {Option23, "Option23"}, {cmdSegregation, "cmdSegregation"},
                           {cmdSave, "cmdSave"}, {Command6, "Command6"}, {cmdMore, "cmdMore"}, {cmdEdit, "cmdEdit"},
                           {cmdClose, "cmdClose"}, {Text17, "Text17"}, {txtMasterRoom, "txtMasterRoom"},
                           {Command2, "Command2"}, {Command1, "Command1"}, {cmdGroupBill, "cmdGroupBill"},
                           {cmdSplitBill, "cmdSplitBill"}, {close2, "close2"}, {OptionAllDate, "OptionAllDate"},
                           {OptionByDate, "OptionByDate"}, {FrameDate, "FrameDate"}, {Frame21, "Frame21"},
                           {dtpFirst, "dtpFirst"}, {dtpSecond, "dtpSecond"}, {ListRoom, "ListRoom"},
                           {ListService, "ListService"}, {txtrrr, "txtrrr"}, {Text33, "Text33"}, {Text36, "Text36"},
                           {Text1, "Text1"}, {Label14, "Label14"}, {cmdDiscount, "cmdDiscount"},
                           {Command15, "Command15"}, {cmdadjust, "cmdadjust"}, {cmdCheckOut, "cmdCheckOut"},
                           {cmdHold, "cmdHold"}, {cmdCheckoutMaster, "cmdCheckoutMaster"}, {Command14, "Command14"},
                           {Command13, "Command13"}, {optCounterMaster, "optCounterMaster"},
                           {lstSubroom, "lstSubroom"}, {cmdHoldRePre, "cmdHoldRePre"},
                           {cmdGroupFunction, "cmdGroupFunction"}});
}

QRadioButton* frmservice::option(const QString& control) const { return m_options.value(control); }

void frmservice::buildUi()
{
    auto* top = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    top->addWidget(SSTab1);

    // ---- tab 0
    auto* posting = new QWidget(SSTab1);
    auto* g = new QGridLayout(posting);
    int r = 0;
    auto label = [posting](const char* t) { return new QLabel(QString::fromLatin1(t), posting); };
    Text2 = box(posting);
    entry::rowBox(Text2, QStringLiteral("Room No."), entry::kLargestRoomNo);
    Text2->setAlignment(Qt::AlignCenter);
    g->addWidget(label("Room No."), r, 0);
    g->addWidget(Text2, r, 1);
    txtSubRM = box(posting);
    txtSubRM->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(txtSubRM, r, 2);
    lblMasterRoom2 = new QLabel(posting);
    g->addWidget(lblMasterRoom2, r++, 3);
    Text3 = new QPlainTextEdit(posting);
    Text3->setReadOnly(true);
    Text3->setMaximumHeight(60);
    g->addWidget(label("Guest Name"), r, 0);
    g->addWidget(Text3, r, 1, 1, 2);
    Text4 = new QPlainTextEdit(posting);
    Text4->setReadOnly(true);
    Text4->setMaximumHeight(60);
    g->addWidget(label("Passport No."), r, 3);
    g->addWidget(Text4, r++, 4);
    Text5 = box(posting, true);
    g->addWidget(label("Company Name"), r, 0);
    g->addWidget(Text5, r, 1, 1, 2);
    Text10 = box(posting, true);
    Text10->setAlignment(Qt::AlignCenter);
    g->addWidget(label("Date"), r, 3);
    g->addWidget(Text10, r++, 4);
    lblDateMoved = new QLabel(posting);
    lblDateMoved->setObjectName(QStringLiteral("lblDateMoved"));
    lblDateMoved->setWordWrap(true);
    lblDateMoved->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    lblDateMoved->setVisible(false);
    g->addWidget(lblDateMoved, r++, 0, 1, 6);
    Text9 = box(posting);
    g->addWidget(label("S.Name"), r, 0);
    g->addWidget(Text9, r, 1, 1, 2);
    txtbill = box(posting);
    g->addWidget(label("Bill No"), r, 3);
    g->addWidget(txtbill, r++, 4);
    Text11 = box(posting);
    entry::moneyBox(Text11, QStringLiteral("Amount"), AmountFloor::Any, entry::WhenEmpty::Refused);
    g->addWidget(label("Amount"), r, 0);
    g->addWidget(Text11, r, 1);
    Text16 = box(posting, true);
    g->addWidget(label("Service"), r, 2);
    g->addWidget(Text16, r, 3);
    Text15 = box(posting, true);
    g->addWidget(label("VAT"), r, 4);
    g->addWidget(Text15, r++, 5);
    lblTotalAmount = new QLabel(posting);
    g->addWidget(label("Total Amount"), r, 0);
    g->addWidget(lblTotalAmount, r++, 1);

    Frame6 = new QGroupBox(posting);
    auto* f6 = new QHBoxLayout(Frame6);
    txtSer = box(Frame6);
    txtTax = box(Frame6);
    // A rate is read with the sign a clerk may type after it: "10%" is 10.
    entry::percentBoxWithSign(txtSer, QStringLiteral("Service %"));
    entry::percentBoxWithSign(txtTax, QStringLiteral("VAT %"));
    Option21 = new QRadioButton(QStringLiteral("Service"), Frame6);
    Option22 = new QRadioButton(QStringLiteral("VAT"), Frame6);
    Option23 = new QRadioButton(QStringLiteral("Don't Add"), Frame6);
    for (QWidget* w : std::initializer_list<QWidget*>{txtSer, txtTax, Option21, Option22, Option23})
        f6->addWidget(w);
    g->addWidget(Frame6, r++, 0, 1, 6);

    Frame4 = new QGroupBox(posting);
    auto* f4 = new QGridLayout(Frame4);
    int n = 0;
    for (const ChargeOption& o : chargeCatalogue()) {
        auto* b = new QRadioButton(QString::fromLatin1(o.caption), Frame4);
        b->setObjectName(QString::fromLatin1(o.control));
        b->setEnabled(o.enabledAtDesign);
        m_options.insert(b->objectName(), b);
        f4->addWidget(b, n / 4, n % 4);
        ++n;
    }
    // The "none" choice: checked, it takes the choice away from the charges.
    // It has no caption: a small button of the group, 255 twips square.
    Option25 = new QRadioButton(Frame4);
    Option25->setObjectName(QStringLiteral("Option25"));
    Option25->setFixedSize(17, 17);
    f4->addWidget(Option25, n / 4, n % 4);
    ++n;
    cmdSegregation = new QPushButton(QStringLiteral("Amount Segregation"), Frame4);
    f4->addWidget(cmdSegregation, n / 4 + 1, 0, 1, 2);
    lblMoneyReceipt = new QLabel(QStringLiteral("<a href=\"#\">Money Receipt</a>"), Frame4);
    f4->addWidget(lblMoneyReceipt, n / 4 + 1, 2, 1, 2);
    g->addWidget(Frame4, r++, 0, 1, 6);
    auto opt = [this](const char* name) { return m_options.value(QString::fromLatin1(name)); };
    Option9 = opt("Option9"), Option42 = opt("Option42"), Option5 = opt("Option5"), Option1 = opt("Option1");
    Option2 = opt("Option2"), Option11 = opt("Option11"), Option4 = opt("Option4"), Option10 = opt("Option10");
    OptionRes = opt("OptionRes"), Option19 = opt("Option19"), OptionRoom = opt("OptionRoom"), Option7 = opt("Option7");
    OptionBar = opt("OptionBar"), Option13 = opt("Option13"), Option27 = opt("Option27"), Option6 = opt("Option6");
    Option37 = opt("Option37"), Option29 = opt("Option29"), Option18 = opt("Option18"), Option32 = opt("Option32");
    Option34 = opt("Option34"), Option33 = opt("Option33"), Option36 = opt("Option36"), Option31 = opt("Option31");
    Option16 = opt("Option16"), Option17 = opt("Option17"), Option14 = opt("Option14"), Option15 = opt("Option15");
    Option38 = opt("Option38"), Option12 = opt("Option12"), Option3 = opt("Option3"), Option8 = opt("Option8");

    lblAdvanceRM = new QLabel(QStringLiteral("0"), posting);
    lblAdvanceRM->setVisible(false);
    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&Save"), posting);
    Command6 = new QPushButton(QStringLiteral("&New"), posting);
    cmdMore = new QPushButton(QStringLiteral("&More"), posting);
    cmdEdit = new QPushButton(QStringLiteral("&Refresh"), posting);
    cmdClose = new QPushButton(QStringLiteral("&Close"), posting);
    for (QPushButton* b : {cmdSave, Command6, cmdMore, cmdEdit, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, r++, 0, 1, 6);
    SSTab1->addTab(posting, QStringLiteral("Posting"));

    // ---- tab 1
    auto* bills = new QWidget(SSTab1);
    auto* b1 = new QGridLayout(bills);
    Text17 = box(bills);
    entry::rowBox(Text17, QStringLiteral("Room No."), entry::kLargestRoomNo);
    b1->addWidget(new QLabel(QStringLiteral("Room No."), bills), 0, 0);
    b1->addWidget(Text17, 0, 1);
    Command2 = new QPushButton(QStringLiteral("Guest Bill"), bills);
    Command1 = new QPushButton(QStringLiteral("Company Bill"), bills);
    b1->addWidget(Command2, 0, 2);
    b1->addWidget(Command1, 0, 3);
    cboCompany = new QComboBox(bills);
    cboCompany->setObjectName(QStringLiteral("cboCompany"));
    b1->addWidget(cboCompany, 1, 0, 1, 4);
    auto* special = new QGroupBox(QStringLiteral("Group Bill / Special Bill"), bills);
    auto* sp = new QGridLayout(special);
    OptionAllDate = new QRadioButton(QStringLiteral("All Date"), special);
    OptionAllDate->setChecked(true);
    OptionByDate = new QRadioButton(QStringLiteral("By Date"), special);
    sp->addWidget(OptionAllDate, 0, 0);
    sp->addWidget(OptionByDate, 0, 1);
    FrameDate = new QGroupBox(special);
    auto* fd = new QGridLayout(FrameDate);
    dtpFirst = new QDateEdit(FrameDate);
    dtpSecond = new QDateEdit(FrameDate);
    for (QDateEdit* d : {dtpFirst, dtpSecond})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    fd->addWidget(new QLabel(QStringLiteral("From Date :"), FrameDate), 0, 0);
    fd->addWidget(dtpFirst, 0, 1);
    fd->addWidget(new QLabel(QStringLiteral("To Date :"), FrameDate), 1, 0);
    fd->addWidget(dtpSecond, 1, 1);
    FrameDate->setVisible(false);
    sp->addWidget(FrameDate, 1, 0, 1, 2);
    Frame21 = new QGroupBox(special);
    auto* f21 = new QGridLayout(Frame21);
    txtMasterRoom = box(Frame21);
    ListRoom = new QListWidget(Frame21);
    ListService = new QListWidget(Frame21);
    ListService->setEnabled(false);
    ListService->setVisible(false);
    f21->addWidget(txtMasterRoom, 0, 0);
    f21->addWidget(ListRoom, 1, 0);
    f21->addWidget(ListService, 1, 1);
    Frame21->setVisible(false);
    sp->addWidget(Frame21, 2, 0, 1, 2);
    cmdGroupBill = new QPushButton(QStringLiteral("Group Bill"), special);
    cmdSplitBill = new QPushButton(QStringLiteral("Split Bill"), special);
    sp->addWidget(cmdGroupBill, 3, 0);
    sp->addWidget(cmdSplitBill, 3, 1);
    // The group bill is not installed yet.
    cmdGroupBill->setEnabled(false);
    b1->addWidget(special, 2, 0, 1, 4);
    // The tab's own close, captioned as the posting tab's is.
    close2 = new QPushButton(QStringLiteral("&Close"), bills);
    b1->addWidget(close2, 3, 3);
    SSTab1->addTab(bills, QStringLiteral("Bill Preview / Print"));

    // ---- tab 2
    auto* out = new QWidget(SSTab1);
    auto* c2 = new QGridLayout(out);
    Text29 = box(out);
    Text29->setObjectName(QStringLiteral("Text29"));
    Text29->setEchoMode(QLineEdit::Password);
    Text29->setToolTip(whereSiteSettingsAreSet());
    c2->addWidget(new QLabel(QStringLiteral("Enter Password"), out), 0, 0);
    c2->addWidget(Text29, 0, 1);
    txtrrr = box(out);
    entry::rowBox(txtrrr, QStringLiteral("Room No"), entry::kLargestRoomNo);
    txtrrr->setEnabled(false);
    c2->addWidget(new QLabel(QStringLiteral("Room No"), out), 1, 0);
    c2->addWidget(txtrrr, 1, 1);
    Text33 = box(out, true);
    Text36 = box(out, true);
    Text33->setEnabled(false);
    Text36->setEnabled(false);
    c2->addWidget(new QLabel(QStringLiteral("Service Charge"), out), 2, 0);
    c2->addWidget(Text33, 2, 1);
    c2->addWidget(new QLabel(QStringLiteral("%"), out), 2, 2);
    c2->addWidget(new QLabel(QStringLiteral("VAT"), out), 3, 0);
    c2->addWidget(Text36, 3, 1);
    c2->addWidget(new QLabel(QStringLiteral("%"), out), 3, 2);
    Label14 = new QLabel(out);
    c2->addWidget(Label14, 4, 0, 1, 3);
    Text1 = box(out);
    c2->addWidget(new QLabel(QStringLiteral("Reg No."), out), 5, 0);
    c2->addWidget(Text1, 5, 1);
    auto* frame = new QGroupBox(out);
    auto* bf = new QGridLayout(frame);
    cmdDiscount = new QPushButton(QStringLiteral("&Adjust / Discount"), frame);
    Command15 = new QPushButton(QStringLiteral("Service Modify"), frame);
    Command15->setVisible(false);
    cmdadjust = new QPushButton(QStringLiteral("Setup"), frame);
    cmdadjust->setVisible(false);
    cmdadjust->setEnabled(false);
    cmdCheckOut = new QPushButton(QStringLiteral("Check Out"), frame);
    cmdHold = new QPushButton(QStringLiteral("&Hold"), frame);
    cmdCheckoutMaster = new QPushButton(QStringLiteral("Check Out"), frame);
    cmdCheckoutMaster->setVisible(false);
    optCounterMaster = new QRadioButton(frame);
    optCounterMaster->setVisible(false);
    cmdRoomCharge = new QPushButton(QStringLiteral("Add Room Rent"), frame);
    cmdclose1 = new QPushButton(QStringLiteral("Day Closing"), frame);
    Command14 = new QPushButton(QStringLiteral("Reverse Check Out"), frame);
    cmdHoldRePre = new QPushButton(QStringLiteral("Hold Bill Receive"), frame);
    cmdGroupFunction = new QPushButton(QStringLiteral("Group Function"), frame);
    // The check-out, day-close and room-rent buttons wait for an access word.
    for (QPushButton* b : {cmdCheckOut, cmdHold, cmdCheckoutMaster, cmdRoomCharge, cmdclose1, Command14})
        b->setEnabled(false);
    int k = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdDiscount, Command15, cmdadjust, cmdCheckOut, cmdHold,
                                                      cmdCheckoutMaster, optCounterMaster, cmdRoomCharge, cmdclose1,
                                                      Command14, cmdHoldRePre, cmdGroupFunction}) {
        bf->addWidget(w, k / 3, k % 3);
        ++k;
    }
    c2->addWidget(frame, 6, 0, 1, 3);
    lstSubroom = new QListWidget(out);
    lstSubroom->setVisible(false);
    c2->addWidget(lstSubroom, 7, 0, 1, 3);
    Command13 = new QPushButton(out);
    c2->addWidget(Command13, 8, 2);
    buildDayClose(out);
    SSTab1->addTab(out, QStringLiteral("Check Out / Day Close"));

    TimerDate = new QTimer(this);
    TimerDate->setInterval(500);
}

void frmservice::wire()
{
    onClick(cmdSave, this, &frmservice::cmdSave_Click);
    onClick(Command6, this, &frmservice::Command6_Click);
    onClick(cmdMore, this, &frmservice::cmdMore_Click);
    onClick(cmdEdit, this, &frmservice::cmdEdit_Click);
    onClick(cmdClose, this, &frmservice::cmdClose_Click);
    onClick(close2, this, &frmservice::cmdClose_Click);
    onClick(Command13, this, &frmservice::cmdClose_Click);
    onClick(cmdSegregation, this, &frmservice::cmdSegregation_Click);
    onClick(cmdDiscount, this, &frmservice::cmdDiscount_Click);
    onClick(Command15, this, &frmservice::Command15_Click);
    onClick(cmdadjust, this, &frmservice::cmdadjust_Click);
    onClick(Command2, this, &frmservice::Command2_Click);
    onClick(Command1, this, &frmservice::Command1_Click);
    onClick(cmdSplitBill, this, &frmservice::cmdSplitBill_Click);
    onClick(cmdCheckOut, this, &frmservice::cmdCheckOut_Click);
    onClick(cmdHold, this, &frmservice::cmdHold_Click);
    onClick(cmdCheckoutMaster, this, &frmservice::cmdCheckoutMaster_Click);
    onClick(cmdHoldRePre, this, &frmservice::cmdHoldRePre_Click);
    onClick(cmdGroupFunction, this, &frmservice::cmdGroupFunction_Click);
    onSignal(lblMoneyReceipt, &QLabel::linkActivated, this, guardedCall(this, &frmservice::lblMoneyReceipt_Click));
    for (auto it = m_options.begin(); it != m_options.end(); ++it) {
        const QString name = it.key();
        onSignal(it.value(), &QRadioButton::clicked, this, [this, name] { ui::guarded([&] { chargeOption_Click(name); }); });
    }
    onSignal(Option25, &QRadioButton::clicked, this, guardedCall(this, &frmservice::Option25_Click));
    onSignal(Option21, &QRadioButton::clicked, this, guardedCall(this, &frmservice::Option21_Click));
    onSignal(Option22, &QRadioButton::clicked, this, guardedCall(this, &frmservice::Option22_Click));
    onSignal(Option23, &QRadioButton::clicked, this, guardedCall(this, &frmservice::Option23_Click));
    onSignal(OptionAllDate, &QRadioButton::clicked, this, guardedCall(this, &frmservice::OptionAllDate_Click));
    onSignal(OptionByDate, &QRadioButton::clicked, this, guardedCall(this, &frmservice::OptionByDate_Click));
    formkit::onPick(ListRoom, guardedCall(this, &frmservice::ListRoom_Click));
    onSignal(SSTab1, &QTabWidget::currentChanged, this, guardedCall(this, &frmservice::SSTab1_Click));
    for (QLineEdit* e : {Text11, Text15, Text16})
        onSignal(e, &QLineEdit::textChanged, this, [this] { showTotal(); });
    onSignal(TimerDate, &QTimer::timeout, this, &frmservice::TimerDate_Timer);
    for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text9, txtbill, Text11, Text10, Text17, txtSer, txtTax,
                                                      Option21, Option22, Option23, Text29, txtrrr})
        w->installEventFilter(this);
}

bool frmservice::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::MouseButtonPress)
        return Form::eventFilter(o, e);
    bool handled = false;
    ui::guarded([&] {
        if (t == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int key = k->key();
            if (o == Text2 && entry::isEnterKey(key)) {
                Text2_KeyPress(key);
                handled = true;
            } else if (o == Text9 && entry::isEnterKey(key)) {
                Text9_KeyPress(key);
                handled = true;
            } else if (o == txtbill && entry::isEnterKey(key)) {
                txtbill_KeyPress(key);
                handled = true;
            } else if (o == Text11) {
                handled = !Text11_KeyPress(key, k->text()) || entry::isEnterKey(key);
            } else if (o == Text17 && entry::isEnterKey(key)) {
                Text17_KeyPress(key);
                handled = true;
            } else if (o == Text29 && entry::isEnterKey(key)) {
                Text29_KeyPress(key);
                handled = true;
            } else if (o == txtrrr && entry::isEnterKey(key)) {
                txtrrr_KeyPress(key);
                handled = true;
            } else if (o == Option21 && entry::isEnterKey(key)) {
                Option21_KeyDown(key);
                handled = true;
            } else if (o == Option22 && entry::isEnterKey(key)) {
                Option22_KeyDown(key);
                handled = true;
            } else if (o == Option23 && entry::isEnterKey(key)) {
                Option23_KeyDown(key);
                handled = true;
            } else if (o == txtSer && entry::isEnterKey(key)) {
                txtSer_KeyDown(key);
                handled = true;
            } else if (o == txtTax && entry::isEnterKey(key)) {
                txtTax_KeyDown(key);
                handled = true;
            } else if (o == Text10 && key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right) {
                Text10->setSelection(Text10->cursorPosition(), 1);
            }
        } else if (t == QEvent::FocusIn) {
            if (o == Text9)
                Text9_GotFocus();
            else if (o == Text10)
                formkit::runEntry(Text10, e, [this] { Text10->setCursorPosition(3); });
            // Moving onto an option does what clicking it does.
            else if (o == Option21 && Option21->isEnabled())
                Option21_Click();
            else if (o == Option22 && Option22->isEnabled())
                Option22_Click();
            else if (o == Option23 && Option23->isEnabled())
                Option23_Click();
        } else if (t == QEvent::FocusOut && (o == Text2 || o == Text9 || o == Text11)) {
            // Through the kit's leave: a pop-up is no leaving, a click keeps the focus.
            formkit::runLeave(static_cast<QWidget*>(o), e, [&] {
                if (o == Text2) {
                    if (Text2_Validate())
                        Text2_LostFocus();
                } else if (o == Text9) {
                    Text9_LostFocus();
                } else {
                    Text11_LostFocus();
                }
            });
        } else if (t == QEvent::MouseButtonPress && o == Text2) {
            Text2_Click();
        }
    });
    return handled || Form::eventFilter(o, e);
}

void frmservice::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus(Qt::OtherFocusReason);
    // The bill box keeps the last line's number (the reset leaves it, and the
    // cash-entry receipt takes its charge's): where the form moves the focus
    // into it, the number is selected, so that the next one typed replaces it
    // and Enter keeps it.
    if (w == txtbill)
        txtbill->selectAll();
}

void frmservice::selectOption(QRadioButton* r)
{
    r->setChecked(true);
    if (r == Option25)
        Option25_Click();
    else if (r == Option21)
        Option21_Click();
}

// ------------------------------------------------------------------ load

void frmservice::readBusinessDate()
{
    const QDate d = storedBusinessDate(db());
    if (!d.isValid())
        return;  // keep the date last read
    // A day closed at another desk while an entry is typed here moves the
    // entry to the new day: the save is right to take it, and the clerk is
    // told so while the entry stays open.
    const QDate shown = QDate::fromString(Text10->text().trimmed(), shortDateFormat());
    if (shown.isValid() && shown != d && entryStarted()) {
        const QString note = QStringLiteral("The day %1 was closed at another desk: this entry now counts on %2.")
                                 .arg(LongDate(shown), LongDate(d));
        lblDateMoved->setText(note);
        lblDateMoved->setVisible(true);
        ui::statusNote(note);
    } else if (lblDateMoved->isVisible() && !entryStarted()) {
        lblDateMoved->setVisible(false);
    }
    Text10->setText(ShortDate(d));
    G().BusinessDate = d;
    Label14->setText(QStringLiteral("Current Date : ") + LongDate(d));
    // The business date on the main window's toolbar (its button 40).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(w);
        if (!main)
            continue;
        if (auto* bar = main->findChild<QToolBar*>(QStringLiteral("Toolbar1")); bar && bar->actions().size() >= 40)
            bar->actions().at(39)->setText(LongDate(d));
    }
}

// An entry is being typed: a room or an amount in the posting boxes.
bool frmservice::entryStarted() const
{
    return !Text2->text().trimmed().isEmpty() || !Text11->text().trimmed().isEmpty();
}

void frmservice::readRates(bool intoEntry)
{
    const RecordSet rs = db().query(QStringLiteral("SELECT service, tax, rate FROM srt2"));
    if (rs.isEmpty())
        return;
    Text33->setText(plainAmount(Money::fromSql(rs.value("service"))));
    Text36->setText(plainAmount(Money::fromSql(rs.value("tax"))));
    DollarRate = Money::fromSql(rs.value("rate"));
    if (intoEntry) {
        txtSer->setText(Text33->text());
        txtTax->setText(Text36->text());
    }
}

void frmservice::Form_Load()
{
    move(0, 0);
    SSTab1->setCurrentIndex(0);
    PaymentEntry = false;
    postingValues().AdjustMode = false;
    postingValues().TransferRoomNo = 0;
    readBusinessDate();
    dtpFirst->setDate(G().BusinessDate);
    dtpSecond->setDate(G().BusinessDate);
    cmdEdit->setEnabled(true);
    cmdSave->setEnabled(false);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    readRates(true);
    postingValues().StayRoomRent = Money();
    RoomRentPostedToday = 0;
    G().SettleSide = QStringLiteral("Debit");
    G().SettleDirection = QStringLiteral("PeskDebit");
    cboCompany->clear();
    const RecordSet companies = db().query(companyNamesSql());
    // A master with no row leaves the list empty.
    QStringList names;
    for (const RecordRow& row : companies.each())
        names << row.text("FullName");
    if (!names.isEmpty()) {
        cboCompany->addItem(QStringLiteral("N/A"));
        cboCompany->addItems(names);
        cboCompany->setCurrentIndex(0);
    }
    showTotal();
    TimerDate->start();
}

// The half-second refresh: a day close elsewhere reaches the posting date
// within that time. Only the two one-row tables are read.
void frmservice::TimerDate_Timer()
{
    try {
        readBusinessDate();
        readRates(false);
    } catch (const DbError&) {
        // Keep the last values; the next tick tries again.
    }
}

// ------------------------------------------------------------------ hand-over

void frmservice::handOver(int tab, const QString& room, const QString& amount)
{
    if (tab == 0)
        Command6_Click();
    SSTab1->setCurrentIndex(tab);
    if (tab == 0) {
        Text2->setText(room);
        focusTo(Text2);
        if (!amount.isEmpty()) {
            // A balance handed over to be paid (Group Payment) comes with its
            // room looked up, as Enter in the room box would: an option
            // clicked straight away finds the guest and keeps the room and
            // the amount, where it would reset an entry of no guest.
            if (!room.trimmed().isEmpty())
                LoadRoomForPosting();
            Text11->setText(amount);
            // A new posting of its own: not under the last posting's bill.
            txtbill->clear();
            // On to the pay kind: the room and its due are in place.
            if (Option8->isEnabled() && !Text3->toPlainText().isEmpty())
                focusTo(Option8);
        }
    } else if (tab == 1) {
        Text17->setText(room);
        focusTo(Text17);
    } else {
        txtrrr->setText(room);
        focusTo(Text29);
    }
}

// ------------------------------------------------------------------ the room lookup

// The posting tab's room, read whole; 0 when the box holds no room number
// (the save refuses it naming the box).
int frmservice::postingRoom() const
{
    return int(entry::wholeIn(Text2->text(), 1, entry::kLargestRoomNo).value_or(0));
}

// The box left while its lookup runs (the lookup itself moves the focus on,
// to "&More" or "&Close") is looked up again once the lookup is done, as any
// leaving of the box is: the clerk is told again what the stay holds.
void frmservice::LoadRoomForPosting()
{
    if (m_lookingUp) {
        m_leftWhileLookingUp = true;
        return;
    }
    struct Guard {
        bool& b;
        ~Guard() { b = false; }
    } guard{m_lookingUp = true};
    m_leftWhileLookingUp = false;
    lookUpPostingRoom();
    if (std::exchange(m_leftWhileLookingUp, false))
        lookUpPostingRoom();
}

void frmservice::lookUpPostingRoom()
{
    Database& d = db();
    if (Text2->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please Enter The Room No"), ui::Icon::Information, QStringLiteral("Information"),
                   ui::Buttons::OkCancel, ui::Answer::Ok);
        return;
    }
    const std::optional<qint64> typed = entry::typedWhole(Text2);
    if (!typed)
        return;
    const int room = int(*typed);
    if (room == 2000) {
        Text2->clear();
        focusTo(Text2);
        return;
    }
    if (!postingValues().AdjustMode)
        Option8->setEnabled(true);
    const RecordSet stay = d.query(QStringLiteral("SELECT fname, lname, passport_no, nameco, taka, Rcard, gname2, "
                                                  "service, tax, NoPost, DD FROM Master WHERE Gust = 1 AND Roomno = ?"),
                                   {room});
    if (stay.isEmpty()) {
        if (ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Critical, QStringLiteral("Message"),
                       ui::Buttons::OkCancel, ui::Answer::Ok)
            == ui::Answer::Ok) {
            Text2->clear();
            focusTo(Text2);
        } else {
            focusTo(cmdClose);
        }
        return;
    }
    static const Columns kGuest(QStringLiteral("MasterSub"), {"gname2", "fname", "lname", "Passport_No"});
    const RecordSet guests = d.query(kGuest.select("FROM MasterSub WHERE gust = 1 AND roomno = ? ORDER BY NewRegNo"), {room});
    QString names, passports;
    for (int i = 0; i < guests.rowCount(); ++i) {
        names += variantText(guests.at(i, "gname2")) + QStringLiteral("  ") + variantText(guests.at(i, "fname"))
            + QStringLiteral("  ") + variantText(guests.at(i, "lname")) + QLatin1Char('\n');
        passports += variantText(guests.at(i, "Passport_No")) + QLatin1Char('\n');
    }
    StayNoPost = stay.isNull(QStringLiteral("NoPost")) ? 0 : int(stay.integer(QStringLiteral("NoPost")));
    if (StayNoPost == 1)
        ui::msgBox(QStringLiteral("Room charge not allow ...!!!"), ui::Icon::Information, QStringLiteral("No Posting"));
    StayGroupNo = stay.integer(QStringLiteral("DD"));
    Text3->setPlainText(names);
    Text4->setPlainText(passports);
    Text5->setText(stay.text(QStringLiteral("nameco")));
    postingValues().StayRoomRent = Money::fromSql(stay.value(QStringLiteral("taka")));
    G().FolioRcard = stay.text(QStringLiteral("Rcard"));
    // The amount left from a save or a hand-over is the last stay's: another
    // stay's lookup would offer it for posting to this folio (a payment of
    // another room's due), so it goes with its service charge and VAT. The
    // same stay looked up again keeps it.
    if (!m_postingRcard.isEmpty() && m_postingRcard != G().FolioRcard) {
        Text11->clear();
        Text15->setText(QStringLiteral("0"));
        Text16->setText(QStringLiteral("0"));
    }
    m_postingRcard = G().FolioRcard;
    txtSer->setText(plainAmount(Money::fromSql(stay.value(QStringLiteral("service")))));
    txtTax->setText(plainAmount(Money::fromSql(stay.value(QStringLiteral("tax")))));
    G().MrGuestName = stay.text(QStringLiteral("gname2")) + QStringLiteral("  ") + stay.text(QStringLiteral("fname"))
        + QStringLiteral("  ") + stay.text(QStringLiteral("lname"));
    selectOption(Option25);
    cmdEdit->setEnabled(true);
    cmdSave->setEnabled(true);
    txtSubRM->clear();
    lblMasterRoom2->clear();
    if (StayGroupNo > 0) {
        const RecordSet others = d.query(QStringLiteral("SELECT Roomno FROM Master WHERE Gust = 1 AND DD = ? "
                                                        "AND Roomno <> ? ORDER BY Roomno DESC"),
                                         {StayGroupNo, room});
        QString list;
        for (const RecordRow& row : others.each())
            list.prepend(row.text("Roomno") + QLatin1Char(','));
        lblMasterRoom2->setText(QStringLiteral("Group #: ") + QString::number(StayGroupNo));
        if (!list.isEmpty())
            list.chop(1);
        txtSubRM->setText(list);
    }
}

// ------------------------------------------------------------------ the reset

void frmservice::Command6_Click()
{
    m_postingRcard.clear();
    focusTo(Text2);
    for (QLineEdit* e : {Text2, Text5, Text9, Text11})
        e->clear();
    Text3->clear();
    Text4->clear();
    Text15->setText(QStringLiteral("0"));
    Text16->setText(QStringLiteral("0"));
    G().CardAccountName.clear();
    for (QRadioButton* r : {Option3, Option8, Option21, Option22, Option23})
        r->setEnabled(true);
    formkit::clearOptions({Option21, Option22, Option23});
    cmdSave->setEnabled(true);
    cmdEdit->setEnabled(true);
    Command6->setEnabled(false);
    EnableOutletOptions(false);
    postingValues().AdjustMode = false;
    RoomRentPostedToday = 0;
    lblAdvanceRM->setText(QStringLiteral("0"));
}

// ------------------------------------------------------------------ entry boxes

void frmservice::Text2_Click()
{
    if (Text2->text().isEmpty()) {
        RoomRentPostedToday = 0;
        Command6_Click();
    }
}

void frmservice::Text2_KeyPress(int key)
{
    if (!entry::isEnterKey(key))
        return;
    if (isNumeric(Text2->text()))
        LoadRoomForPosting();
    else
        Text2->clear();
}

void frmservice::Text2_LostFocus() { LoadRoomForPosting(); }

// Text that is not a room number is emptied and never looked up. The focus
// is not held in the box, so that the buttons and options stay reachable
// while it is empty.
bool frmservice::Text2_Validate()
{
    if (isNumeric(Text2->text()))
        return true;
    Text2->clear();
    return false;
}

void frmservice::Text9_GotFocus()
{
    if (postingValues().AdjustMode) {
        paint(Text9, Qt::white);
        Text9->setReadOnly(false);
        return;
    }
    bool free = false;
    for (const ChargeOption& o : chargeCatalogue())
        if (o.freeNarration && m_options.value(QString::fromLatin1(o.control))->isChecked())
            free = true;
    Text9->setReadOnly(!free);
}

void frmservice::Text9_KeyPress(int key)
{
    if (entry::isEnterKey(key))
        focusTo(txtbill);
}

void frmservice::Text9_LostFocus()
{
    if (Text9->text().isEmpty())
        ui::msgBox(QStringLiteral("Please write here the Service Name...."), ui::Icon::Information,
                   QStringLiteral("Empty"));
    else
        paint(Text9, QColor(0xA2, 0xC0, 0xC1));
}

void frmservice::txtbill_KeyPress(int key)
{
    if (!entry::isEnterKey(key))
        return;
    if (txtbill->text().isEmpty())
        txtbill->setText(QStringLiteral("Nil"));
    focusTo(Text11);
}

bool frmservice::Text11_KeyPress(int key, const QString& text)
{
    if (entry::isEnterKey(key)) {
        if (PaymentEntry)
            ClearServiceAndVat();
        else
            ComputeServiceAndVat();
        return false;
    }
    // Every key is typed as it is: a letter, "%" or a comma dropped on the
    // way in would turn "1e3" into 13. A text that is no amount is refused
    // naming the box when it is left.
    (void)text;
    return true;
}

void frmservice::Text11_LostFocus()
{
    // A text that is no amount in whole poisa ("0.005", "1e3") is refused
    // naming the box and left as typed; an amount is only shown with its
    // two places ("5" as "05.00"), its value unchanged.
    if (!Text11->text().trimmed().isEmpty()) {
        if (!entry::typedValue(Text11))
            return;
        Text11->setText(amountBoxText(Text11->text()));
    }
    // The Enter that worked out the charge may have refused a rate and put the
    // focus on it: leaving the amount for that box does not refuse it again.
    if (QWidget* to = QApplication::focusWidget(); (to == txtSer || to == txtTax) && entry::isMarkedRefused(to))
        return;
    if (PaymentEntry)
        ClearServiceAndVat();
    else
        ComputeServiceAndVat();
}

void frmservice::showTotal()
{
    // A sum past what an amount is kept to shows nothing: the save refuses
    // the boxes that make it.
    const Money total =
        displayTotal(entry::typedPeek(Text11).value_or(Money()), boxMoney(Text16->text()), boxMoney(Text15->text()));
    lblTotalAmount->setText(total <= kMostEntered && total >= Money() - kMostEntered ? plainAmount(total) : QString());
}

void frmservice::SSTab1_Click()
{
    if (SSTab1->currentIndex() == 1)
        focusTo(Text17);
    // The check-out tab shows the group's rooms as they stand now: a room
    // checked out singly meanwhile (here or at another desk) has left.
    // The room typed in the tab's box is the clerk's, kept as typed.
    if (SSTab1->currentIndex() == 2)
        roomsLeft(false);
}

// Enter with a number loads the room for the bills; any other text is emptied.
void frmservice::Text17_KeyPress(int key)
{
    if (!entry::isEnterKey(key))
        return;
    if (!isNumeric(Text17->text())) {
        Text17->clear();
        return;
    }
    LoadBillRoom();
}

}  // namespace hotel
