/*
 * Runs the entry window shared by the day sheets, with columns, captions and some behaviour taken
 * from a SheetDescription. The grid itself is read-only: a text box and a date picker are laid
 * over the current cell, and their value goes back into the cell when it is left. Pressing Enter
 * in the entry date, or Refresh, reads a day into the grid and records it in m_day, which save and
 * delete then work on. Each loaded row carries its stored serial in hidden item data, apart from
 * the number it shows. After a save the grid stays disabled until a day is loaded with Enter.
 */
#include "daysheetwindow.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/placement.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

constexpr int kSerialRole = Qt::UserRole + 1;  // column 0: the serial the row was loaded with

using formkit::button;

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(longDateFormat());
    d->setCalendarPopup(true);
    return d;
}

// The date a date cell offers: its own, or when empty the workstation's,
// which passing through the cell writes into it.
QDate offeredCellDate(const QString& cell)
{
    const QDate d = sales::cellDate(cell);
    return d.isValid() ? d : QDate::currentDate();
}

}  // namespace

// Builds the controls and wires them; no data is read here. Grid row 0 holds the captions and
// column 0 the serial, so the sheet's data starts at cell (1, 1).
DaySheetWindow::DaySheetWindow(const sales::SheetDescription& description) : m_sheet(description)
{
    setObjectName(m_sheet.form);
    setWindowTitle(m_sheet.caption);

    fraCheckOut = new QGroupBox(this);
    fraCheckOut->setObjectName(QStringLiteral("fraCheckOut"));
    DtpEntryDate = datePicker(fraCheckOut, "DtpEntryDate");
    TxtFind = new QLineEdit(fraCheckOut);
    TxtFind->setObjectName(QStringLiteral("TxtFind"));
    lblSysDate = new QLabel(fraCheckOut);
    lblSysDate->setObjectName(QStringLiteral("lblSysDate"));
    lblRoomQuantity = new QLabel(QStringLiteral("Total Record"), fraCheckOut);
    lblRoomQuantity->setObjectName(QStringLiteral("lblRoomQuantity"));

    msgCheckOut = new QTableWidget(fraCheckOut);
    msgCheckOut->setObjectName(QStringLiteral("msgCheckOut"));
    // The table's own headers are hidden because the captions are ordinary items in row 0. Loops
    // over entries therefore start at row 1.
    msgCheckOut->horizontalHeader()->hide();
    msgCheckOut->verticalHeader()->hide();
    // Typing never edits a cell directly; txtGrid and dtpGrid do that on top of the grid.
    msgCheckOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgCheckOut->setSelectionMode(QAbstractItemView::SingleSelection);
    msgCheckOut->setSelectionBehavior(QAbstractItemView::SelectItems);
    const QStringList captions = m_sheet.captions();
    msgCheckOut->setColumnCount(m_sheet.dataColumns() + 1);
    msgCheckOut->setRowCount(2);
    QFont headFont = msgCheckOut->font();
    headFont.setBold(true);
    // Measured in the header's own (bold) letters: a caption measured in the
    // plain ones is wider than its column and wraps onto a second line.
    const QFontMetrics fm(headFont);
    for (int c = 0; c < captions.size() && c < msgCheckOut->columnCount(); ++c) {
        auto* head = new QTableWidgetItem(captions[c].trimmed());
        head->setTextAlignment(Qt::AlignCenter);
        head->setFont(headFont);
        head->setBackground(palette().button());
        // Enabled but not selectable, unlike the cells setTextMatrix creates.
        head->setFlags(Qt::ItemIsEnabled);
        msgCheckOut->setItem(0, c, head);
        // As wide as the caption with its spaces.
        msgCheckOut->setColumnWidth(c, fm.horizontalAdvance(captions[c]) + 12);
    }
    setTextMatrix(1, 0, QStringLiteral("1"));

    txtGrid = new QLineEdit(fraCheckOut);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    txtGrid->hide();
    dtpGrid = datePicker(fraCheckOut, "dtpGrid");
    dtpGrid->setCalendarPopup(false);
    dtpGrid->hide();

    cmdNewRow = button(this, "cmdNewRow", "&New Row");
    Cmddelete = button(this, "Cmddelete", "&Delete");
    cmdadd = button(this, "cmdadd", "&Save");
    cmdRefresh = button(this, "cmdRefresh", "&Refresh");
    cmdprint = button(this, "cmdprint", "&Preview");
    cmdClose = button(this, "cmdClose", "&Close");
    CR.setWindowTitle(QStringLiteral("Sales Report"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Entry Date :"), fraCheckOut));
    top->addWidget(DtpEntryDate);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Find Sl. No. :"), fraCheckOut));
    top->addWidget(TxtFind);
    top->addWidget(lblSysDate);
    auto* work = new QVBoxLayout(fraCheckOut);
    work->addLayout(top);
    work->addWidget(msgCheckOut, 1);
    work->addWidget(lblRoomQuantity);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdRefresh, cmdNewRow, Cmddelete, cmdadd, cmdprint, cmdClose})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(fraCheckOut, 1);
    lay->addLayout(buttons);
    setTabOrder(cmdRefresh, cmdNewRow);

    // The filter catches Enter in all four controls, and also the focus changes of the two cell
    // editors.
    for (QObject* o : {static_cast<QObject*>(DtpEntryDate), static_cast<QObject*>(txtGrid),
                       static_cast<QObject*>(dtpGrid), static_cast<QObject*>(TxtFind)})
        o->installEventFilter(this);
    onSignal(msgCheckOut, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) { ui::guarded([&] { cellChanged(r, c, pr, pc); }); });
    // Needed beside currentCellChanged, which Qt does not send for a click on the cell that is
    // already current.
    onSignal(msgCheckOut, &QTableWidget::cellClicked, this, guardedCall(this, &DaySheetWindow::msgCheckOut_Click));
    onClick(cmdNewRow, this, &DaySheetWindow::cmdNewRow_Click);
    onClick(Cmddelete, this, &DaySheetWindow::Cmddelete_Click);
    onClick(cmdadd, this, &DaySheetWindow::cmdadd_Click);
    onClick(cmdRefresh, this, &DaySheetWindow::cmdRefresh_Click);
    onClick(cmdprint, this, &DaySheetWindow::cmdprint_Click);
    onClick(cmdClose, this, &DaySheetWindow::cmdClose_Click);
}

// Enter is handled by the control it was pressed in and consumed, so it does not reach the base
// form as well. Focus events are acted on and then passed along.
bool DaySheetWindow::eventFilter(QObject* o, QEvent* e)
{
    if (entry::isEnterKey(e)) {
        if (o == DtpEntryDate)
            ui::guarded([&] { DtpEntryDate_KeyDown(); });
        else if (o == txtGrid)
            ui::guarded([&] { txtGrid_KeyPress(); });
        else if (o == dtpGrid)
            ui::guarded([&] { dtpGrid_KeyDown(); });
        else if (o == TxtFind)
            ui::guarded([&] { TxtFind_KeyPress(); });
        else
            return Form::eventFilter(o, e);
        return true;
    }
    // The whole text is selected on entry, so typing replaces the cell's text.
    if (o == txtGrid && e->type() == QEvent::FocusIn)
        txtGrid->selectAll();
    if (o == dtpGrid && e->type() == QEvent::FocusOut)
        formkit::runLeave(dtpGrid, e, [this] { dtpGrid_LostFocus(); });
    return Form::eventFilter(o, e);
}

// The frame is disabled, and the entry date lies inside it, so the user starts with Refresh, which
// has the focus. Refresh enables the frame and moves on to the entry date.
void DaySheetWindow::Form_Load()
{
    move(kDaySheetLeft, 0);
    lblSysDate->setText(ShortDate(G().BusinessDate));
    DtpEntryDate->setDate(G().BusinessDate);
    fraCheckOut->setEnabled(false);
    TxtFind->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdadd->setEnabled(false);
    cmdprint->setEnabled(false);
    cmdRefresh->setFocus();
}

// ---------------------------------------------------------------- the grid

int DaySheetWindow::Rows() const { return msgCheckOut->rowCount(); }
int DaySheetWindow::Cols() const { return msgCheckOut->columnCount(); }
int DaySheetWindow::Row() const { return msgCheckOut->currentRow(); }
int DaySheetWindow::Col() const { return msgCheckOut->currentColumn(); }

// A cell without an item reads as empty text, as does a position outside the grid, so callers need
// no check of their own.
QString DaySheetWindow::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* it = msgCheckOut->item(row, col);
    return it ? it->text() : QString();
}

// Creates the item on the first write to a cell. The position must lie inside the grid.
void DaySheetWindow::setTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* it = msgCheckOut->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        msgCheckOut->setItem(row, col, it);
    }
    it->setText(text);
}

// The stored serial of the row, or 0 for a row that did not come from the database. Save and
// delete rely on this and not on the number shown in column 0.
qint64 DaySheetWindow::loadedSerial(int row) const
{
    const QTableWidgetItem* it = msgCheckOut->item(row, 0);
    return it ? it->data(kSerialRole).toLongLong() : 0;
}

void DaySheetWindow::setLoadedSerial(int row, qint64 serial)
{
    // Writing the cell's own text back makes sure an item exists, which the next line uses
    // unchecked.
    setTextMatrix(row, 0, TextMatrix(row, 0));
    msgCheckOut->item(row, 0)->setData(kSerialRole, serial);
}

void DaySheetWindow::setRows(int rows)
{
    // Changing the row count can move the current cell; with signals on, that would run LeaveCell
    // and EnterCell in the middle of a reload.
    const QSignalBlocker quiet(msgCheckOut);
    // Two rows at least: the captions and one row for entries. Other code writes to row 1 without
    // asking.
    msgCheckOut->setRowCount(qMax(rows, 2));
}

// False for the caption row, the serial column and the -1 Qt gives when there is no current cell.
bool DaySheetWindow::isDataCell(int row, int col) const
{
    return row >= 1 && row < Rows() && col >= 1 && col <= m_sheet.dataColumns();
}

// A real move sends currentCellChanged, and cellChanged does the leaving and entering. Without a
// move that signal does not come, hence the separate branch.
void DaySheetWindow::setCurrentCell(int row, int col)
{
    if (row == Row() && col == Col()) {
        // No move: the cell is entered and shown again all the same.
        EnterCell(row, col);
        msgCheckOut_Click();
        return;
    }
    msgCheckOut->setCurrentCell(row, col);
}

void DaySheetWindow::cellChanged(int row, int col, int prevRow, int prevCol)
{
    // Stops a nested cell change while one is being handled. The Done object lowers the flag on
    // each way out, an exception included; a flag left up would stop the editors from following
    // the grid.
    if (m_moving)
        return;
    m_moving = true;
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{m_moving};
    // Leaving must come first: the editors still hold the old cell's value, and entering loads the
    // new cell's text over it.
    LeaveCell(prevRow, prevCol);
    EnterCell(row, col);
    msgCheckOut_Click();
}

void DaySheetWindow::LeaveCell(int row, int col)
{
    // Only the cell the editors were loaded from takes their value: after a
    // reload or a clearing they belong to no cell.
    if (!isDataCell(row, col) || row != m_editorRow || col != m_editorCol)
        return;
    // Cells hold text, so the picked date is stored in the short form; offeredCellDate turns it
    // back into a date through sales::cellDate.
    if (m_sheet.isDateColumn(col))
        setTextMatrix(row, col, ShortDate(dtpGrid->date()).trimmed());
    else
        setTextMatrix(row, col, txtGrid->text().trimmed());
}

// Loads the matching editor and notes which cell it belongs to, but does not show it;
// msgCheckOut_Click does that.
void DaySheetWindow::EnterCell(int row, int col)
{
    if (!isDataCell(row, col)) {
        // Outside the data cells the editors belong to no cell, so the next LeaveCell writes
        // nothing.
        m_editorRow = m_editorCol = -1;
        return;
    }
    if (m_sheet.isDateColumn(col)) {
        dtpGrid->setDate(offeredCellDate(TextMatrix(row, col)));
    } else {
        txtGrid->setText(TextMatrix(row, col));
    }
    m_editorRow = row;
    m_editorCol = col;
}

// Shows the editor that fits the current cell's column and hides the other. It runs after each
// cell change as well as on a click.
void DaySheetWindow::msgCheckOut_Click()
{
    const int row = Row(), col = Col();
    if (!isDataCell(row, col))
        return;
    if (m_sheet.isDateColumn(col)) {
        txtGrid->hide();
        dtpGrid->show();
        PlaceControlOnCell(dtpGrid, msgCheckOut);
        dtpGrid->setDate(offeredCellDate(TextMatrix(row, col)));
    } else {
        dtpGrid->hide();
        txtGrid->show();
        txtGrid->setFocus();
        PlaceEditorOnCell(txtGrid, msgCheckOut);
        // Loading the text it already holds would drop the selection its
        // focus made, and typing would then add to the text, not replace it.
        if (txtGrid->text() != TextMatrix(row, col))
            txtGrid->setText(TextMatrix(row, col));
    }
    // Repeated here because a click can come without EnterCell, for instance after forgetEditors;
    // without it the typed value would not be stored.
    m_editorRow = row;
    m_editorCol = col;
}

// Enter stores the text trimmed and in upper case, while leaving a cell in another way only trims
// it. The editor must belong to the current cell, or Enter is ignored.
void DaySheetWindow::txtGrid_KeyPress()
{
    const int row = Row(), col = Col();
    if (!isDataCell(row, col) || m_sheet.isDateColumn(col) || row != m_editorRow || col != m_editorCol)
        return;
    const QString text = txtGrid->text().trimmed().toUpper();
    // The editor needs the converted text too: the move below runs LeaveCell, which copies the
    // editor into the cell once more and would bring back the text as typed.
    txtGrid->setText(text);
    setTextMatrix(row, col, text);
    // Enter stays within the row and wraps round: with six data columns, 3 leads to 4 and 6 leads
    // back to 1.
    const int next = col >= m_sheet.dataColumns() ? 1 : col + 1;
    if (next == col) {
        // The only data column: the editor stays on its cell.
        txtGrid->show();
        txtGrid->setFocus();
        return;
    }
    setCurrentCell(row, next);
}

// Stores nothing itself; the move to the next column runs LeaveCell, which writes the date. The
// last column wraps to the first, as in txtGrid_KeyPress.
void DaySheetWindow::dtpGrid_KeyDown()
{
    const int row = Row(), col = Col();
    if (!isDataCell(row, col) || !m_sheet.isDateColumn(col))
        return;
    setCurrentCell(row, col >= m_sheet.dataColumns() ? 1 : col + 1);
}

void DaySheetWindow::dtpGrid_LostFocus() { dtpGrid->hide(); }

// Cuts the link between editors and cell, so that LeaveCell and txtGrid_KeyPress write nothing
// until a cell is entered or clicked again.
void DaySheetWindow::forgetEditors() { m_editorRow = m_editorCol = -1; }

// Brings the grid back to the captions and one empty row numbered 1. m_day is left as it is.
void DaySheetWindow::ClearGrid()
{
    const QSignalBlocker quiet(msgCheckOut);
    for (int r = 1; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (QTableWidgetItem* it = msgCheckOut->item(r, c)) {
                it->setText(QString());
                // The hidden serial has to go along with the text: row 1 survives the clearing and
                // would otherwise still count as a stored entry when saving or deleting.
                it->setData(kSerialRole, QVariant());
            }
    setTextMatrix(1, 0, QStringLiteral("1"));
    msgCheckOut->setRowCount(2);
    msgCheckOut->setColumnCount(m_sheet.dataColumns() + 1);
    txtGrid->clear();
    txtGrid->hide();
    dtpGrid->hide();
    forgetEditors();
}

// ---------------------------------------------------------------- loading

QVector<sales::SheetEntry> DaySheetWindow::readDay()
{
    BusyPointer busy;
    const QVector<sales::SheetEntry> entries = sales::loadDay(db(), m_sheet, DtpEntryDate->date());
    // Remembers which day the rows came from. Save and delete use this date, since the picker may
    // have been changed after the load.
    m_day = DtpEntryDate->date();
    // The editors held the old grid's text: put away, so that no Enter
    // writes it into a cell of the rows read now.
    forgetEditors();
    txtGrid->clear();
    txtGrid->hide();
    dtpGrid->hide();
    showCount(int(entries.size()));
    return entries;
}

// Counts the entries read from the database; rows added with New Row do not change it.
void DaySheetWindow::showCount(int count)
{
    lblRoomQuantity->setText(QStringLiteral(" Total Record = %1").arg(count));
}

// Puts entry k into row k + 1, so three entries need four rows. Rows left from an earlier load are
// overwritten or cut off, and no blank row is added at the end.
void DaySheetWindow::fillRows(const QVector<sales::SheetEntry>& entries)
{
    const QSignalBlocker quiet(msgCheckOut);
    setRows(int(entries.size()) + 1);
    for (int k = 0; k < entries.size(); ++k) {
        const int row = k + 1;
        setTextMatrix(row, 0, QString::number(entries[k].slNo));
        // Both the shown and the hidden serial start out equal; the hidden one marks the row as
        // stored.
        setLoadedSerial(row, entries[k].slNo);
        // Cell texts count from 0 but grid columns from 1; an entry with fewer texts than columns
        // leaves the rest empty.
        for (int c = 1; c <= m_sheet.dataColumns(); ++c)
            setTextMatrix(row, c, entries[k].cells.value(c - 1));
    }
}

// Expects column 1 to be a text column, as it shows txtGrid whatever the column's kind.
void DaySheetWindow::openEditorOnFirstCell()
{
    PlaceEditorOnCell(txtGrid, msgCheckOut);
    setCurrentCell(1, 1);
    txtGrid->setText(TextMatrix(1, 1));
    // Passing the focus through the grid makes txtGrid receive it afresh, and that selects the
    // text just loaded.
    msgCheckOut->setFocus();
    txtGrid->show();
    txtGrid->setFocus();
}

// Loads the picked day for editing. In contrast to Refresh it enables the grid, which a save has
// disabled, and opens the editor on the first cell.
void DaySheetWindow::DtpEntryDate_KeyDown()
{
    const QVector<sales::SheetEntry> entries = readDay();
    if (entries.isEmpty()) {
        ClearGrid();
        // Must come before the editor is opened, because a disabled grid cannot take the focus.
        msgCheckOut->setEnabled(true);
        if (m_sheet.emptyLoadOpensEditor) {
            openEditorOnFirstCell();
        } else {
            Cmddelete->setEnabled(false);
            txtGrid->hide();
            dtpGrid->hide();
        }
    } else {
        fillRows(entries);
        msgCheckOut->setEnabled(true);
        Cmddelete->setEnabled(true);
        openEditorOnFirstCell();
    }
    fraCheckOut->setEnabled(true);
    cmdRefresh->setEnabled(true);
    cmdadd->setEnabled(true);
    cmdprint->setEnabled(true);
    TxtFind->setEnabled(true);
    // With no entries and no open editor the focus stays on the date, ready for another day.
    if (entries.isEmpty() && !m_sheet.emptyLoadOpensEditor)
        DtpEntryDate->setFocus();
}

// Loads the day for viewing: Delete is switched off and the focus goes to the entry date, where
// Enter opens the day for editing. The grid's own enabled state is not touched, so after a save
// New Row still waits for that Enter.
void DaySheetWindow::cmdRefresh_Click()
{
    const QVector<sales::SheetEntry> entries = readDay();
    if (entries.isEmpty()) {
        if (m_sheet.emptyRefreshClears) {
            ClearGrid();
        } else {
            // The editors need no attention here, as readDay has already put them away.
            const QSignalBlocker quiet(msgCheckOut);
            for (int r = 1; r < Rows(); ++r)
                for (int c = 0; c < Cols(); ++c)
                    if (QTableWidgetItem* it = msgCheckOut->item(r, c)) {
                        it->setText(QString());
                        it->setData(kSerialRole, QVariant());
                    }
            msgCheckOut->setRowCount(2);
            msgCheckOut->setColumnCount(m_sheet.dataColumns() + 1);
            setTextMatrix(1, 0, QStringLiteral("1"));
        }
    } else {
        fillRows(entries);
    }
    fraCheckOut->setEnabled(true);
    DtpEntryDate->setEnabled(true);
    Cmddelete->setEnabled(false);
    cmdadd->setEnabled(true);
    cmdprint->setEnabled(true);
    DtpEntryDate->setFocus();
}

// ---------------------------------------------------------------- rows

void DaySheetWindow::cmdNewRow_Click()
{
    // The button itself stays enabled all the time, so the check for a usable grid is made here.
    if (!msgCheckOut->isEnabled() || !fraCheckOut->isEnabled())
        return;
    const QSignalBlocker quiet(msgCheckOut);
    const int row = Rows();
    msgCheckOut->setRowCount(row + 1);
    // Numbered by its position, unless a row already shows that number.
    qint64 number = row, largest = 0;
    bool inUse = false;
    for (int r = 1; r < row; ++r) {
        const qint64 n = TextMatrix(r, 0).trimmed().toLongLong();
        largest = qMax(largest, n);
        inUse = inUse || n == number;
    }
    // With 1, 2 and 5 shown, the fourth row gets 4. With 1, 2 and 4 shown, 4 is taken and the row
    // gets 5.
    if (inUse)
        number = largest + 1;
    // Sets the shown number alone. The hidden serial stays unset, which marks the row as not yet
    // stored.
    setTextMatrix(row, 0, QString::number(number));
    for (int c = 1; c < Cols(); ++c)
        setTextMatrix(row, c, QString());
}

void DaySheetWindow::Cmddelete_Click()
{
    const int row = Row();
    const QString noRecord = QStringLiteral("There is no record to delete...!!!");
    // A row counts as a record when its first data column has text. The caption row, no current
    // row and a day not yet read are turned away as well.
    if (row < 1 || !m_day || TextMatrix(row, 1).trimmed().isEmpty()) {
        ui::msgBox(noRecord, Icon::Information, QStringLiteral("Warning"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Do you want to delete the record...???"), Icon::Question, QStringLiteral("Warning"),
                   Buttons::YesNo, Answer::No)
        != Answer::Yes)
        return;
    // Only an entry the grid loaded is deleted, by the serial it was loaded
    // with: a row the grid added was never stored, and the number it shows
    // may be another entry's.
    if (loadedSerial(row) > 0)
        sales::deleteEntry(db(), m_sheet, *m_day, loadedSerial(row));
    ui::msgBox(QStringLiteral("Record is deleted...!!"), Icon::Information, QStringLiteral("Delete"));
    // Empties the whole grid, not just the deleted row; Enter in the entry date reads the
    // remaining entries again.
    ClearGrid();
    DtpEntryDate->setFocus();
}

void DaySheetWindow::cmdadd_Click()
{
    txtGrid->hide();
    // No day has been read yet, so there is no date to save under.
    if (!m_day)
        return;
    QVector<sales::GridLine> lines;
    // Rows are passed on as they stand, blank ones included; sales::saveDay decides what becomes
    // of them.
    for (int r = 1; r < Rows(); ++r) {
        sales::GridLine l;
        // The loaded serial is 0 for an added row, which lets saveDay tell stored entries from new
        // ones. The shown number is sent beside it and becomes 0 when its text is not a number.
        l.loadedSlNo = loadedSerial(r);
        l.shownSlNo = TextMatrix(r, 0).trimmed().toLongLong();
        for (int c = 1; c <= m_sheet.dataColumns(); ++c)
            l.cells << TextMatrix(r, c);
        lines << l;
    }
    sales::SheetSaveResult result;
    {
        // The inner block ends the busy pointer before the message box opens.
        BusyPointer busy;
        result = sales::saveDay(db(), m_sheet, *m_day, lines, variantText(G().UserId));
    }
    ui::msgBox(QStringLiteral("Record is Save/Updated for all: %1").arg(result.lines), Icon::Information,
               QStringLiteral("Save/Update "));
    ClearGrid();
    // m_day still names the saved day while the grid is now empty, so grid and Save are shut off
    // until a day is read again.
    msgCheckOut->setEnabled(false);
    cmdadd->setEnabled(false);
    cmdprint->setEnabled(false);
    TxtFind->clear();
    TxtFind->setEnabled(false);
    lblRoomQuantity->setText(QStringLiteral("Total Record"));
}

// Looks for the number shown in column 0, not the hidden serial. The first matching row is opened
// at its first data column; without a match nothing happens.
void DaySheetWindow::TxtFind_KeyPress()
{
    const QString wanted = SqlQuote(TxtFind->text());
    for (int r = 1; r < Rows(); ++r) {
        // Both sides go through the same conversion and are compared as text, not as numbers.
        if (SqlQuote(TextMatrix(r, 0)) != wanted)
            continue;
        setCurrentCell(r, 1);
        msgCheckOut->setFocus();
        txtGrid->show();
        txtGrid->setFocus();
        return;
    }
}

void DaySheetWindow::cmdprint_Click()
{
    BusyPointer busy;
    // The preview is given the sheet and the date in the picker, not the grid's rows, so changes
    // not yet saved are not handed to it.
    report::ReportLaunch(CR, sales::sheetPreview(m_sheet, DtpEntryDate->date()));
}

void DaySheetWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
