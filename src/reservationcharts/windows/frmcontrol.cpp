/*
 * Gathers a date range and a room type, has the availability functions build the figures, and
 * paints the result into a grid. A view runs in a fixed order: purge stale nights, build the chart
 * into m_chart, reset the grid, write the labels and room totals, then add one column per booked
 * date. The drawing methods read m_chart and DayCount, so both must be set before they run. The
 * prints take their range from the date pickers at the moment of the click, and their buttons open
 * only after a build.
 */
#include "frmcontrol.h"

#include "core/businessdate.h"
#include "core/context.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using namespace availability;

namespace {

// The chart's colours as the program has always written them (&HBBGGRR);
// values from &H80000000 up name the system's colours.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kDarkRed = 0xC0;
constexpr quint32 kCyan = 0xFFFF00;
constexpr quint32 kPaleCyan = 0xFFFFC0;
constexpr quint32 kYellow = 0xFFFF;
constexpr quint32 kGreen = 0xC000;
constexpr quint32 kBlack = 0;
constexpr quint32 kWindow = 0x80000005;
constexpr quint32 kWindowText = 0x80000008;

// Codes hold blue in the high byte and red in the low one, the reverse of QColor's argument order:
// 0xFFFFC0 gives red 0xC0, green 0xFF, blue 0xFF. The two system codes are tested first, since
// their low bytes are no colour.
QColor colour(quint32 bgr, const QPalette& palette)
{
    if (bgr == kWindow)
        return palette.color(QPalette::Base);
    if (bgr == kWindowText)
        return palette.color(QPalette::Text);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Twips of the grid's column widths, as pixels on a 96-dpi screen.
int twips(int t) { return t / 15; }

const char* const kDateText = "MM/dd/yyyy";

// Reads the text with the C locale, so regional settings don't matter. The second form takes a
// month or day typed without its leading zero, such as 1/5/2021 for January 5. Text that fits
// neither form gives an invalid date, which txtLdate_LostFocus tests for.
QDate dateOfText(const QString& text)
{
    for (const char* f : {"MM/dd/yyyy", "M/d/yyyy"}) {
        const QDate d = QLocale::c().toDate(text.trimmed(), QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return QDate();
}

QString number(int n) { return QString::number(n); }

}  // namespace

frmcontrol::frmcontrol(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmcontrol"));
    setWindowTitle(QStringLiteral("Reservation Control Chart Occupied,Vacant,Occupancy"));

    ProgressBar1 = formkit::named(new QProgressBar(this), "ProgressBar1");
    dtpFirst = formkit::named(new QDateEdit(this), "dtpFirst");
    dtpSecond = formkit::named(new QDateEdit(this), "dtpSecond");
    dtpStatusDate = formkit::named(new QDateEdit(this), "dtpStatusDate");
    for (QDateEdit* d : {dtpFirst, dtpSecond, dtpStatusDate}) {
        d->setDisplayFormat(longDateFormat());
        d->setCalendarPopup(true);
    }
    cboRoomStatus = formkit::named(new QComboBox(this), "cboRoomStatus");
    cboRoomStatus->setEditable(false);
    cmdShow = formkit::button(this, "cmdShow", "&View");
    cmdprint = formkit::button(this, "cmdprint", "&Report");
    cmdprint2 = formkit::button(this, "cmdprint2", "&Forecast");
    cmdclose = formkit::button(this, "cmdclose", "&Close");
    cmdRefresh = formkit::button(this, "cmdRefresh", "Re&fresh");
    cmdContShet = formkit::button(this, "cmdContShet", "Process");
    cmdSheet = formkit::button(this, "cmdSheet", "Control Sheet");
    txtFdate = formkit::line(this, "txtFdate");
    txtLdate = formkit::line(this, "txtLdate");
    FlxGrid1 = formkit::named(new QTableWidget(this), "FlxGrid1");
    FlxGrid1->horizontalHeader()->hide();
    FlxGrid1->verticalHeader()->hide();
    FlxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The design keeps the purge's own button out of sight (the view runs
    // it) and the control sheet's two buttons hidden.
    cmdRefresh->setVisible(false);
    cmdContShet->setVisible(false);
    cmdSheet->setVisible(false);
    // The prints stay closed until cmdShow_Click has finished a view, and the sheet's print until
    // cmdContShet_Click has built its tables.
    cmdprint->setEnabled(false);
    cmdprint2->setEnabled(false);
    cmdSheet->setEnabled(false);

    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 0);
    dates->addWidget(txtFdate, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("To Date"), this), 0, 2);
    dates->addWidget(txtLdate, 0, 3);
    dates->addWidget(dtpFirst, 1, 1);
    dates->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2);
    dates->addWidget(dtpSecond, 1, 3);
    dates->addWidget(dtpStatusDate, 1, 4);
    dates->addWidget(new QLabel(QStringLiteral("Room Type :"), this), 1, 5);
    dates->addWidget(cboRoomStatus, 1, 6);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdShow, cmdprint, cmdprint2, cmdclose, cmdRefresh, cmdContShet, cmdSheet})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(dates);
    lay->addLayout(buttons);
    lay->addWidget(FlxGrid1, 1);
    lay->addWidget(ProgressBar1);

    onClick(cmdShow, this, &frmcontrol::cmdShow_Click);
    onClick(cmdprint, this, &frmcontrol::cmdprint_Click);
    onClick(cmdprint2, this, &frmcontrol::cmdprint2_Click);
    onClick(cmdclose, this, &frmcontrol::cmdClose_Click);
    onClick(cmdRefresh, this, &frmcontrol::cmdRefresh_Click);
    onClick(cmdContShet, this, &frmcontrol::cmdContShet_Click);
    onClick(cmdSheet, this, &frmcontrol::cmdSheet_Click);

    formkit::onLeave(dtpFirst, guardedCall(this, &frmcontrol::dtpFirst_LostFocus), formkit::asField);
    formkit::onLeave(dtpStatusDate, guardedCall(this, &frmcontrol::dtpStatusDate_LostFocus), formkit::asField);
    formkit::onEnter(dtpStatusDate, guardedCall(this, &frmcontrol::dtpStatusDate_KeyDown), formkit::asField);
    formkit::onFocus(txtFdate, guardedCall(this, &frmcontrol::txtFdate_GotFocus), formkit::asField);
    formkit::onFocus(txtLdate, guardedCall(this, &frmcontrol::txtLdate_GotFocus), formkit::asField);
    formkit::onLeave(txtLdate, guardedCall(this, &frmcontrol::txtLdate_LostFocus), formkit::asField);
    formkit::onEnter(txtLdate, [this] { focusNextChild(); }, formkit::asField);
    // Typing over the date: the character at the caret is chosen first.
    formkit::onKey(txtLdate, [this](QKeyEvent* k) {
        const int key = k->key();
        // Enter and these arrows move the caret or the focus; selecting a character first would
        // disturb that movement.
        if (!formkit::isEnter(k) && key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right)
            txtLdate_KeyPress();
        return false;
    });
}

void frmcontrol::Form_Load()
{
    move(0, 0);
    const QDate business = G().BusinessDate;
    txtFdate->setText(business.toString(QString::fromLatin1(kDateText)));
    txtLdate->setText(business.toString(QString::fromLatin1(kDateText)));
    dtpStatusDate->setDate(business);
    dtpFirst->setDate(business);
    dtpSecond->setDate(business);
    // A full bar is the resting state; the drawing and build steps set it back to 0 and fill it
    // again.
    ProgressBar1->setValue(ProgressBar1->maximum());
    cboRoomStatus->addItems(roomTypeChoices(db()));
    // No type is chosen at the start; cmdShow_Click then falls back to the first entry, which is
    // "ALL TYPES".
    cboRoomStatus->setCurrentIndex(-1);
}

// The namespace qualifier is needed: without it the name would find this member, not the function
// that takes a database.
QDate frmcontrol::storedBusinessDate() { return hotel::storedBusinessDate(db()); }

// ---------------------------------------------------------------- view

void frmcontrol::cmdShow_Click()
{
    BusyPointer busy;
    // The purge must come before the build, because the chart counts the room-nights that are left
    // in tblRoomControlTARN.
    cmdRefresh_Click();
    // Both ends count: from 01/05/2021 to January 11 is six days apart, so DayCount is 7. A last
    // date before the one in txtFdate gives 0 or less, which FlxDisplay covers with its minimum of
    // two columns.
    DayCount = int(dateOfText(txtFdate->text()).daysTo(dtpSecond->date())) + 1;
    if (cboRoomStatus->currentText().isEmpty())
        cboRoomStatus->setCurrentIndex(0);

    ChartInput in;
    in.first = dtpFirst->date();
    in.last = dtpSecond->date();
    in.firstDay = dateOfText(txtFdate->text());
    in.type = cboRoomStatus->currentText();
    // Kept in the member because the drawing methods below take their figures from it; none of
    // them queries the database.
    m_chart = buildChart(db(), in);

    ProgressBar1->setValue(0);
    ClearChartGrid();
    ProgressBar1->setValue(0);
    FlxDisplay();
    ProgressBar1->setValue(0);
    // Both branches draw the same rows from the same chart and differ in the colours they pass to
    // drawDays.
    if (m_chart.allTypes)
        FillOccupancyAllTypes();
    else
        FillOccupancyOneType();
    // Reached only when the build and the drawing have returned, so a failure on the way leaves
    // the buttons as they were. Each print closes its own button again, which makes a new view
    // necessary before the next print.
    cmdprint->setEnabled(true);
    cmdprint2->setEnabled(true);
}

void frmcontrol::ClearChartGrid()
{
    ProgressBar1->setMaximum(5);
    ProgressBar1->setValue(3);
    FlxGrid1->clearContents();
    ProgressBar1->setValue(5);
    // A passing size: FlxDisplay sets the rows and columns from the chart straight after.
    FlxGrid1->setRowCount(16);
    FlxGrid1->setColumnCount(23);
    FlxGrid1->setCurrentCell(1, 1);
}

void frmcontrol::FlxDisplay()
{
    const int types = int(m_chart.types.size());
    ProgressBar1->setMaximum(types + 1);
    ProgressBar1->setValue(0);
    FlxGrid1->clearContents();
    // One header row, the type rows and five summary rows: with 10 types that is 16 rows, the
    // header in row 0, the types in rows 1 to 10 and the percentage in row 15.
    FlxGrid1->setRowCount(types + 6);
    // Without a day to show there is still the TOTAL column.
    FlxGrid1->setColumnCount(m_chart.labelsOnly ? 2 : qMax(2, DayCount + 1));
    int r = 1;
    for (const ChartType& t : m_chart.types) {
        setCell(r, 0, t.name, kWindow, kWindowText);
        setTotalCell(r, number(t.rooms));
        ++r;
    }
    // After the loop r is the number of types plus one, the same row that drawDays computes as its
    // first; the two must stay in step, or figures land beside the wrong labels.
    setCell(r, 0, QStringLiteral("TOTAL ROOM"), kWindow, kWindowText);
    setTotalCell(r, number(m_chart.roomCount));
    setCell(r + 1, 0, QStringLiteral("OCCUPIED ROOM"), kWindow, kWindowText);
    setCell(r + 2, 0, QStringLiteral("OUT OF ORDER"), kWindow, kWindowText);
    setCell(r + 3, 0, QStringLiteral("VACANT ROOM"), kWindow, kWindowText);
    setCell(r + 4, 0, QStringLiteral("% OF OCCUPENCY"), kWindow, kWindowText);
    ProgressBar1->setValue(types + 1);
    SetChartHeader();
}

void frmcontrol::SetChartHeader()
{
    setCell(0, 0, QStringLiteral("ROOM STATUS/DATE"), kWindow, kWindowText);
    setCell(0, 1, QStringLiteral("TOTAL"), kWindow, kWindowText);
    FlxGrid1->setColumnWidth(0, twips(2600));
    FlxGrid1->setColumnWidth(1, twips(600));
    // Widths reach only the columns that exist now, so drawDays calls this again once the final
    // column count is set. The divisions drop the remainder: 2600 twips become 173 pixels, 600
    // become 40 and 1000 become 66.
    for (int c = 2; c < FlxGrid1->columnCount(); ++c)
        FlxGrid1->setColumnWidth(c, twips(1000));
}

void frmcontrol::FillOccupancyAllTypes() { drawDays(kCyan, kBlack); }

void frmcontrol::FillOccupancyOneType() { drawDays(kPaleCyan, kWindowText); }

void frmcontrol::drawDays(quint32 roomsBackground, quint32 text)
{
    const int first = int(m_chart.types.size()) + 1;  // the "TOTAL ROOM" row
    int c = 2;
    // Dates without a booked room-night are absent from the list, so columns follow the list and
    // not the calendar: with bookings on the 5th and the 8th only, those two dates stand side by
    // side in columns 2 and 3.
    for (const ChartDay& day : m_chart.days) {
        ProgressBar1->setMaximum(6);
        ProgressBar1->setValue(0);
        setCell(0, c, day.date.toString(QStringLiteral("dd/MM/yyyy")), kWindow, kWindowText);
        // Each type's nights in its own row; nights of a type without a row
        // count in the totals only.
        for (int r = 0; r < m_chart.types.size(); ++r) {
            // The nights are stored under trimmed upper-case keys, so the displayed name must pass
            // through typeKey to be found. A type with no nights on the date keeps a blank cell,
            // not a 0.
            const auto it = day.booked.constFind(typeKey(m_chart.types[r].name));
            if (it != day.booked.constEnd())
                setCell(r + 1, c, number(it.value()), kDarkRed, kWindow);
        }
        setCell(first, c, number(day.rooms), roomsBackground, text);
        setCell(first + 1, c, number(day.occupied), kDarkRed, kWindow);
        setCell(first + 2, c, number(day.outOfOrder), kYellow, text);
        setCell(first + 3, c, number(day.vacant), kGreen, text);
        // Blank when the percentage had no divisor above 0.
        setCell(first + 4, c, day.percentage, kDarkRed, kWindow);
        ProgressBar1->setValue(6);
        ++c;
    }
    // Cuts away the columns FlxDisplay prepared for dates that turned out to have no bookings. It
    // must follow the loop, since setCell may have widened the grid.
    FlxGrid1->setColumnCount(m_chart.gridColumns());
    SetChartHeader();
    ProgressBar1->setValue(ProgressBar1->maximum());
}

void frmcontrol::setCell(int row, int column, const QString& text, quint32 background, quint32 foreground)
{
    // The grid grows to fit the cell. drawDays depends on this: for seven days FlxDisplay prepares
    // 8 columns, while seven booked dates run up to column 8 and need 9.
    if (row >= FlxGrid1->rowCount())
        FlxGrid1->setRowCount(row + 1);
    if (column >= FlxGrid1->columnCount())
        FlxGrid1->setColumnCount(column + 1);
    auto* item = new QTableWidgetItem(text);
    item->setBackground(colour(background, FlxGrid1->palette()));
    item->setForeground(colour(foreground, FlxGrid1->palette()));
    // The table takes ownership of the new item and deletes the one it replaces, so redrawing a
    // cell leaks nothing.
    FlxGrid1->setItem(row, column, item);
}

void frmcontrol::setTotalCell(int row, const QString& text) { setCell(row, 1, text, kLightGreen, kWindowText); }

// ---------------------------------------------------------------- prints

void frmcontrol::cmdprint_Click()
{
    cmdprint->setEnabled(false);
    // The print reads this workstation's tblRoomControlNew, which a one-type view does not
    // rebuild; after such a view it still holds the last all-types figures.
    report::ReportLaunch(CrystalReport2, chartReport(db(), dtpFirst->date(), dtpSecond->date()));
}

void frmcontrol::cmdprint2_Click()
{
    cmdprint2->setEnabled(false);
    // This print takes no database connection here and uses none of the chart's work tables; it
    // depends on the range alone.
    report::ReportLaunch(CrystalReport3, forecastReport(dtpFirst->date(), dtpSecond->date()));
}

void frmcontrol::cmdSheet_Click()
{
    // Closed until cmdContShet_Click has rebuilt the sheet's tables.
    cmdSheet->setEnabled(false);
    report::ReportLaunch(CrystalReport2, controlSheetReport(db(), dtpFirst->date(), dtpSecond->date()));
}

// ---------------------------------------------------------------- work tables

void frmcontrol::cmdRefresh_Click()
{
    BusyPointer busy;
    // Also called at the start of each view. The purge is a transaction of its own, so its
    // deletions stand even if the chart build after it fails.
    purgeRoomNights(db(), clerkContext().businessDate);
}

void frmcontrol::cmdContShet_Click()
{
    BusyPointer busy;
    ProgressBar1->setValue(0);
    // The order is first date, last date, status date; all three are plain dates, so the compiler
    // would not notice a swap.
    buildControlSheet(db(), SheetRange{dtpFirst->date(), dtpSecond->date(), dtpStatusDate->date()});
    ProgressBar1->setValue(ProgressBar1->maximum());
    cmdSheet->setEnabled(true);
    // The constructor hides this button, and a hidden widget cannot take the focus, hence the
    // test.
    if (cmdSheet->isVisible())
        cmdSheet->setFocus();
}

void frmcontrol::cmdClose_Click() { Unload(); }

// ---------------------------------------------------------------- dates

void frmcontrol::dtpFirst_LostFocus()
{
    // The business date itself is allowed. An earlier date is put back to it after the message and
    // the focus returns to the field. dtpSecond has no such check; a last date before the first
    // makes buildChart return a chart with labels only.
    if (dtpFirst->date() >= G().BusinessDate)
        return;
    ui::msgBox(QStringLiteral("Start date cannot be back date... !!!"), ui::Icon::Information, QStringLiteral("warning"));
    dtpFirst->setDate(G().BusinessDate);
    dtpFirst->setFocus();
}

void frmcontrol::dtpStatusDate_LostFocus()
{
    // The same rule as for the first date: from the business date on, with a reset and the focus
    // returned otherwise.
    if (dtpStatusDate->date() >= G().BusinessDate)
        return;
    ui::msgBox(QStringLiteral("You can not select the back date...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
    dtpStatusDate->setDate(G().BusinessDate);
    dtpStatusDate->setFocus();
}

// Enter goes straight to the room type, whatever the tab order says.
void frmcontrol::dtpStatusDate_KeyDown() { cboRoomStatus->setFocus(); }

void frmcontrol::txtFdate_GotFocus()
{
    // The date is read afresh from the database, because it is the day cmdShow_Click counts from.
    // The focus moves on before the field is disabled, so the code chooses the next field and not
    // Qt. Nothing in this form enables it again, so the date cannot be typed over.
    txtFdate->setText(storedBusinessDate().toString(QString::fromLatin1(kDateText)));
    txtLdate->setFocus();
    txtFdate->setEnabled(false);
}

void frmcontrol::txtLdate_GotFocus()
{
    // Each entry into the field starts again from the stored business date, replacing what was
    // typed before.
    txtLdate->setText(storedBusinessDate().toString(QString::fromLatin1(kDateText)));
    // Position 3 is the first digit of the day: in "01/05/2021" the caret stands before the "05".
    txtLdate->setCursorPosition(3);
}

void frmcontrol::txtLdate_KeyPress()
{
    // Gives overtyping: with the caret at 3 in "01/05/2021" the "0" is selected and the typed
    // digit replaces it, so the text keeps its length. An existing selection is left alone, and at
    // the end of the text there is nothing to select.
    const int at = txtLdate->cursorPosition();
    if (!txtLdate->hasSelectedText() && at < txtLdate->text().size())
        txtLdate->setSelection(at, 1);
}

void frmcontrol::txtLdate_LostFocus()
{
    // A readable date passes the focus to the view button; anything else is cleared and the focus
    // held here. The text itself does not set the range: cmdShow_Click takes the last date from
    // dtpSecond.
    if (dateOfText(txtLdate->text()).isValid()) {
        cmdShow->setEnabled(true);
        cmdShow->setFocus();
        return;
    }
    txtLdate->clear();
    txtLdate->setFocus();
}

}  // namespace hotel
