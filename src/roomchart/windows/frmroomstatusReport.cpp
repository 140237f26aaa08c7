/*
 * Lets the clerk choose which rooms a status report covers, then prepares the data and launches
 * the report. The four radio buttons decide the choice, and clicking one opens the boxes that
 * belong to it and closes the others. Loading fills the room and type lists from the database,
 * while the statuses come from reportStatuses(). Preview turns the state of the controls into one
 * StatusReportChoice, which serves both the preparation and the report request.
 */
#include "frmroomstatusReport.h"

#include "roomchart/statusreport.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using namespace roomchart;

frmroomstatusReport::frmroomstatusReport()
{
    setWindowTitle(QStringLiteral("Room Status Report"));
    auto* v = new QVBoxLayout(this);
    // The four radio buttons share this form as their parent, so Qt lets only one be checked at a
    // time; cmdpreview_Click relies on that.
    OptionAll = new QRadioButton(QStringLiteral("All For Today"), this);
    OptionRoomRang = new QRadioButton(QStringLiteral("Room Range Wise"), this);
    OptionRoomType = new QRadioButton(QStringLiteral("Room Type Wise"), this);
    OptionStatus = new QRadioButton(QStringLiteral("Room Status Wise"), this);
    // The option handlers listen to clicked, which setChecked does not emit, so OptionAll_Click
    // does not run for this first choice.
    OptionAll->setChecked(true);
    FrameDuration = new QGroupBox(QStringLiteral("Duration"), this);
    auto* range = new QHBoxLayout(FrameDuration);
    cboRoomFirst = new QComboBox(FrameDuration);
    cboRoomSecond = new QComboBox(FrameDuration);
    range->addWidget(cboRoomFirst);
    range->addWidget(new QLabel(QStringLiteral("To"), FrameDuration));
    range->addWidget(cboRoomSecond);
    // Disabling the group box also disables the two room boxes inside it, so the handlers switch
    // the range through the frame alone.
    FrameDuration->setEnabled(false);
    cboRoomType = new QComboBox(this);
    cboRoomStatus = new QComboBox(this);
    cboRoomStatus->addItems(reportStatuses());
    cboRoomStatus->setCurrentIndex(-1);
    cmdpreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    v->addWidget(OptionAll);
    v->addWidget(OptionRoomRang);
    v->addWidget(FrameDuration);
    v->addWidget(OptionRoomType);
    v->addWidget(cboRoomType);
    v->addWidget(OptionStatus);
    v->addWidget(cboRoomStatus);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdpreview);
    b->addWidget(cmdClose);
    v->addLayout(b);
    onSignal(OptionAll, &QRadioButton::clicked, this, [this] { OptionAll_Click(); });
    onSignal(OptionRoomRang, &QRadioButton::clicked, this, [this] { OptionRoomRang_Click(); });
    onSignal(OptionRoomType, &QRadioButton::clicked, this, [this] { OptionRoomType_Click(); });
    onSignal(OptionStatus, &QRadioButton::clicked, this, [this] { OptionStatus_Click(); });
    onClick(cmdpreview, this, &frmroomstatusReport::cmdpreview_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{OptionAll, "OptionAll"}, {OptionRoomRang, "OptionRoomRang"},
                           {OptionRoomType, "OptionRoomType"}, {OptionStatus, "OptionStatus"},
                           {FrameDuration, "FrameDuration"}, {cboRoomFirst, "cboRoomFirst"},
                           {cboRoomSecond, "cboRoomSecond"}, {cboRoomType, "cboRoomType"},
                           {cboRoomStatus, "cboRoomStatus"}, {cmdpreview, "cmdpreview"}, {cmdClose, "cmdClose"}});
}

void frmroomstatusReport::Form_Load()
{
    CenterForm(this, 0);
    Database& d = db();
    // One filter and order serves both ends of the range, so the two boxes offer the same rooms.
    const QString rooms = QStringLiteral("WHERE %1 ORDER BY Room_No").arg(withoutPseudoRooms(QStringLiteral("Room_No")));
    FillComboFromTable(d, cboRoomFirst, QStringLiteral("Room_No"), QStringLiteral("rlist"), rooms);
    FillComboFromTable(d, cboRoomSecond, QStringLiteral("Room_No"), QStringLiteral("rlist"), rooms);
    // The type 'FOLIO' is kept out of the list and so cannot be chosen for a report.
    FillComboFromTable(d, cboRoomType, QStringLiteral("Roomno_type"), QStringLiteral("type"),
                       QStringLiteral("WHERE Roomno_type <> 'FOLIO' ORDER BY Roomno_type"));
}

void frmroomstatusReport::OptionAll_Click()
{
    FrameDuration->setEnabled(false);
    cboRoomStatus->setEnabled(false);
    cboRoomType->setEnabled(false);
    cmdpreview->setFocus();
}

// The frame is enabled before the focus moves, because Qt ignores setFocus on a disabled widget.
// The type and status handlers keep the same order.
void frmroomstatusReport::OptionRoomRang_Click()
{
    FrameDuration->setEnabled(true);
    cboRoomStatus->setEnabled(false);
    cboRoomType->setEnabled(false);
    cboRoomFirst->setFocus();
}

void frmroomstatusReport::OptionRoomType_Click()
{
    FrameDuration->setEnabled(false);
    cboRoomStatus->setEnabled(false);
    cboRoomType->setEnabled(true);
    cboRoomType->setFocus();
}

void frmroomstatusReport::OptionStatus_Click()
{
    FrameDuration->setEnabled(false);
    cboRoomType->setEnabled(false);
    cboRoomStatus->setEnabled(true);
    cboRoomStatus->setFocus();
}

// Nothing here checks the boxes: an unchosen status goes into the choice as an empty text.
void frmroomstatusReport::cmdpreview_Click()
{
    BusyPointer busy;
    StatusReportChoice c;
    // All is the fallback when none of the other three is checked.
    c.option = OptionRoomRang->isChecked()   ? StatusOption::RoomRange
             : OptionRoomType->isChecked()   ? StatusOption::RoomType
             : OptionStatus->isChecked()     ? StatusOption::RoomStatus
                                             : StatusOption::All;
    // All four texts are copied whatever the option, and a disabled box still returns its text.
    // With the range option and rooms 101 to 110, c holds RoomRange, "101" and "110", plus
    // whatever the type and status boxes show; c.option tells which choice was made.
    c.firstRoom = cboRoomFirst->currentText();
    c.lastRoom = cboRoomSecond->currentText();
    c.roomType = cboRoomType->currentText();
    c.status = cboRoomStatus->currentText();
    Database& d = db();
    // The preparation has to finish before the launch, which uses the same choice and this
    // workstation's name. The launch stays outside the retried lambda, so a repeated try does not
    // open the report again.
    d.retrying([&] { prepareStatusReport(d, c); });
    report::ReportLaunch(CrystalReport1, statusReportRequest(c, d.workstation()));
}

void frmroomstatusReport::cmdClose_Click() { Unload(); }

}  // namespace hotel
