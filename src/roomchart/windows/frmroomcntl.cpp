/*
 * Draws one label a room on a scrolling map, coloured by the room's class, with the details of the
 * picked room beside it. The constructor builds and connects the controls; Form_Load then reads
 * the database, fills the three guest grids and ends with the chart, and refresh() resets the
 * window and runs Form_Load again. A label's background is read back on a click to choose the
 * panel, the pop-up buttons and the room-ready link. Those buttons and the link act on the room in
 * the Label34 header, while m_selectedRoom drives the re-reading of the stay panel.
 */
#include "frmroomcntl.h"
#include "core/businessdate.h"

#include "roomchart/chartgrids.h"
#include "roomchart/chartrights.h"
#include "roomchart/handover.h"
#include "roomchart/messageboard.h"
#include "roomchart/roompanel.h"
#include "desktop/datetick.h"
#include "core/db.h"
#include "roomchart/roomstatus.h"
#include "frontoffice/windows/frmhotel2.h"
#include "rooms/roomrecords.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/widgethelpers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace hotel {

using namespace roomchart;

namespace {

// Map geometry of the design, in twips: ten columns, a row every 450.
constexpr int kLabelWidth = 960, kLabelHeight = 390, kRowStep = 450, kFirstTop = 120;
// Indexed by a label's position modulo ten. The smallest step between two columns is 1080, wider
// than kLabelWidth, so neighbouring labels never overlap.
constexpr int kColumnLefts[10] = {390, 1485, 2565, 3660, 4755, 5865, 6945, 8040, 9135, 10245};
// The viewport is the window onto the map, and the panel height is the least the map gets;
// placeLabels makes it taller when the rows need it. One step of the scroll bar moves the map by
// kScrollStep.
constexpr int kViewportHeight = 5475, kPanelHeight = 8955, kScrollStep = 750;

// The literals hold blue in the high byte and red in the low one, so 0xFFFFC0 is red C0, green FF,
// blue FF. The departure grid uses the same pair for guests still in house and guests who have
// left.
const QColor kNotArrived = vbColour(0xFFFFC0);  // light cyan rows
const QColor kArrived = vbColour(0xAB8FFC);     // pink rows

// Position and size come in twips. The vertical scroll bar is off, so text below the box's height
// is simply not seen; stackInformationPanel later gives the boxes of the panel the height their
// lines need.
QPlainTextEdit* box(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPlainTextEdit(text, parent);
    b->setReadOnly(true);
    b->setFrameShape(QFrame::NoFrame);
    b->setGeometry(px(x), px(y), px(w), px(h));
    b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return b;
}

// Both colours are in the blue-high byte order of vbColour. Without the auto-fill a label would
// not draw the Window colour of its palette at all.
void paint(QWidget* w, quint32 background, quint32 text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColour(background));
    p.setColor(QPalette::WindowText, vbColour(text));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

// Gives the colour back in the same byte order as the literals, so it can be compared with them.
// The click handlers depend on this: a room's colour on the map is how they tell its class.
quint32 backgroundOf(const QWidget* w) { return bgrOf(w->palette().color(QPalette::Window)); }

// Here col counts pairs of caption and value, not grid columns: pair 3 takes grid columns 6 and 7,
// which leaves column 8 for the Close button. Only the value label is returned, as the caption
// never changes.
QLabel* counter(QWidget* parent, QGridLayout* g, int row, int col, const QString& caption, quint32 background,
                quint32 text = 0x0)
{
    g->addWidget(new QLabel(captionShown(caption), parent), row, col * 2);
    auto* v = new QLabel(QStringLiteral("0"), parent);
    v->setAlignment(Qt::AlignCenter);
    v->setMinimumWidth(48);
    paint(v, background, text);
    g->addWidget(v, row, col * 2 + 1);
    return v;
}

QString number(int n) { return QString::number(n); }
QString longDate(const QDate& d) { return DateShown(d); }

}  // namespace

// The order matters: wire() and the naming below use the pointers that buildUi() sets. The chart
// and the guest lists are left to Form_Load, which refresh() can therefore run again on the same
// controls.
frmroomcntl::frmroomcntl()
{
    setWindowTitle(QStringLiteral("Current Room and Guest Information"));
    buildUi();
    wire();
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{SSTabPesk, "SSTabPesk"}, {Label18, "Label18"}, {Label34, "Label34"}, {Text17, "Text17"},
                           {Text18, "Text18"}, {PicStatus, "PicStatus"}, {PicInfoRM, "PicInfoRM"},
                           {txtRoomInfo, "txtRoomInfo"}, {txtRoomInfoSub, "txtRoomInfoSub"},
                           {txtRoomInfoView, "txtRoomInfoView"}, {txtGuestInfo, "txtGuestInfo"},
                           {txtGuestInfoView, "txtGuestInfoView"}, {txtStayInfo, "txtStayInfo"},
                           {txtStayInfoSub, "txtStayInfoSub"}, {txtStayInfoView, "txtStayInfoView"},
                           {txtPayInfo, "txtPayInfo"}, {txtPayInfoSub, "txtPayInfoSub"},
                           {txtPayInfoView, "txtPayInfoView"}, {txtRemarksView, "txtRemarksView"},
                           {txtReference, "txtReference"}, {txtReferenceSub, "txtReferenceSub"},
                           {txtReferenceView, "txtReferenceView"}, {txtOthers, "txtOthers"},
                           {txtOthersSub, "txtOthersSub"}, {txtOthersView, "txtOthersView"},
                           {txtBalance, "txtBalance"}, {Picture1, "Picture1"}, {Picture2, "Picture2"},
                           {VScroll1, "VScroll1"}, {Frame1, "Frame1"}, {lblDorm, "lblDorm"},
                           {lblHouseUse, "lblHouseUse"}, {Text1, "Text1"}, {Text3, "Text3"}, {Text2, "Text2"},
                           {txtRes, "txtRes"}, {txtRes2, "txtRes2"}, {txtNFS, "txtNFS"}, {cmdClose, "cmdClose"},
                           {FramePopUp, "FramePopUp"}, {cmdReservation, "cmdReservation"},
                           {cmdRegistration, "cmdRegistration"}, {cmdServiceEntry, "cmdServiceEntry"},
                           {cmdGuestBill, "cmdGuestBill"}, {cmdGuestCheckout, "cmdGuestCheckout"},
                           {fremMessageBox, "fremMessageBox"}, {cboParameter, "cboParameter"}, {Label6, "Label6"},
                           {Label7, "Label7"}, {lblRoomQuantity3, "lblRoomQuantity3"}, {txtArea, "txtArea"},
                           {dtpArvDep, "dtpArvDep"}, {cmdShow3, "cmdShow3"}, {cboClose4, "cboClose4"},
                           {cmdRefreshF, "cmdRefreshF"}, {Frame5, "Frame5"}, {msgInhouseGuest, "msgInhouseGuest"},
                           {cmdFrontModify, "cmdFrontModify"}, {cmdHKModify, "cmdHKModify"},
                           {cmdFNBModify, "cmdFNBModify"}, {cmdFrontUpdate, "cmdFrontUpdate"},
                           {cmdHKUpdate, "cmdHKUpdate"}, {cmdFNBUpdate, "cmdFNBUpdate"}, {txtFront, "txtFront"},
                           {txtHK, "txtHK"}, {txtFNB, "txtFNB"}, {Label1, "Label1"}, {Label2, "Label2"},
                           {Label3, "Label3"}, {lblMsgFront, "lblMsgFront"}, {lblMsgHK, "lblMsgHK"},
                           {lblMsgFNB, "lblMsgFNB"}, {DtpFromDate, "DtpFromDate"}, {DtpToDate, "DtpToDate"},
                           {DtpFromDate2, "DtpFromDate2"}, {DtpToDate2, "DtpToDate2"}, {cmdShow, "cmdShow"},
                           {Command13, "Command13"}, {cmdShow2, "cmdShow2"}, {Command1, "Command1"},
                           {lblRoomQuantity, "lblRoomQuantity"}, {lblSysDate, "lblSysDate"},
                           {lblRoomQuantity2, "lblRoomQuantity2"}, {lblSysDate2, "lblSysDate2"},
                           {fraCheckOut, "fraCheckOut"}, {Frame3, "Frame3"},
                           {msgAdvanceBooking, "msgAdvanceBooking"},
                           {msgExpectedDeparture, "msgExpectedDeparture"}, {txtRemarks, "txtRemarks"},
                           {cboCompany, "cboCompany"}, {lblOk, "lblOk"}, {lblMessage, "lblMessage"},
                           {lblRefresh, "lblRefresh"}, {imgClose, "imgClose"}});
}

// ------------------------------------------------------------------ layout

namespace {

// What a read-only box needs for `lines` lines of its font, and the width of
// its longest line.
int boxHeight(const QPlainTextEdit* b, int lines)
{
    const int margin = int(b->document()->documentMargin());
    // The document margin counts at the top and at the bottom, and two pixels are spare. Four
    // lines of 16 pixels with a margin of 4 need 64 + 8 + 2 = 74.
    return lines * QFontMetrics(b->font()).lineSpacing() + 2 * margin + 2;
}

// The text is measured line by line in the box's own font. A caption text that ends in a line
// break yields an empty last line, which measures 0 and changes nothing.
int captionWidth(const QPlainTextEdit* b)
{
    const QFontMetrics fm(b->font());
    int widest = 0;
    for (const QString& line : b->toPlainText().split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest + 2 * int(b->document()->documentMargin()) + 4;
}

}  // namespace

// Lays the boxes of the side panel from top to bottom by what their fonts need, replacing the
// fixed places buildUi gave them. The running y is shared by the two lambdas, so the order of the
// calls below is the order on the screen. It has to run before buildUi takes the page's minimum
// size, because it can make PicStatus taller.
void frmroomcntl::stackInformationPanel()
{
    const int left = px(60), inner = PicInfoRM->width() - 2 * left;
    int y = 2;
    // Places a box over the full inner width and moves y below it. atLeast keeps a designed height
    // where the lines need less.
    auto whole = [&](QPlainTextEdit* b, int lines, int atLeast = 0) {
        const int h = qMax(boxHeight(b, lines), atLeast);
        b->setGeometry(left, y, inner, h);
        y += h;
    };
    // A caption column and its values beside it.
    auto pair = [&](QPlainTextEdit* captions, QPlainTextEdit* values, int lines, int atLeast = 0) {
        // The caption column sets the height for both boxes and is widened if its longest line
        // would be cut; the values get the width that remains.
        const int h = qMax(boxHeight(captions, lines), atLeast);
        const int w = qMax(captions->width(), captionWidth(captions));
        captions->setGeometry(left, y, w, h);
        values->setGeometry(left + w, y, inner - w, h);
        y += h;
    };
    whole(txtGuestInfo, 1);
    whole(txtGuestInfoView, 4, px(1100));
    whole(txtStayInfo, 1);
    pair(txtStayInfoSub, txtStayInfoView, 4);
    whole(txtPayInfo, 1);
    pair(txtPayInfoSub, txtPayInfoView, 3);
    whole(txtRemarks, 1);
    whole(txtRemarksView, 2);
    whole(txtReference, 1);
    pair(txtReferenceSub, txtReferenceView, 2);
    whole(txtOthers, 1);
    pair(txtOthersSub, txtOthersView, 3);
    txtBalance->setGeometry(left, y + 2, inner, txtBalance->sizeHint().height());
    y += txtBalance->sizeHint().height() + 6;
    // Both frames end with the same height, so the stay panel covers the room panel behind it
    // completely. The designed height of PicStatus is the lower limit.
    const int height = qMax(PicStatus->height(), y);
    PicInfoRM->resize(PicInfoRM->width(), height);
    PicStatus->resize(PicStatus->width(), height);

    // The room's own panel behind it: its caption and four lines.
    y = 2;
    whole(txtRoomInfo, 1);
    const int h = qMax(boxHeight(txtRoomInfoSub, 5), px(1400));
    txtRoomInfoSub->setGeometry(left, y, px(1300), h);
    txtRoomInfoView->setGeometry(left + px(1300), y, inner - px(1300), h);
}


// Creates the tabs in the order Room Status, Expected Arrival, Expected Departure, Inhouse Guest.
// Form_Load selects the first by index 0. Controls are only created and placed here; their signals
// are connected in wire().
void frmroomcntl::buildUi()
{
    auto* outer = new QVBoxLayout(this);
    SSTabPesk = new QTabWidget(this);
    outer->addWidget(SSTabPesk);

    // "Room Status": laid out as designed.
    auto* status = new QWidget;
    // On this page the tops of the controls placed directly on it are written as a number less 400
    // twips. A control added to the page needs the same shift to line up, while those inside a
    // frame count from the frame.
    status->setMinimumSize(px(16400), px(7500));
    SSTabPesk->addTab(status, QStringLiteral("Room Status"));
    Label18 = new QLabel(QStringLiteral("Room Number :"), status);
    Label18->setGeometry(px(150), px(750 - 400), px(1380), px(315));
    Label34 = new QLabel(status);
    Label34->setGeometry(px(1530), px(750 - 400), px(1500), px(315));
    lblOk = new ClickLabel(captionShown(QStringLiteral("&Click for Room ready")), status);
    lblOk->setGeometry(px(4080), px(630 - 400), px(1935), px(315));
    paint(lblOk, 0x71AAB3, 0x0);
    // Stays hidden until setRoomReadyLink finds a vacant dirty room and a user with the
    // housekeeping right.
    lblOk->hide();
    lblMessage = new ClickLabel(captionShown(QStringLiteral("&Message")), status);
    lblMessage->setGeometry(px(9090), px(630 - 400), px(1335), px(315));
    lblRefresh = new ClickLabel(captionShown(QStringLiteral("&Refresh")), status);
    lblRefresh->setGeometry(px(10560), px(630 - 400), px(1335), px(315));
    Text17 = new QLineEdit(status);
    Text17->setReadOnly(true);
    Text17->setGeometry(px(12030), px(630 - 400), px(1365), px(315));
    Text18 = new QLineEdit(status);
    Text18->setReadOnly(true);
    Text18->setGeometry(px(13530), px(630 - 400), px(1365), px(315));

    PicStatus = new QFrame(status);
    PicStatus->setFrameShape(QFrame::Box);
    PicStatus->setGeometry(px(120), px(1020 - 400), px(3855), px(6375));
    txtRoomInfo = box(PicStatus, QStringLiteral("Room Info:"), 60, 60, 3700, 300);
    txtRoomInfoSub = box(PicStatus, QString(), 60, 360, 1300, 1400);
    txtRoomInfoView = box(PicStatus, QString(), 1360, 360, 2400, 1400);
    // A child of PicStatus made after the three room boxes, so it lies over them. Showing it gives
    // the stay or arrival panel, and hiding it uncovers the room panel.
    PicInfoRM = new QFrame(PicStatus);
    PicInfoRM->setGeometry(0, 0, px(3855), px(6375));
    // Without a filled background the room boxes underneath would show through the gaps.
    PicInfoRM->setAutoFillBackground(true);
    txtGuestInfo = box(PicInfoRM, QStringLiteral("Guest Info:"), 60, 30, 3700, 280);
    txtGuestInfoView = box(PicInfoRM, QString(), 60, 300, 3700, 1100);
    txtStayInfo = box(PicInfoRM, QStringLiteral("Stay Info:"), 60, 1400, 3700, 280);
    txtStayInfoSub = box(PicInfoRM, QStringLiteral("Status:\nArrival:\nDeparture:\nNight:\n"), 60, 1680, 1100, 1000);
    txtStayInfoView = box(PicInfoRM, QString(), 1160, 1680, 2600, 1000);
    txtPayInfo = box(PicInfoRM, QStringLiteral("Pay Info:"), 60, 2680, 3700, 280);
    txtPayInfoSub = box(PicInfoRM, QStringLiteral("Rack Rate:\nRoom Charge:\nPayment:\n"), 60, 2960, 1100, 800);
    txtPayInfoView = box(PicInfoRM, QString(), 1160, 2960, 2600, 800);
    txtRemarks = box(PicInfoRM, QStringLiteral("Remarks:"), 60, 3760, 3700, 280);
    txtRemarksView = box(PicInfoRM, QString(), 60, 4040, 3700, 400);
    txtReference = box(PicInfoRM, QStringLiteral("Reference:"), 60, 4440, 3700, 280);
    txtReferenceSub = box(PicInfoRM, QStringLiteral("Company Name:\nCountry Name:\n"), 60, 4720, 1300, 560);
    txtReferenceView = box(PicInfoRM, QString(), 1360, 4720, 2400, 560);
    txtOthers = box(PicInfoRM, QStringLiteral("Others:"), 60, 5280, 3700, 280);
    txtOthersSub = box(PicInfoRM, QStringLiteral("Mobile No:\nDate of Birth:\nAddress:\n"), 60, 5560, 1300, 800);
    txtOthersView = box(PicInfoRM, QString(), 1360, 5560, 2400, 800);
    txtBalance = new QLineEdit(PicInfoRM);
    txtBalance->setReadOnly(true);
    txtBalance->setGeometry(px(60), px(6000), px(3700), px(315));

    Picture1 = new QFrame(status);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setGeometry(px(4020), px(1050 - 400), px(11865), px(kViewportHeight));
    // The whole map sits in this frame, which is taller than Picture1. The parent clips it, so
    // scrolling is nothing more than moving this child up and down.
    Picture2 = new QFrame(Picture1);
    // The top of 120 is the place at rest, which refresh() restores. Once the bar has moved, the
    // tops come from VScroll1_Change instead.
    Picture2->setGeometry(px(30), px(120), px(11745), px(kPanelHeight));
    // The room labels take the panel's bold font (one font for them all).
    QFont bold = Picture2->font();
    bold.setBold(true);
    // Labels created later as children of Picture2 inherit this font, so prcRefreshRoomChart sets
    // none on them.
    Picture2->setFont(bold);
    VScroll1 = new QScrollBar(Qt::Vertical, status);
    VScroll1->setGeometry(px(16020), px(1290 - 400), px(255), px(5235));
    VScroll1->setRange(0, 3);

    Frame1 = new QFrame(status);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(px(4020), px(6500 - 400), px(11775), px(855 + 200));
    auto* counts = new QGridLayout(Frame1);
    counts->setContentsMargins(4, 2, 4, 2);
    // Three rows of counters and the Close button beside them; the frame
    // grows to what its labels need (the designed two rows cut them).
    LbRoom[0] = counter(Frame1, counts, 0, 0, QStringLiteral("Occupied RM"), 0xC0, 0xFFFFFF);
    lblDorm = counter(Frame1, counts, 0, 1, QStringLiteral("T.CheckIn"), 0xFF00FF);
    LbRoom[1] = counter(Frame1, counts, 0, 2, QStringLiteral("V. C "), 0x808000);
    lblHouseUse = counter(Frame1, counts, 0, 3, QStringLiteral("House Use "), 0xC000);
    LbRoom[2] = counter(Frame1, counts, 1, 0, QStringLiteral("Occupancy (%) "), 0xFFFFFF);
    Text1 = counter(Frame1, counts, 1, 1, QStringLiteral("Exp. Depar."), 0xAB8FFC);
    Text3 = counter(Frame1, counts, 1, 2, QStringLiteral("V. D "), 0x71AAB3);
    Text2 = counter(Frame1, counts, 1, 3, QStringLiteral("O Of O"), 0xFFFF);
    txtRes = counter(Frame1, counts, 2, 0, QStringLiteral("E. Arrival  && DA"), 0x80FF);
    // A second value beside the same caption: expected arrivals in the first label and arrivals
    // for dirty rooms in this one. It is built by hand because counter() would add a caption of
    // its own, and it takes grid column 2, which the next pair, starting at column 4, leaves free.
    txtRes2 = new QLabel(QStringLiteral("0"), Frame1);
    txtRes2->setAlignment(Qt::AlignCenter);
    txtRes2->setMinimumWidth(48);
    paint(txtRes2, 0x80C0FF, 0x0);
    counts->addWidget(txtRes2, 2, 2);
    txtNFS = counter(Frame1, counts, 2, 2, QStringLiteral("Out Of Service"), 0xFFFF80);
    cmdClose = new QPushButton(QStringLiteral("&Close"), Frame1);
    counts->addWidget(cmdClose, 0, 8, 3, 1);
    counts->setVerticalSpacing(1);
    // The frame is not in a layout of the page, so it has to be enlarged by hand to the size its
    // own layout asks for. The page's minimum size below is then taken from the enlarged frame.
    Frame1->resize(Frame1->size().expandedTo(Frame1->sizeHint()));

    stackInformationPanel();
    // The page holds the panel and the legend whole.
    status->setMinimumSize(status->minimumSize().expandedTo(
        QSize(qMax(Frame1->geometry().right(), VScroll1->geometry().right()) + 4,
              qMax(Frame1->geometry().bottom(), PicStatus->geometry().bottom()) + 4)));

    // One pop-up serves all rooms at one fixed place. RoomLb_MouseUp enables its buttons by the
    // room's colour, and the user's rights then decide which of them are visible.
    FramePopUp = new QFrame(status);
    FramePopUp->setFrameShape(QFrame::Box);
    FramePopUp->setAutoFillBackground(true);
    FramePopUp->setGeometry(px(8760), px(2220 - 400), px(2295), px(2295));
    auto* pop = new QVBoxLayout(FramePopUp);
    cmdReservation = new QPushButton(QStringLiteral("&Reservation"), FramePopUp);
    cmdRegistration = new QPushButton(QStringLiteral("&Registration"), FramePopUp);
    cmdServiceEntry = new QPushButton(QStringLiteral("&Service Entry"), FramePopUp);
    cmdGuestBill = new QPushButton(QStringLiteral("&Guest Bill"), FramePopUp);
    cmdGuestCheckout = new QPushButton(QStringLiteral("&Guest Checkout"), FramePopUp);
    for (QPushButton* b : {cmdReservation, cmdRegistration, cmdServiceEntry, cmdGuestBill, cmdGuestCheckout}) {
        pop->addWidget(b);
        b->hide();  // until the rights of an opening show them
    }
    FramePopUp->hide();

    // The message board, parked above the viewport until shown.
    fremMessageBox = new QGroupBox(QStringLiteral("Message Box"), Picture1);
    fremMessageBox->setAutoFillBackground(true);
    fremMessageBox->setGeometry(0, px(-5160), px(11775), px(5295));
    fremMessageBox->hide();
    auto* boardLayout = new QHBoxLayout(fremMessageBox);
    // Builds one department's column and hands the new controls back through reference parameters,
    // so the three calls below fill the members of the form.
    auto column = [this, boardLayout](const QString& modify, const QString& update, QPushButton*& m, QPushButton*& u,
                                      QPlainTextEdit*& text, QLabel*& caption, QLabel*& author) {
        auto* v = new QVBoxLayout;
        auto* buttons = new QHBoxLayout;
        m = new QPushButton(modify, fremMessageBox);
        u = new QPushButton(update, fremMessageBox);
        // Of the two buttons one is shown at a time: Modify while the text is locked, Update while
        // it is being edited.
        u->hide();
        buttons->addWidget(m);
        buttons->addWidget(u);
        v->addLayout(buttons);
        auto* by = new QHBoxLayout;
        caption = new QLabel(QStringLiteral("Message By :"), fremMessageBox);
        author = new QLabel(QStringLiteral("."), fremMessageBox);
        by->addWidget(caption);
        by->addWidget(author, 1);
        v->addLayout(by);
        text = new QPlainTextEdit(fremMessageBox);
        text->setFont(QFont(QStringLiteral("Tahoma")));
        v->addWidget(text, 1);
        boardLayout->addLayout(v);
    };
    column(QStringLiteral("Front Office Modify"), QStringLiteral("Front Office Update"), cmdFrontModify, cmdFrontUpdate,
           txtFront, Label1, lblMsgFront);
    column(QStringLiteral("House Keeping Modify"), QStringLiteral("House Keeping  Update"), cmdHKModify, cmdHKUpdate,
           txtHK, Label2, lblMsgHK);
    column(QStringLiteral("Food && Beverage Modify"), QStringLiteral("Food && Beverage Update"), cmdFNBModify,
           cmdFNBUpdate, txtFNB, Label3, lblMsgFNB);
    imgClose = new ClickLabel(QStringLiteral("X"), fremMessageBox);
    imgClose->setGeometry(px(11775) - 20, 2, 16, 16);

    // "Expected Arrival" and "Expected Departure".
    auto rangeTab = [this](const QString& caption, QDateEdit*& from, QDateEdit*& to, QPushButton*& show,
                           QPushButton*& close, QLabel*& quantity, QLabel*& sysDate, QGroupBox*& frame,
                           QTableWidget*& g) {
        // Both date-range tabs come from this one lambda, which writes the new controls into the
        // members passed by reference. The members must be filled before grid::setup and wire()
        // use them.
        auto* tab = new QWidget;
        auto* v = new QVBoxLayout(tab);
        auto* h = new QHBoxLayout;
        from = new QDateEdit(tab);
        to = new QDateEdit(tab);
        for (QDateEdit* d : {from, to}) {
            d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
            d->setCalendarPopup(true);
        }
        show = new QPushButton(QStringLiteral("Show"), tab);
        close = new QPushButton(QStringLiteral("X"), tab);
        quantity = new QLabel(QStringLiteral("Total Record = 0"), tab);
        sysDate = new QLabel(QStringLiteral("System Date"), tab);
        h->addWidget(new QLabel(QStringLiteral("From"), tab));
        h->addWidget(from);
        h->addWidget(new QLabel(QStringLiteral("To"), tab));
        h->addWidget(to);
        h->addWidget(show);
        h->addWidget(quantity, 1);
        h->addWidget(sysDate);
        h->addWidget(close);
        v->addLayout(h);
        frame = new QGroupBox(tab);
        auto* fl = new QVBoxLayout(frame);
        g = new QTableWidget(frame);
        fl->addWidget(g);
        v->addWidget(frame, 1);
        SSTabPesk->addTab(tab, caption);
    };
    rangeTab(QStringLiteral("Expected Arrival"), DtpFromDate, DtpToDate, cmdShow, Command13, lblRoomQuantity,
             lblSysDate, fraCheckOut, msgAdvanceBooking);
    rangeTab(QStringLiteral("Expected Departure"), DtpFromDate2, DtpToDate2, cmdShow2, Command1, lblRoomQuantity2,
             lblSysDate2, Frame3, msgExpectedDeparture);
    // Thirteen columns, in the order in which prcExpectedArrival writes its cells. The two without
    // a heading have width 0. Column 2, the booking number, is read back by the double click, so
    // moving a column means changing that index as well.
    grid::setup(msgAdvanceBooking,
                {{"Sl.", 6, true}, {"Booking Date", 13, true}, {"Booking No", 12, true}, {"Guest Name", 36, false},
                 {"Company Name", 30, false}, {"Room Type", 16, true}, {"PAX", 3, true}, {"", 0, false},
                 {"Arrival", 17, true}, {"Departure", 14, true}, {"Room No", 7, true}, {"", 0, true},
                 {"Remarks", 59, false}},
                20);
    // The eleven columns common to the departure and in-house grids, in the cell order of
    // addGuestRows. Each grid adds its remarks as the twelfth.
    const QVector<grid::Column> guestColumns = {
        {"Sl.", 6, true},          {"Room", 4, true},        {"Registration No", 17, true}, {"Guest Name", 36, false},
        {"Company Name", 30, false}, {"Passport No", 19, false}, {"Country Name", 17, false}, {"Arrival Date", 14, true},
        {"Dept. Date", 12, true},  {"Dept. Time", 12, true}, {"Nights", 6, true}};
    QVector<grid::Column> departure = guestColumns;
    departure << grid::Column{"Repatks", 51, false};
    grid::setup(msgExpectedDeparture, departure, 90);

    // "Inhouse Guest".
    auto* inHouse = new QWidget;
    auto* v = new QVBoxLayout(inHouse);
    auto* h = new QHBoxLayout;
    Label6 = new QLabel(QStringLiteral("Parameter"), inHouse);
    cboParameter = new QComboBox(inHouse);
    cboParameter->addItems(searchParameters());
    // No parameter is chosen at first. The current text is then empty, and txtArea_GotFocus sends
    // the user back to this box.
    cboParameter->setCurrentIndex(-1);
    Label7 = new QLabel(QStringLiteral("Criteria"), inHouse);
    txtArea = new QLineEdit(inHouse);
    cboCompany = new QComboBox(inHouse);
    cboCompany->setEditable(true);
    // The text box, the company box and the date box share one place in the row. Just one of them
    // is shown, and cmdShow3_Click picks the search by which one that is.
    cboCompany->hide();
    dtpArvDep = new QDateEdit(inHouse);
    dtpArvDep->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpArvDep->setCalendarPopup(true);
    dtpArvDep->hide();
    cmdShow3 = new QPushButton(QStringLiteral("Show"), inHouse);
    cboClose4 = new QPushButton(QStringLiteral("X"), inHouse);
    cmdRefreshF = new QPushButton(QStringLiteral("Refresh"), inHouse);
    lblRoomQuantity3 = new QLabel(QStringLiteral("Total Record = 0"), inHouse);
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, cboParameter, Label7, txtArea, cboCompany, dtpArvDep,
                                                      cmdShow3, cmdRefreshF, lblRoomQuantity3, cboClose4})
        h->addWidget(w);
    v->addLayout(h);
    Frame5 = new QGroupBox(inHouse);
    auto* f5 = new QVBoxLayout(Frame5);
    msgInhouseGuest = new QTableWidget(Frame5);
    f5->addWidget(msgInhouseGuest);
    v->addWidget(Frame5, 1);
    SSTabPesk->addTab(inHouse, QStringLiteral("Inhouse Guest"));
    QVector<grid::Column> inHouseColumns = guestColumns;
    // The last column makes thirteen, the count passed to grid::fill and grid::clear for this
    // grid. Guest rows carry twelve cells, so it gets no text from them.
    inHouseColumns << grid::Column{"Remarks", 51, false} << grid::Column{".", 1, true};
    grid::setup(msgInhouseGuest, inHouseColumns, 20);

    TimerTime = new QTimer(this);
    // Only the interval is set here; Form_Load starts the clock.
    TimerTime->setInterval(100);
}

// Connects the controls once for the life of the window. refresh() keeps the controls, so
// connections must not be made again there, or each click would run its handler twice. The room
// labels are the exception: prcRefreshRoomChart connects each one when it creates it.
void frmroomcntl::wire()
{
    // Runs after a reading of the business date, which lets an open chart notice a closed day or a
    // new posting without a click.
    ui::onBusinessDateRead(this, [this] { followBusinessDate(); });
    onSignal(TimerTime, &QTimer::timeout, this, &frmroomcntl::TimerTime_Timer);
    onSignal(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    onSignal(lblRefresh, &ClickLabel::released, this, guardedCall(this, &frmroomcntl::lblRefresh_Click));
    onSignal(lblOk, &ClickLabel::released, this, guardedCall(this, &frmroomcntl::lblOk_Click));
    onSignal(lblMessage, &ClickLabel::released, this, guardedCall(this, &frmroomcntl::lblMessage_Click));
    onSignal(imgClose, &ClickLabel::released, this, [this] { imgClose_Click(); });
    onClick(cmdFrontModify, this, &frmroomcntl::cmdFrontModify_Click);
    onClick(cmdHKModify, this, &frmroomcntl::cmdHKModify_Click);
    onClick(cmdFNBModify, this, &frmroomcntl::cmdFNBModify_Click);
    onClick(cmdFrontUpdate, this, &frmroomcntl::cmdFrontUpdate_Click);
    onClick(cmdHKUpdate, this, &frmroomcntl::cmdHKUpdate_Click);
    onClick(cmdFNBUpdate, this, &frmroomcntl::cmdFNBUpdate_Click);
    onClick(cmdReservation, this, &frmroomcntl::cmdReservation_Click);
    onClick(cmdRegistration, this, &frmroomcntl::cmdRegistration_Click);
    onClick(cmdServiceEntry, this, &frmroomcntl::cmdServiceEntry_Click);
    onClick(cmdGuestBill, this, &frmroomcntl::cmdGuestBill_Click);
    onClick(cmdGuestCheckout, this, &frmroomcntl::cmdGuestCheckout_Click);
    onClick(cmdClose, this, &frmroomcntl::cmdClose_Click);
    onClick(cboClose4, this, &frmroomcntl::cboClose4_Click);
    onClick(Command13, this, &frmroomcntl::Command13_Click);
    onClick(Command1, this, &frmroomcntl::Command1_Click);
    onClick(cmdRefreshF, this, &frmroomcntl::cmdRefreshF_Click);
    onClick(cmdShow, this, &frmroomcntl::cmdShow_Click);
    onClick(cmdShow2, this, &frmroomcntl::cmdShow2_Click);
    onClick(cmdShow3, this, &frmroomcntl::cmdShow3_Click);
    // The activated signal comes only from a choice by the user. refresh() can therefore set the
    // index to -1 without running the handler.
    onSignal(cboParameter, qOverload<int>(&QComboBox::activated), this, guardedCall(this, &frmroomcntl::cboParameter_Click));
    onSignal(cboCompany, qOverload<int>(&QComboBox::activated), this,
            guardedCall(this, &frmroomcntl::prcSearchByCompanyCountry));
    onSignal(msgAdvanceBooking, &QTableWidget::cellDoubleClicked, this,
            guardedCall(this, &frmroomcntl::msgAdvanceBooking_DblClick));
    // These controls need their key and focus events seen before they handle them: Enter to move
    // on or search, focus to empty or search a box, and the scroll bar's keys to shift the map.
    for (QWidget* w : std::initializer_list<QWidget*>{DtpFromDate, DtpToDate, DtpFromDate2, DtpToDate2, dtpArvDep,
                                                      txtArea, cboCompany, VScroll1})
        w->installEventFilter(this);
}

bool frmroomcntl::eventFilter(QObject* o, QEvent* e)
{
    if (o == VScroll1) {
        // A key going down on the scroll bar lifts the map 5 twips before the
        // bar takes the key (an arrow then places it by the new value); the
        // same key coming up lowers it 5 again. A held key repeats its going
        // down only. Tab leaves the bar and is no key of it.
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab) {
                m_mapKeysDown.insert(key);
                // Traced for a down arrow from rest: the press moves the map from 120 to 115, the
                // bar then goes from 0 to 1 and places it at -700, and the release leaves it at
                // -695.
                moveMap(m_mapTop - 5);
            }
        } else if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Releases produced by auto-repeat are passed over. The remove succeeds only for a key
            // whose press was seen here, so a key pressed elsewhere and released on the bar does
            // not move the map.
            if (!k->isAutoRepeat() && m_mapKeysDown.remove(k->key()))
                moveMap(m_mapTop + 5);
        } else if (e->type() == QEvent::FocusOut) {
            m_mapKeysDown.clear();  // a key that comes up elsewhere is none of the bar's
        }
        return Form::eventFilter(o, e);
    }
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter walks from the first date to the second and on to the Show button; in the
        // criterion boxes it starts the search at once. For any other control the event goes on as
        // usual.
        if (entry::isEnterKey(key)) {
            if (o == DtpFromDate)
                DtpToDate->setFocus();
            else if (o == DtpToDate)
                cmdShow->setFocus();
            else if (o == DtpFromDate2)
                DtpToDate2->setFocus();
            else if (o == DtpToDate2)
                cmdShow2->setFocus();
            else if (o == dtpArvDep)
                ui::guarded([this] { prcSearchByDate(); });
            else if (o == txtArea)
                ui::guarded([this] { prcSearchByText(); });
            else if (o == cboCompany)
                ui::guarded([this] { prcSearchByCompanyCountry(); });
            else
                return Form::eventFilter(o, e);
            // The key has done its work, so it is kept from the control itself.
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        if (o == txtArea)
            txtArea_GotFocus();
        // Back from the box's own list of matches is no entering of the
        // box: emptying it then would lose what is being typed.
        else if (o == cboCompany && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            cboCompany_GotFocus();
    } else if (e->type() == QEvent::FocusOut && o == cboCompany) {
        // The company list's pop-up is no leaving of the box, nor the
        // not-found question coming up over the window: searching then
        // would ask the question a second time.
        if (!m_sentToClose && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason)
            formkit::runLeave(cboCompany, e, [this] { prcSearchByCompanyCountry(); });
    }
    return Form::eventFilter(o, e);
}

// ------------------------------------------------------------------ load and refresh

void frmroomcntl::Form_Load()
{
    move(0, 0);
    const QDate business = G().BusinessDate;
    // Kept so that followBusinessDate can tell when the date has moved on from the one this window
    // was loaded with.
    m_shownBusinessDate = business;
    lblSysDate->setText(longDate(business));
    lblSysDate2->setText(longDate(business));
    // The date boxes are set before the first searches below, because the arrival and departure
    // lists take their range from them. A load therefore starts with both lists on the business
    // day alone.
    for (QDateEdit* d : {DtpFromDate, DtpToDate, DtpFromDate2, DtpToDate2, dtpArvDep})
        d->setDate(business);
    prcExpectedArrival();
    prcExpectedDeparture();
    prcInHouseGuest();
    SSTabPesk->setCurrentIndex(0);
    Database& d = db();
    // Read from the database, separately from the business date held in G(); readChart gets both.
    m_loadDate = storedBusinessDate(d);
    Text17->setText(longDate(m_loadDate));
    RecordSet rates = d.query(QStringLiteral("SELECT service, tax, rate FROM srt2"));
    // With no row in srt2 the three rates keep the values they had. The dollar rate is passed on
    // to the stay and arrival panels.
    if (!rates.isEmpty()) {
        m_servicePct = rates.money(QStringLiteral("service"));
        m_vatPct = rates.money(QStringLiteral("tax"));
        m_dollarRate = rates.money(QStringLiteral("rate"));
    }
    // Called once by hand so that the time shows at once and not only after the first interval.
    TimerTime_Timer();
    TimerTime->start();
    // Must come before the chart: prcRefreshRoomChart ends by showing the first occupied room, and
    // clearing afterwards would wipe that panel again.
    prcClearRoomInfo();
    prcRefreshRoomChart();
}

// Gives null for a room that is not on the chart. The -1 default stands for "no label", and
// value() also returns null for an index past the end of the list.
ClickLabel* frmroomcntl::labelOfRoom(int room) const
{
    const int i = m_chart.labelOf.value(room, -1);
    return i < 0 ? nullptr : RoomLb.value(i);
}

// Gives every label its place and sizes the map and the scroll range to match. It depends only on
// how many labels there are, so it runs when that number changes and not at each refresh.
void frmroomcntl::placeLabels()
{
    // Ten labels a row, in room order; the map grows as far as the rooms go.
    const int rows = (int(RoomLb.size()) + 9) / 10;
    // With 200 rooms there are 20 rows, and 120 + 20 * 450 + 120 = 9240 exceeds the designed 8955,
    // so the panel grows to 9240.
    const int panel = qMax(kPanelHeight, kFirstTop + rows * kRowStep + kFirstTop);
    Picture2->resize(Picture2->width(), px(panel));
    // The bar's design range, 0 to 3, unless more rows than it reaches: then
    // as far as the last row shows whole in the viewport, and no further.
    const int lastBottom = kFirstTop + (rows - 1) * kRowStep + kLabelHeight;
    // The 50 is the top VScroll1_Change gives the map at value 0, so it adds to what must be
    // scrolled away.
    const int beyond = lastBottom + 50 - kViewportHeight;
    // Rounded up to whole steps. For 20 rows the last label ends at 9060, beyond is 3635 and the
    // range ends at 5: the map then stands at -3700 and the last label ends at 5360, inside the
    // 5475 of the viewport. At 4 it would end at 6110 and be cut.
    VScroll1->setRange(0, qMax(3, (beyond + kScrollStep - 1) / kScrollStep));
    // Label 23 goes to column 3 and row 2, that is left 3660 and top 120 + 2 * 450 = 1020.
    for (int i = 0; i < RoomLb.size(); ++i)
        RoomLb[i]->setGeometry(px(kColumnLefts[i % 10]), px(kFirstTop + (i / 10) * kRowStep), px(kLabelWidth),
                               px(kLabelHeight));
}

// Reads the chart, brings the labels into line with it, shows the first occupied room and writes
// the counters. m_chart and RoomLb run in parallel: index i means the same room in m_chart.rooms,
// m_chart.classes and RoomLb, and the click handlers count on that.
void frmroomcntl::prcRefreshRoomChart()
{
    Database& d = db();
    // The count in G() is used when it is positive; otherwise the rooms are counted in the
    // database.
    const int roomCount = G().RoomCount > 0 ? G().RoomCount : rooms::hotelRoomCount(db());
    m_chart = buildChart(readChart(d, m_loadDate, G().BusinessDate, roomCount));

    // The labels already there are brought up to date where they stand; only
    // the rooms added get a label, and the labels of rooms gone go. A label's
    // click handler names its position, which a room keeps from one
    // refresh to the next.
    const int wanted = int(m_chart.rooms.size());
    const int had = int(RoomLb.size());
    // Holds back painting while labels are added, removed and recoloured, so the map is redrawn
    // once at the end. It has to be switched on again below, or the map would stay as it was.
    Picture2->setUpdatesEnabled(false);
    // Labels are dropped from the end, which leaves the positions of the others, and so the index
    // their handlers hold, unchanged.
    while (RoomLb.size() > wanted)
        delete RoomLb.takeLast();
    if (RoomLb.size() < wanted) {
        RoomLb.reserve(wanted);
        for (int i = int(RoomLb.size()); i < wanted; ++i) {
            auto* l = new ClickLabel(Picture2);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            // The index is captured by value, since the loop variable is gone when the click
            // comes. RoomLb_MouseUp runs for every button, so a left click first closes the pop-up
            // and then shows the room; a right click only opens the pop-up.
            onSignal(l, &ClickLabel::released, this, [this, i](Qt::MouseButton b) {
                ui::guarded([&] {
                    RoomLb_MouseUp(i, b);
                    if (b == Qt::LeftButton)
                        RoomLb_Click(i);
                });
            });
            RoomLb << l;
        }
    }
    if (had != wanted)
        placeLabels();
    // One palette per class, shared by its labels: what paint() gives a
    // label, made once instead of once a room.
    constexpr int kClasses = int(RoomClass::DirtyWithArrival) + 1;
    // Filled on first use: a class with no changed label in this refresh costs no palette. The
    // size follows from the last enumerator of RoomClass, so a class added after DirtyWithArrival
    // would need the bound changed.
    std::array<std::optional<QPalette>, kClasses> palettes;
    for (int i = 0; i < wanted; ++i) {
        ClickLabel* l = RoomLb[i];
        const QString caption = number(m_chart.rooms[i]);
        // Text and palette are set only where they differ, because each setting makes the label
        // update even if nothing has changed.
        if (l->text() != caption)
            l->setText(caption);
        const int cls = int(m_chart.classes[i]);
        const ClassColours c = coloursOf(m_chart.classes[i]);
        if (backgroundOf(l) != c.background || bgrOf(l->palette().color(QPalette::WindowText)) != c.text) {
            std::optional<QPalette>& p = palettes[size_t(cls)];
            if (!p) {
                // Starts from the map's palette so that only the two colours differ from what the
                // labels inherit.
                p = Picture2->palette();
                p->setColor(QPalette::Window, vbColour(c.background));
                p->setColor(QPalette::WindowText, vbColour(c.text));
            }
            l->setPalette(*p);
        }
        // A child created after its parent is already on the screen stays hidden until it is shown
        // explicitly.
        if (l->isHidden())
            l->show();
    }
    Picture2->setUpdatesEnabled(true);

    // Zero means nobody is in house. The selection is then left alone, which after refresh() means
    // no room is selected and saveBoard does nothing.
    if (m_chart.firstInHouse != 0) {
        m_selectedRoom = m_chart.firstInHouse;
        prcShowSelectedRoomInfo();
    }
    const ChartCounts& n = m_chart.counts;
    LbRoom[0]->setText(number(n.occupied));
    LbRoom[2]->setText(occupancyText(n.occupancy));
    Text1->setText(number(n.dueOut));
    txtNFS->setText(number(n.outOfService));
    Text2->setText(number(n.outOfOrder));
    lblDorm->setText(number(n.checkedInToday));
    lblHouseUse->setText(number(n.houseUse));
    Text3->setText(number(n.vacantDirty));
    txtRes->setText(number(n.arrivals));
    txtRes2->setText(number(n.dirtyArrivals));
    // The vacant count is worked out by the counts object from its other figures, not stored
    // beside them.
    LbRoom[1]->setText(number(n.vacant()));
}

// The C locale keeps AM and PM in English whatever the workstation's language is.
void frmroomcntl::TimerTime_Timer() { Text18->setText(QLocale::c().toString(QTime::currentTime(), QStringLiteral("h:mm:ss AP"))); }

// Value 0 puts the map at 50, 1 at -700 and 3 at -2200. The 50 must agree with the one in
// placeLabels, which works out the range from it.
void frmroomcntl::VScroll1_Change() { moveMap(50 - VScroll1->value() * kScrollStep); }

// The position is kept in twips because the key handling adds and takes away 5 at a time. Reading
// it back from the widget would return rounded pixels, and small moves could drift.
void frmroomcntl::moveMap(int top)
{
    m_mapTop = top;
    Picture2->move(px(30), px(top));
}

// An instance that is already open is refreshed and brought up again rather than replaced, so
// pointers to it stay valid. Only when there is none is a new window made.
frmroomcntl& frmroomcntl::reload()
{
    if (auto* open = static_cast<frmroomcntl*>(forms::findInstance(typeid(frmroomcntl)))) {
        open->refresh();
        forms::show(open);
        return *open;
    }
    return showForm<frmroomcntl>();
}

void frmroomcntl::refresh()
{
    // What a new window would show: nothing picked, no pop-up or board, the
    // in-house search as it starts; then the whole load again.
    FramePopUp->hide();
    for (QPushButton* b : {cmdReservation, cmdRegistration, cmdServiceEntry, cmdGuestBill, cmdGuestCheckout})
        b->hide();
    fremMessageBox->hide();
    fremMessageBox->move(0, px(-5160));
    // Form_Load selects the first occupied room again if there is one. Clearing the number here
    // keeps a room of the former chart from staying selected when the house is empty.
    m_selectedRoom = 0;
    // The panel of the room last pointed at goes: the stay panel covers the
    // room panel again, both empty, as on a new window.
    PicInfoRM->show();
    for (QPlainTextEdit* shown : {txtRoomInfoSub, txtRoomInfoView, txtGuestInfoView, txtStayInfoView, txtPayInfoView,
                                  txtRemarksView, txtReferenceView, txtOthersView})
        shown->clear();
    m_bookingNo.clear();
    // Set from code, this does not run cboParameter_Click, so the criterion controls are put back
    // by hand in the lines that follow.
    cboParameter->setCurrentIndex(-1);
    formkit::emptyList(cboCompany);
    cboCompany->hide();
    dtpArvDep->hide();
    txtArea->clear();
    txtArea->show();
    // As on a new window: the bar at 0 and the map at its place at rest.
    VScroll1->setValue(0);
    m_mapKeysDown.clear();
    // Must follow setValue: if the bar was not at 0, its change signal has just placed the map at
    // 50. If it was at 0 there was no signal, and a map nudged by a key would keep its offset
    // without this.
    moveMap(120);
    Form_Load();
}

void frmroomcntl::lblRefresh_Click() { refresh(); }

// Called on each reading of the business date. A changed date reloads the whole window; otherwise
// only an open stay panel is read again, since its payment figures can change through work done
// elsewhere. Room and arrival panels clear m_stayShown and are therefore left as they are.
void frmroomcntl::followBusinessDate()
{
    try {
        // A day closed at any desk: the chart as a new start would show it.
        if (G().BusinessDate != m_shownBusinessDate)
            return refresh();
        // A posting elsewhere (Service Entry, an outlet's room bill): the
        // stay's panel reads its "Pay / Bal" again.
        if (m_stayShown && m_selectedRoom != 0)
            showStayPanel(m_selectedRoom, m_staySeparator);
    } catch (const DbError&) {
        // Keep what is shown; the next beat reads again (the main window
        // says when the database cannot be reached).
    }
}

// ------------------------------------------------------------------ information panel

void frmroomcntl::prcClearRoomInfo()
{
    // Empties the header, the guest text and the balance and withdraws the room-ready link.
    // m_selectedRoom is kept, because prcShowSelectedRoomInfo calls this just before it shows that
    // very room.
    Label34->setVisible(true);
    Label34->clear();
    Label18->clear();
    txtGuestInfoView->clear();
    txtBalance->clear();
    lblOk->hide();
    // Stops followBusinessDate from putting a stay back into a panel that has been cleared.
    m_stayShown = false;
}

// Reads the stay of an occupied room and lays the stay panel over the room panel. The separator
// goes into the text of the last box and is remembered, so that a later re-reading from
// followBusinessDate writes the panel in the same form.
void frmroomcntl::showStayPanel(int room, const QString& othersSeparator)
{
    m_selectedRoom = room;
    const StayPanel p = readStayPanel(db(), room, m_dollarRate, othersSeparator);
    PicInfoRM->show();
    Label34->show();
    Label34->setText(number(room));
    Label18->setText(QStringLiteral("Room Number :"));
    txtGuestInfoView->setPlainText(p.guestInfo);
    txtStayInfoView->setPlainText(p.stayInfo);
    txtPayInfoView->setPlainText(p.payInfo);
    txtRemarksView->setPlainText(p.remarks);
    txtReferenceView->setPlainText(p.reference);
    txtOthersView->setPlainText(p.others);
    txtBalance->setText(p.balance);
    // Set only after the read and the filling have gone through, so the panel counts as a stay
    // once it really shows one.
    m_stayShown = true;
    m_staySeparator = othersSeparator;
}

// Shows the state of a room without a guest. The class is passed in by the caller, which knows it
// from the label's colour, and it decides together with the room what readRoomPanel returns.
void frmroomcntl::showRoomPanel(int room, RoomClass cls)
{
    m_stayShown = false;
    m_selectedRoom = room;
    // Hiding the stay panel is what makes the room boxes visible; they lie underneath it all the
    // time.
    PicInfoRM->hide();
    Label34->show();
    Label34->setText(number(room));
    Label18->setText(QStringLiteral("Room Number :"));
    const RoomPanel p = readRoomPanel(db(), room, cls);
    txtRoomInfoSub->setPlainText(p.labels);
    txtRoomInfoView->setPlainText(p.values);
}

// Uses the boxes of the stay panel for a booking that is expected in the room. The balance box is
// not written here; RoomLb_Click has emptied it beforehand through prcClearRoomInfo.
void frmroomcntl::showArrivalPanel(int room)
{
    // Keeps the regular re-reading from replacing the expected arrival with the stay panel of the
    // same room.
    m_stayShown = false;
    m_selectedRoom = room;
    const ArrivalPanel p = readArrivalPanel(db(), room, G().BusinessDate, m_dollarRate);
    PicInfoRM->show();
    Label34->show();
    Label34->setText(number(room));
    Label18->setText(QStringLiteral("Room Number :"));
    txtGuestInfoView->setPlainText(p.guestInfo);
    txtStayInfoView->setPlainText(p.stayInfo);
    txtPayInfoView->setPlainText(p.payInfo);
    txtRemarksView->setPlainText(p.remarks);
    txtReferenceView->setPlainText(p.reference);
    txtOthersView->setPlainText(p.others);
}

// The label's colour at this moment chooses the panel, so the click follows what the user sees
// even if the database has changed since the last refresh. The panel itself is then read fresh.
void frmroomcntl::RoomLb_Click(int index)
{
    // Comes first for two reasons: no text of the former room is left in the header, and the
    // room-ready link is hidden, which setRoomReadyLink at the end relies on.
    prcClearRoomInfo();
    ClickLabel* l = RoomLb.value(index);
    if (!l)
        return;
    const QString caption = l->text();
    const quint32 bg = backgroundOf(l);
    const int room = roomNumberOf(caption);
    switch (panelOfBackground(bg)) {
    case Panel::Stay:
        showStayPanel(room, QStringLiteral(" /"));
        break;
    case Panel::Room:
        // The four colours that lead here are turned back into a class. Anything that is not
        // vacant, vacant dirty or out of order is taken as out of service, so another colour
        // mapped to Panel::Room would need a line of its own.
        if (!caption.isEmpty())
            showRoomPanel(room, bg == 0x808000 ? RoomClass::Vacant
                                : bg == 0x71AAB3 ? RoomClass::VacantDirty
                                : bg == 0xFFFF ? RoomClass::OutOfOrder
                                               : RoomClass::OutOfService);
        break;
    case Panel::Arrival:
        if (!caption.isEmpty())
            showArrivalPanel(room);
        break;
    case Panel::None:
        break;
    }
    setRoomReadyLink(index);
}

// Offers the link for a vacant dirty room to users with the housekeeping right. For a room of
// another colour it does nothing and does not hide the link either, so it must be called after
// prcClearRoomInfo.
void frmroomcntl::setRoomReadyLink(int index)
{
    if (!hasHousekeepingRight(db(), variantText(G().UserId))) {
        lblOk->hide();
        return;
    }
    ClickLabel* l = RoomLb.value(index);
    if (l && backgroundOf(l) == coloursOf(RoomClass::VacantDirty).background && !l->text().isEmpty()) {
        // lblOk_Click takes its room from this header, so the number has to stand there before the
        // link can be clicked.
        Label34->setText(number(roomNumberOf(entry::readerText(l, "roomNumberOf"))));
        Label18->setText(QStringLiteral("Room Number:"));
        lblOk->show();
    }
}

// Used after a chart refresh, when the room is already in m_selectedRoom and no label was clicked.
// Clearing first also hides a room-ready link left from an earlier room.
void frmroomcntl::prcShowSelectedRoomInfo()
{
    prcClearRoomInfo();
    showStayPanel(m_selectedRoom, QStringLiteral("/"));
}

// ------------------------------------------------------------------ pop-up and room ready

void frmroomcntl::RoomLb_MouseUp(int index, Qt::MouseButton button)
{
    // A click with any other button on a room closes the pop-up. For the left button RoomLb_Click
    // then shows the room.
    if (button != Qt::RightButton) {
        FramePopUp->hide();
        return;
    }
    ClickLabel* l = RoomLb.value(index);
    if (!l)
        return;
    // The pop-up's buttons read their room from this header through headerRoom(). m_selectedRoom
    // and the panel beside the map are not changed by a right click.
    Label34->setText(l->text());
    // The link belongs to the room it was shown for.
    lblOk->hide();
    const QList<QPushButton*> stayButtons = {cmdServiceEntry, cmdGuestBill, cmdGuestCheckout};
    // A room without a guest can be reserved or registered, but has no stay to post to, bill or
    // check out. The second group holds the colours of occupied rooms, among them those due out
    // and those checked in today, and allows all five actions.
    switch (backgroundOf(l)) {
    case 0x71AAB3:
    case 0x80FF:
    case 0x808000:
    case 0xFFFF:
        cmdReservation->setEnabled(true);
        cmdRegistration->setEnabled(true);
        for (QPushButton* b : stayButtons)
            b->setEnabled(false);
        break;
    case 0xAB8FFC:
    case 0xC0:
    case 0xFF00FF:
        for (QPushButton* b : {cmdReservation, cmdRegistration, cmdServiceEntry, cmdGuestBill, cmdGuestCheckout})
            b->setEnabled(true);
        break;
    default:
        break;
    }
    FramePopUp->show();
    FramePopUp->raise();
    // Enabling follows the room and visibility follows the user, and a button needs both to be of
    // use. The rights are applied after the colours, and neither step undoes the other.
    prcApplyFrontDeskRights();
}

void frmroomcntl::prcApplyFrontDeskRights()
{
    // Read at every opening: a right granted shows, a right taken away hides.
    const PopupButtons b = readPopupButtons(db(), variantText(G().UserId), G().UserPassword);
    cmdReservation->setVisible(b.reservation);
    cmdRegistration->setVisible(b.registration);
    cmdServiceEntry->setVisible(b.serviceEntry);
    cmdGuestBill->setVisible(b.guestBill);
    cmdGuestCheckout->setVisible(b.guestCheckout);
}

void frmroomcntl::lblOk_Click()
{
    // An empty header stops the test before the database is touched. markRoomReady answers false
    // when it did not mark the room, and both cases end in the same message.
    if (Label34->text().isEmpty() || !markRoomReady(db(), roomNumberOf(entry::readerText(Label34, "roomNumberOf")))) {
        ui::msgBox(QStringLiteral("Please select the dirty room ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // The room's class has changed, so labels, counters and panel are all read again.
    refresh();
}

// ------------------------------------------------------------------ actions on the selected room

int frmroomcntl::headerRoom() const { return roomNumberOf(entry::readerText(Label34, "roomNumberOf")); }

void frmroomcntl::cmdReservation_Click()
{
    // The values travel by control name. The reservation window is told to start a new entry and
    // is given the room number from the header.
    windows::open(QStringLiteral("frmhotel1"),
                  QVariantMap{{QStringLiteral("cmdNew_Click"), true}, {QStringLiteral("txtRoomNo"), number(headerRoom())}});
    FramePopUp->hide();
}

void frmroomcntl::cmdRegistration_Click()
{
    // Opened by name, so the registration's right is checked as the menu's is.
    FramePopUp->hide();
    // The registration is started only if the window really opened. A refusal leaves the chart as
    // it is, with the pop-up closed.
    if (windows::open(QStringLiteral("frmhotel2")))
        form<frmhotel2>().cmdNew_Click();
}

// The service entry form takes the tab and the room; it fills the tab's room
// box, resets the posting tab and puts the focus where each tab wants it.
void frmroomcntl::openService(int tab)
{
    // Tab 0 is the service entry, 1 the guest bill and 2 the checkout. The room is taken from the
    // header, so this must run before anything else rewrites Label34.
    windows::open(QStringLiteral("frmservice"),
                  QVariantMap{{QStringLiteral("tab"), tab}, {QStringLiteral("room"), number(headerRoom())}});
    FramePopUp->hide();
}

void frmroomcntl::cmdServiceEntry_Click() { openService(0); }
void frmroomcntl::cmdGuestBill_Click() { openService(1); }
void frmroomcntl::cmdGuestCheckout_Click() { openService(2); }

void frmroomcntl::cmdClose_Click() { Unload(); }
void frmroomcntl::cboClose4_Click() { Unload(); }
void frmroomcntl::Command13_Click() { Unload(); }
void frmroomcntl::Command1_Click() { Unload(); }
void frmroomcntl::cmdRefreshF_Click() { refresh(); }

// ------------------------------------------------------------------ message board

void frmroomcntl::lblMessage_Click() { prcShowMessages(); }

void frmroomcntl::imgClose_Click() { fremMessageBox->hide(); }

// Fills the three columns from the stored messages, locks them and brings the board down over the
// map. Opening it and returning to it after a save go through here, so the board always comes back
// in its reading state.
void frmroomcntl::prcShowMessages()
{
    // An empty board is not shown at all. Otherwise the loop reads entries 0 to 2, so a board that
    // is not empty must hold one entry for each department, in the order front office,
    // housekeeping, food and beverage.
    const QVector<BoardMessage> board = readBoard(db());
    if (board.isEmpty())
        return;
    QPlainTextEdit* boxes[3] = {txtFront, txtHK, txtFNB};
    QLabel* authors[3] = {lblMsgFront, lblMsgHK, lblMsgFNB};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setPlainText(board[i].text);
        authors[i]->setText(board[i].userId + QLatin1Char('\n') + longDate(board[i].date) + QLatin1Char('\n')
                            + board[i].time);
        boxes[i]->setReadOnly(true);
        QPalette p = boxes[i]->palette();
        // The button colour as background marks the text as locked; startEdit turns it white again
        // when it can be changed.
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        boxes[i]->setPalette(p);
    }
    for (QPushButton* b : {cmdFrontModify, cmdHKModify, cmdFNBModify})
        b->show();
    for (QPushButton* b : {cmdFrontUpdate, cmdHKUpdate, cmdFNBUpdate})
        b->hide();
    // The frame was parked above the viewport and is moved to its place before it is shown.
    // Raising it puts it over the map, which shares its parent.
    fremMessageBox->move(0, px(120));
    fremMessageBox->show();
    fremMessageBox->raise();
}

// Opens one column for editing and swaps its two buttons. The other columns keep their state, and
// nothing is written until Update is pressed.
void frmroomcntl::startEdit(QPlainTextEdit* box, QPushButton* modify, QPushButton* update)
{
    box->setReadOnly(false);
    update->show();
    modify->hide();
    QPalette p = box->palette();
    p.setColor(QPalette::Base, vbColour(0xFFFFFF));
    box->setPalette(p);
    box->setFocus();
}

void frmroomcntl::cmdFrontModify_Click() { startEdit(txtFront, cmdFrontModify, cmdFrontUpdate); }
void frmroomcntl::cmdHKModify_Click() { startEdit(txtHK, cmdHKModify, cmdHKUpdate); }
void frmroomcntl::cmdFNBModify_Click() { startEdit(txtFNB, cmdFNBModify, cmdFNBUpdate); }

void frmroomcntl::saveBoard(int department, QPlainTextEdit* box)
{
    // Nothing is saved while no room is selected, although the message itself does not carry the
    // room. A selection exists after loading as soon as one guest is in house.
    if (m_selectedRoom == 0)
        return;
    // A day closed meanwhile is said, and the board keeps what was typed.
    if (!ui::dayStillOpen())
        return;
    // Only the write sits inside the retried call; the report to the user stands outside, so it
    // appears once and only after the save has returned.
    db().retrying([&] {
        saveMessage(db(), Department(department), box->toPlainText(), variantText(G().UserId), G().BusinessDate,
                    QTime::currentTime());
    });
    ui::msgBox(QStringLiteral("Your message is updated successfully ...!!!"), ui::Icon::Information,
               QStringLiteral("Message"));
    // Reads the board back from the database, which shows the new author, date and time and locks
    // the columns again.
    prcShowMessages();
}

void frmroomcntl::cmdFrontUpdate_Click() { saveBoard(int(Department::FrontOffice), txtFront); }
void frmroomcntl::cmdHKUpdate_Click() { saveBoard(int(Department::HouseKeeping), txtHK); }
void frmroomcntl::cmdFNBUpdate_Click() { saveBoard(int(Department::FoodAndBeverage), txtFNB); }

// ------------------------------------------------------------------ arrival and departure grids

void frmroomcntl::cmdShow_Click() { prcExpectedArrival(); }
void frmroomcntl::cmdShow2_Click() { prcExpectedDeparture(); }

// The 20 and 13 are the figures used for this grid in setup and in fill; all three places have to
// change together.
void frmroomcntl::prcClearArrivalGrid() { grid::clear(msgAdvanceBooking, 20, 13); }

namespace {

// A record set's columns found once, by name, for reading row after row.
struct Fields {
    // Held as a reference, so the record set has to outlive this object.
    const RecordSet& rs;
    QVector<int> at;
    Fields(const RecordSet& r, std::initializer_list<const char*> names) : rs(r)
    {
        // The positions are stored in the order of the names given. The callers' enums index into
        // this list, so an enum and its list of names must keep the same order.
        for (const char* n : names)
            at << r.columnIndex(QString::fromLatin1(n));
    }
    QString text(int row, int field) const { return variantText(rs.row(row).field(at[field])); }
    QString date(int row, int field) const { return longDate(variantDate(rs.row(row).field(at[field]))); }
};

// Guest rows (the columns of chartgrids.h), numbered on from `serial`.
void addGuestRows(QVector<QStringList>& out, const RecordSet& rs, int serial)
{
    // Each enumerator is the position of its name in the list below. Inserting a column in one and
    // not the other would shift every later cell of the row.
    enum { Room, Card, Title, First, Last, Company, Passport, Nat, Arrival, Departure, Time, Nights, Remarks };
    const Fields f(rs, {"roomno", "Rcard", "gname2", "fname", "lname", "nameco", "Passport_No", "nat", "doar", "dod",
                        "tod", "no_of_night", "Remarks"});
    // Each row gets twelve cells in the order of the shared guest columns. Title, first and last
    // name are joined into one cell, so an empty title leaves a leading space.
    for (int i = 0; i < rs.rowCount(); ++i)
        out.push_back({number(serial + i), f.text(i, Room), f.text(i, Card),
                       f.text(i, Title) + QLatin1Char(' ') + f.text(i, First) + QLatin1Char(' ') + f.text(i, Last),
                       f.text(i, Company), f.text(i, Passport), f.text(i, Nat), f.date(i, Arrival), f.date(i, Departure),
                       f.text(i, Time), f.text(i, Nights), f.text(i, Remarks)});
}

}  // namespace

// Lists bookings that arrive between the two dates, first those still expected and then those
// already arrived. Rows and colours are collected side by side and handed to the grid in one call.
void frmroomcntl::prcExpectedArrival()
{
    BusyPointer busy;
    Database& d = db();
    // The last argument separates the two groups: 0 reads the bookings still waiting and 1 those
    // that have arrived.
    const RecordSet waiting = expectedArrivals(d, DtpFromDate->date(), DtpToDate->date(), 0);
    const RecordSet arrived = expectedArrivals(d, DtpFromDate->date(), DtpToDate->date(), 1);
    const int count = waiting.rowCount() + arrived.rowCount();
    lblRoomQuantity->setText(QStringLiteral(" Total Record = ") + number(count));
    QVector<QStringList> rows;
    QVector<QColor> colours;
    rows.reserve(count);
    colours.reserve(count);
    auto write = [&](const RecordSet& rs, bool hasArrived) {
        enum { Entry, Booking, Last, First, Company, Type, Pax, Arrival, Departure, Room, Rate, Remark };
        const Fields f(rs, {"entry", "RegProof", "Last_name", "First_name", "Compay_Name", "RoomType", "person",
                            "Arrival_Date", "Departure_Date", "roomno", "Rate", "Remark"});
        for (int i = 0; i < rs.rowCount(); ++i) {
            // The serial number is taken from the rows collected so far, so it runs on through
            // both groups: after 4 waiting bookings the first arrived one is number 5. The second
            // cell holds the entry date for a waiting booking and the arrival date for one that
            // has arrived.
            rows.push_back({number(int(rows.size()) + 1), f.date(i, hasArrived ? Arrival : Entry), f.text(i, Booking),
                            f.text(i, Last) + QLatin1Char(' ') + f.text(i, First), f.text(i, Company), f.text(i, Type),
                            f.text(i, Pax), hasArrived ? f.text(i, Rate) : QStringLiteral("N/A"), f.date(i, Arrival),
                            f.date(i, Departure), f.text(i, Room), hasArrived ? f.text(i, Rate) : QString(),
                            f.text(i, Remark)});
            // Exactly one colour for each row pushed, so that the two lists keep matching by
            // index.
            colours.push_back(hasArrived ? kArrived : kNotArrived);
        }
    };
    write(waiting, false);
    write(arrived, true);
    grid::fill(msgAdvanceBooking, 20, 13, rows, colours);
}

void frmroomcntl::prcClearDepartureGrid() { grid::clear(msgExpectedDeparture, 90, 12); }

// Lists the stays that end between the two dates, with guests still in house before those who have
// left. The caption counts rooms and guests separately, because guests who share a room make more
// rows than rooms.
void frmroomcntl::prcExpectedDeparture()
{
    BusyPointer busy;
    Database& d = db();
    const QDate from = DtpFromDate2->date(), to = DtpToDate2->date();
    const RecordSet inHouse = expectedDepartures(d, from, to, 1);
    const RecordSet left = expectedDepartures(d, from, to, 0);
    const int guests = inHouse.rowCount() + left.rowCount();
    lblRoomQuantity2->setText(QStringLiteral(" Total Room = ") + number(departingRooms(d, from, to))
                              + QStringLiteral(", Guest = ") + number(guests));
    QVector<QStringList> rows;
    rows.reserve(guests);
    addGuestRows(rows, inHouse, 1);
    // Numbering goes on from the first group: with 5 guests still in house, those who have left
    // start at 6.
    addGuestRows(rows, left, 1 + inHouse.rowCount());
    // The colours are built in the same two blocks as the rows: one for each guest in house, then
    // one for each who has left. Changing the order of the rows means changing this as well.
    QVector<QColor> colours(inHouse.rowCount(), kNotArrived);
    colours.insert(colours.size(), left.rowCount(), kArrived);
    grid::fill(msgExpectedDeparture, 90, 12, rows, colours);
}

// ------------------------------------------------------------------ in-house guests

void frmroomcntl::prcClearInHouseGrid() { grid::clear(msgInhouseGuest, 20, 13); }

// Puts any set of in-house guests into the grid, whether the full list or the result of a search,
// and sets the count from the same set so that the two agree.
void frmroomcntl::showInHouseRows(const RecordSet& guests)
{
    lblRoomQuantity3->setText(QStringLiteral(" Total Record = ") + number(guests.rowCount()));
    QVector<QStringList> rows;
    rows.reserve(guests.rowCount());
    addGuestRows(rows, guests, 1);
    grid::fill(msgInhouseGuest, 20, 13, rows);
}

// Shows everybody in house. It is used on loading and also after a search without a result, so the
// grid does not stay empty.
void frmroomcntl::prcInHouseGuest()
{
    BusyPointer busy;
    showInHouseRows(inHouseGuests(db()));
}

void frmroomcntl::cmdShow3_Click()
{
    // The criterion control the parameter showed (not the tab's visibility).
    if (!cboCompany->isHidden())
        prcSearchByCompanyCountry();
    else if (!dtpArvDep->isHidden())
        prcSearchByDate();
    else
        prcSearchByText();
}

// Asks whether to go on after a search that found nothing. Yes goes back to the criterion, with a
// text or company box emptied and a date left as it was; No moves the focus to the closing button.
// Either way the full list is shown again.
void frmroomcntl::notFound(QWidget* criterion)
{
    const ui::Answer a = ui::msgBox(QStringLiteral("Sorry Record Not Foud, Continue ?."), ui::Icon::Information,
                                    QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes);
    if (a == ui::Answer::Yes) {
        if (criterion == txtArea)
            txtArea->clear();
        else if (criterion == cboCompany)
            formkit::emptyList(cboCompany);
        criterion->setFocus();
    } else {
        // The company box this moves the focus from was answered: its leave
        // searching the same name again would ask the same question again,
        // and "No" would never reach "X".
        const bool was = m_sentToClose;
        // Set before the focus moves, because the focus-out event is handled during setFocus and
        // eventFilter must already see the flag by then.
        m_sentToClose = true;
        cboClose4->setFocus();
        // The former value is put back rather than false, so a nested call does not clear a flag
        // that an outer one still needs.
        m_sentToClose = was;
    }
    prcInHouseGuest();
}

// The choice "Arrival Date" searches the arrival column; every other choice searches the departure
// column. The date box is shown only for the two date parameters.
void frmroomcntl::prcSearchByDate()
{
    const QString column = cboParameter->currentText() == QLatin1String("Arrival Date") ? QStringLiteral("doar")
                                                                                         : QStringLiteral("dod");
    const RecordSet rows = inHouseOn(db(), column, dtpArvDep->date());
    if (rows.isEmpty()) {
        notFound(dtpArvDep);
        return;
    }
    // Created after the question, so the busy pointer does not stand over a message that waits for
    // an answer.
    BusyPointer busy;
    showInHouseRows(rows);
}

// Runs from the Show button, from Enter, from a choice in the list and on leaving the box. Several
// of these can come with nothing typed, and the empty name then ends the search without a message.
void frmroomcntl::prcSearchByCompanyCountry()
{
    const QString name = cboCompany->currentText();
    if (name.isEmpty())
        return;
    // The same box serves both parameters: "Company Name" looks in nameco, anything else in nat.
    const QString column = cboParameter->currentText() == QLatin1String("Company Name") ? QStringLiteral("nameco")
                                                                                         : QStringLiteral("nat");
    const RecordSet rows = inHouseNamed(db(), column, name);
    if (rows.isEmpty()) {
        notFound(cboCompany);
        return;
    }
    BusyPointer busy;
    showInHouseRows(rows);
}

// Finds guests whose chosen column starts with the typed text. A first query only asks whether
// there is such a guest, and the rows are read when the answer is yes.
void frmroomcntl::prcSearchByText()
{
    const QString typed = txtArea->text();
    const QString column = searchColumn(cboParameter->currentText());
    // No parameter chosen gives no column, and an empty text would match everyone, so both end the
    // search before a query is made.
    if (typed.isEmpty() || column.isEmpty())
        return;
    Database& d = db();
    if (!anyInHouseStartingWith(d, column, typed)) {
        notFound(txtArea);
        return;
    }
    BusyPointer busy;
    showInHouseRows(inHouseStartingWith(d, column, typed));
}

// "N/A" first, then the names in ascending order.
static void fillNames(QComboBox* c, const RecordSet& rs)
{
    c->clear();
    c->addItem(QStringLiteral("N/A"));
    // The read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        if (!row.field(0).isNull())
            c->addItem(variantText(row.field(0)));
}

void frmroomcntl::prcFillCompanyList()
{
    fillNames(cboCompany, db().query(QStringLiteral("SELECT FullName FROM MKTVendors ORDER BY FullName")));
}

void frmroomcntl::prcFillCountryList()
{
    fillNames(cboCompany, db().query(QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat")));
}

// Shows the criterion control that fits the parameter and hides the other two. cmdShow3_Click
// chooses its search by which one is hidden, so a new parameter has to leave exactly one of them
// showing.
void frmroomcntl::cboParameter_Click()
{
    const QString p = cboParameter->currentText();
    if (p == QLatin1String("Company Name") || p == QLatin1String("Country")) {
        if (p == QLatin1String("Company Name"))
            prcFillCompanyList();
        else
            prcFillCountryList();
        // Comes after the filling, because the first item added to an empty combo box becomes
        // current and would overwrite the prompt.
        cboCompany->setEditText(p == QLatin1String("Company Name") ? QStringLiteral("Enter your company name here")
                                                                   : QStringLiteral("Enter your country name here"));
        cboCompany->show();
        txtArea->hide();
        dtpArvDep->hide();
    } else if (p == QLatin1String("Arrival Date") || p == QLatin1String("Departure Date")) {
        dtpArvDep->show();
        txtArea->hide();
        cboCompany->hide();
    } else {
        // All remaining parameters are searched by typed text, so the list is emptied and the text
        // box starts blank.
        formkit::emptyList(cboCompany);
        cboCompany->hide();
        dtpArvDep->hide();
        txtArea->clear();
        txtArea->show();
    }
}

// Entering the box takes away the prompt that cboParameter_Click put there, so the prompt is not
// searched as a name.
void frmroomcntl::cboCompany_GotFocus() { formkit::emptyList(cboCompany); }

void frmroomcntl::txtArea_GotFocus()
{
    // A text can be searched only in a chosen column, so without a parameter the focus goes to the
    // list where one is picked.
    if (cboParameter->currentText().isEmpty())
        cboParameter->setFocus();
}

// ------------------------------------------------------------------ arrival double click

void frmroomcntl::msgAdvanceBooking_DblClick()
{
    const int row = msgAdvanceBooking->currentRow();
    // Row 0 and the -1 of no current row are both passed over.
    if (row < 1)
        return;
    // Column 2 is the booking number. A row without one, such as an unused row of the grid, is
    // ignored.
    const QString booking = grid::text(msgAdvanceBooking, row, 2);
    if (booking.isEmpty())
        return;
    // Cancel is the default, and it leaves both the booking and the chart untouched.
    const ui::Answer a = ui::msgBox(QStringLiteral("'YES' to check-in this reservation\n'NO' to save information in profile"),
                                    ui::Icon::Question, QStringLiteral("Message"), ui::Buttons::YesNoCancel,
                                    ui::Answer::Cancel);
    if (a == ui::Answer::Yes) {
        // Opened by name, so the registration's right is checked as the
        // menu's is: a clerk without it gets the refusal, the chart stays
        // and the booking is not taken over.
        if (!windows::open(QStringLiteral("frmhotel2")))
            return;
        frmhotel2& reg = form<frmhotel2>();
        // The new registration is begun first and the booking's values are written into it
        // afterwards. The booking number has to be in m_bookingNo before prcReservationCheckIn,
        // which reads the reservation by it.
        reg.cmdNew_Click();
        m_bookingNo = booking;
        prcReservationCheckIn();
        frmhotel2::setTag(reg.txtadreg, booking);
        // The box shows only the first eight characters while the tag keeps the whole number: of a
        // twelve-character number the last four are found in the tag alone. This comes after
        // prcReservationCheckIn, which writes the same box.
        reg.txtadreg->setText(booking.left(8));
        // Closing the chart is the last step, as the booking number and the steps above still use
        // this window.
        Unload();
    } else if (a == ui::Answer::No) {
        prcReservationToProfile();
    }
}

// Opens the guest profile with the booking's details filled in. The details travel as a map from
// control name to value, together with the entries that start a new profile and place the focus.
void frmroomcntl::prcReservationToProfile()
{
    const int row = msgAdvanceBooking->currentRow();
    m_bookingNo = grid::text(msgAdvanceBooking, row, 2);
    QVariantMap how{{QStringLiteral("cmdNew_Click"), true},
                    {QStringLiteral("SSTabProfile"), 0},
                    {QStringLiteral("FrameMain"), true},
                    {QStringLiteral("lblRegistrationNo"), m_bookingNo},
                    {QStringLiteral("focus"), QStringLiteral("cboTitle")}};
    RecordSet rs = db().query(QStringLiteral("SELECT GuestTitle, First_name, Last_name, Nationality, Compay_Name, phone, "
                                             "address, PassportNo, remark FROM reseSub WHERE RegProof = ?"),
                              {m_bookingNo});
    // A booking that is not found in reseSub still opens the profile, with the booking number and
    // no personal details.
    if (!rs.isEmpty()) {
        // Each pair is the control on the profile form and the column it is filled from. One phone
        // number goes into both mobile boxes, and the address column into both e-mail boxes.
        const char* controls[][2] = {{"cboTitle", "GuestTitle"}, {"txtFirstName", "First_name"},
                                     {"txtLastName", "Last_name"}, {"cboNationality", "Nationality"},
                                     {"cboCompany", "Compay_Name"}, {"txtMobile1", "phone"}, {"txtMobile2", "phone"},
                                     {"txtEmail1", "address"},  {"txtEmail2", "address"},
                                     {"txtPassport", "PassportNo"}, {"txtRemarks", "remark"}};
        for (const auto& c : controls)
            how.insert(QString::fromLatin1(c[0]), rs.text(QString::fromLatin1(c[1])));
    }
    windows::open(QStringLiteral("frmGuestProfile"), how);
    // The profile form numbers the profile itself when it is saved.
    G().ProfileId = 0;
}

// Copies a reservation into the open registration form. readReservationHandOver does the reading
// and the checks; both refusals return before any box is written, so a refused booking does not
// leave the form half filled.
void frmroomcntl::prcReservationCheckIn()
{
    const ReservationHandOver h = readReservationHandOver(db(), m_bookingNo, G().BusinessDate);
    if (h.kind == ReservationHandOver::NotValid) {
        ui::msgBox(QStringLiteral("This reservation is not valid...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    if (h.kind == ReservationHandOver::NotReady) {
        ui::msgBox(QStringLiteral("This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\n"
                                  "Make it clear...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // This is the same registration window the double click has opened, already set to a new
    // entry.
    frmhotel2& f = form<frmhotel2>();
    // Taken once as text for the time box; the two time editors further down read the clock for
    // themselves.
    const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    f.txt1[1]->setText(h.firstName);
    f.txt1[0]->setText(h.lastName);
    f.txt1[2]->setText(h.passport);
    f.Combo1->setCurrentText(h.nationality);
    f.txtregno->setText(h.email);
    f.cboPerson->setCurrentText(h.persons);
    f.txt1[14]->setText(h.nights);
    f.txt1[24]->setText(h.departure);
    f.txt1[9]->setText(h.localCompany);
    f.cboCompany->setCurrentText(h.company);
    f.txt1[28]->setText(h.remarks);
    f.txt1[15]->setText(h.room);
    f.txt1[20]->setText(h.roomType);
    f.txt1[19]->setText(h.usdRent);
    f.txt1[21]->setText(h.discountPct);
    f.txt1[3]->setText(h.placeOfIssue);
    f.txt1[7]->setText(h.address);
    f.txtDesignation->setText(h.designation);
    // The hand-over brings no visa details and no issue dates, so the texts are set to "N/A" and
    // the dates to 1 January 1900.
    f.txtVisaNo->setText(QStringLiteral("N/A"));
    f.txtVisaIssuePlace->setText(QStringLiteral("N/A"));
    f.txt1[4]->setText(QStringLiteral("01/01/1900"));
    f.txt1[5]->setText(QStringLiteral("01/01/1900"));
    f.dtpPpIssueDate->setDate(QDate(1900, 1, 1));
    // A date editor ignores an invalid date and would keep the one it had, so a missing birth date
    // is replaced by an explicit one.
    f.dtpBirthDate->setDate(h.birthDate.isValid() ? h.birthDate : QDate(1900, 1, 1));
    f.dtpVisaIssueDate->setDate(QDate(1900, 1, 1));
    f.dtpCheckInTime->setTime(QTime::currentTime());
    f.dtpCheckOutTime->setTime(QTime::currentTime());
    f.dtpCheckInDate->setDate(h.checkIn);
    f.dtpCheckOutDate->setDate(h.checkOut);
    f.Combo4->setCurrentText(h.occupation);
    // Both boxes get the same source. Without one the first entry of each list is chosen, rather
    // than an empty text.
    for (QComboBox* c : {f.cboRefrenceBy, f.cboReferencePesk}) {
        if (h.businessSource.isEmpty())
            c->setCurrentIndex(0);
        else
            c->setCurrentText(h.businessSource);
    }
    f.Combo3->setCurrentText(QStringLiteral("N/A"));
    f.txt1[11]->setText(QStringLiteral("N/A"));
    f.txt1[12]->setText(ShortDate(G().BusinessDate));
    f.txt1[13]->setText(now);
    f.txt1[25]->setText(QStringLiteral("12:00:00"));
    f.txt1[18]->setText(QStringLiteral("0"));
    f.txtadreg->setText(h.reservationNo);
    f.Combo2->setCurrentText(QStringLiteral("RESERVATION"));
    f.cboTitle->setCurrentText(h.title);
    f.cboMF->setCurrentText(h.sex);
    f.lblUpgrade->setText(h.upgrade);
    f.txtService->setText(h.servicePct);
    f.txtTax->setText(h.vatPct);
    f.txtDrop->setText(h.dropDetails);
    f.cboDrop->setCurrentText(h.drop);
    // A plain member and not a control, so the reference is carried along without being seen in a
    // box here.
    f.strRegReference = h.reference;
    G().ProfileId = qint16(h.profileId);
    f.txt1[17]->setText(h.extraBed);
    // These three amounts are written only if the reservation has them; otherwise the boxes keep
    // what the registration form put there. The discount amount below is written in every case.
    if (!h.offeredRate.isEmpty())
        f.txtNewDollerRate->setText(h.offeredRate);
    if (!h.takaRent.isEmpty())
        f.txt1[22]->setText(h.takaRent);
    if (!h.rackTaka.isEmpty())
        f.txtBtaka->setText(h.rackTaka);
    f.txt1[23]->setText(h.discountAmount);
    if (h.hasMobile)
        f.cboGuestInfo->setText(h.mobile);
    // The form is unlocked after it has been filled, and before the focus is set for the clerk to
    // go on.
    f.unLockAllTxtBox();
    // Box 15 holds the room. With a room given, the clerk goes on at box 19, the dollar rent; if
    // it reads as zero, the box is emptied and gets the focus, so that a room is entered first.
    if (!entry::boxAmount(f.txt1[15]).isZero()) {
        f.txt1[19]->setFocus();
    } else {
        f.txt1[15]->clear();
        f.txt1[15]->setFocus();
    }
}

}  // namespace hotel
