/*
 * Shows a month of reservation nights as an editable grid and writes changed nights back to the
 * table. A fill reads the rooms through readMonth, stores each night's text twice in its cell, as
 * shown text and as read text, and remembers the month in m_filled. After that, each move of the
 * current cell passes through cellChanged, which first puts typed text into the cell left and then
 * loads the floating editor from the cell entered. The save compares the two texts of each night
 * and hands only the differing ones to saveChart. A fill must come first: until then the chart,
 * the finder, the save and the print are disabled.
 */
#include "frmnewroomcontrol.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"
#include "roomchart/windows/chartwidgets.h"
#include "reservationcharts/controlchart.h"
#include "reservationcharts/controlsave.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace hotel {

using namespace roomcontrol;
using formkit::button;
using formkit::named;
using ui::Icon;

namespace {

constexpr int kTypeColumn = kDays + 1;          // 32
// These roles are set for night cells by the fill alone. Later edits change just the shown text,
// so the read text stays behind as the baseline the save compares against.
constexpr int kReadRole = Qt::UserRole + 1;     // a night's text as the fill read it
constexpr int kBackRole = Qt::UserRole + 2;     // the cell's colours as &HBBGGRR codes
constexpr int kForeRole = Qt::UserRole + 3;
// Size of the empty grid shown before the first fill, heading row included. The fill then resizes
// the grid to the rooms found plus one.
constexpr int kDesignRows = 60;

// The design's format string: the room column, a column per day (its two
// digits and six blanks give the width), the type column.
QStringList headings()
{
    QStringList h{QStringLiteral(" Room #")};
    for (int day = 1; day <= kDays; ++day)
        h << QStringLiteral("%1      ").arg(day, 2, 10, QLatin1Char('0'));
    h << QStringLiteral("T");
    return h;
}

}  // namespace

frmNewRoomControl::frmNewRoomControl()
{
    setObjectName(QStringLiteral("frmNewRoomControl"));
    setWindowTitle(QStringLiteral("Room Control Chart..."));

    cboRoomStatus = named(new QComboBox(this), "cboRoomStatus");
    cboRoomStatus->setMinimumContentsLength(20);
    dtpSearchDate = named(new QDateEdit(this), "dtpSearchDate");
    dtpSearchDate->setDisplayFormat(QStringLiteral("MMM - yyyy"));
    TxtFind = formkit::line(this, "TxtFind");
    {
        QPalette p = TxtFind->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::blue);
        TxtFind->setPalette(p);
    }
    lblRoomQuantity = named(new QLabel(QStringLiteral("Total Room"), this), "lblRoomQuantity");

    fraCheckOut = named(new QGroupBox(this), "fraCheckOut");
    msgCheckOut = named(new QTableWidget(fraCheckOut), "msgCheckOut");
    // Qt's own headers are hidden because row 0 and column 0 of the grid serve as headings. Cell
    // indexes therefore count from the heading: the first room is row 1 and day 1 is column 1.
    msgCheckOut->horizontalHeader()->hide();
    msgCheckOut->verticalHeader()->hide();
    // Qt's in-place editing is off because txtGrid is the only editor. Text entered through an
    // item delegate would bypass the leave and enter events.
    msgCheckOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgCheckOut->setSelectionMode(QAbstractItemView::SingleSelection);
    msgCheckOut->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgCheckOut->verticalHeader()->setMinimumSectionSize(px(260));
    msgCheckOut->verticalHeader()->setDefaultSectionSize(qMax(px(260), msgCheckOut->verticalHeader()->defaultSectionSize()));
    {
        QPalette p = msgCheckOut->palette();
        p.setColor(QPalette::Mid, colourOf(kHeaderBack, p));  // the grid lines
        msgCheckOut->setPalette(p);
    }
    const QStringList heads = headings();
    msgCheckOut->setColumnCount(int(heads.size()));
    msgCheckOut->setRowCount(kDesignRows);
    const QFontMetrics fm(msgCheckOut->font());
    for (int c = 0; c < heads.size(); ++c) {
        // The day headings are shown trimmed, but the column width below is measured from the
        // untrimmed string, so the trailing blanks still make room for a night's text.
        setTextMatrix(0, c, c == 0 ? heads[c] : heads[c].trimmed());
        // Without flags a heading cell can be neither selected nor picked by a click, so the
        // current cell stays out of row 0.
        msgCheckOut->item(0, c)->setFlags(Qt::NoItemFlags);
        if (c <= kDays)
            msgCheckOut->item(0, c)->setTextAlignment(Qt::AlignCenter);
        msgCheckOut->setColumnWidth(c, fm.horizontalAdvance(heads[c]) + 8);
    }
    // Creates the room cells of the empty grid so that newCell gives them the heading colours
    // before any fill.
    for (int r = 1; r < kDesignRows; ++r)
        setTextMatrix(r, 0, QString());

    // The editor belongs to the chart frame but to no layout, so it can be moved freely over the
    // cells. It is also disabled together with the frame until the first fill.
    txtGrid = formkit::line(fraCheckOut, "txtGrid");
    {
        QPalette p = txtGrid->palette();
        p.setColor(QPalette::Base, colourOf(kEditorBack, p));
        txtGrid->setPalette(p);
        QFont f(QStringLiteral("Tahoma"));
        f.setBold(true);
        txtGrid->setFont(f);
    }
    txtGrid->hide();
    lblBR = named(new QLabel(this), "lblBR");
    lblBR->hide();

    Frame3 = named(new QGroupBox(this), "Frame3");
    LvwRoomNumber = named(new QListWidget(Frame3), "LvwRoomNumber");
    cmdSelectAll = button(Frame3, "cmdSelectAll", "&Select All");
    cmdDeselectAll = button(Frame3, "cmdDeselectAll", "&Deselect All");
    {
        auto* l = new QVBoxLayout(Frame3);
        l->addWidget(new QLabel(QStringLiteral("Room"), Frame3));
        l->addWidget(LvwRoomNumber);
        l->addWidget(cmdSelectAll);
        l->addWidget(cmdDeselectAll);
    }
    Frame3->hide();  // below the chart, out of sight

    cmdadd = button(this, "cmdadd", "&Add");
    cmdRefresh = button(this, "cmdRefresh", "&Refresh");
    cmdprint = button(this, "cmdprint", "&Preview");
    cmdClose = button(this, "cmdClose", "&Close");
    Cr.setWindowTitle(QStringLiteral("Reservation Control"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Room Status :"), this));
    top->addWidget(cboRoomStatus);
    top->addWidget(new QLabel(QStringLiteral("Search Month :"), this));
    top->addWidget(dtpSearchDate);
    top->addWidget(new QLabel(QStringLiteral("Room # :"), this));
    top->addWidget(TxtFind);
    top->addStretch();
    top->addWidget(lblRoomQuantity);
    auto* chart = new QVBoxLayout(fraCheckOut);
    chart->addWidget(msgCheckOut);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdadd, cmdRefresh, cmdprint, cmdClose})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(fraCheckOut, 1);
    lay->addLayout(buttons);
    lay->addWidget(Frame3);
    resize(1000, 640);

    formkit::onEnter(dtpSearchDate, guardedCall(this, &frmNewRoomControl::dtpSearchDate_KeyDown), formkit::asField);
    formkit::onEnter(txtGrid, guardedCall(this, &frmNewRoomControl::txtGrid_KeyPress), formkit::asField);
    formkit::onEnter(TxtFind, guardedCall(this, &frmNewRoomControl::TxtFind_KeyPress), formkit::asField);
    // The form watches the editor's events because QLineEdit has no signal for gaining the focus;
    // eventFilter picks FocusIn out of them.
    txtGrid->installEventFilter(this);
    onSignal(cboRoomStatus, &QComboBox::activated, this, guardedCall(this, &frmNewRoomControl::cboRoomStatus_Click));
    // The previous cell has to be passed along: when the signal arrives the grid already reports
    // the new cell as current, and LeaveCell needs the old one.
    onSignal(msgCheckOut, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) { ui::guarded([&] { cellChanged(r, c, pr, pc); }); });
    // Needed besides the signal above, because clicking the cell that is already current changes
    // nothing there. After a fill, for example, cell (1, 1) is current with the editor hidden, and
    // a click on it brings the editor up.
    onSignal(msgCheckOut, &QTableWidget::cellClicked, this, guardedCall(this, &frmNewRoomControl::msgCheckOut_Click));
    onClick(cmdadd, this, &frmNewRoomControl::cmdadd_Click, QStringLiteral("The chart could not be saved"));
    onClick(cmdRefresh, this, &frmNewRoomControl::cmdRefresh_Click);
    onClick(cmdprint, this, &frmNewRoomControl::cmdprint_Click);
    onClick(cmdClose, this, &frmNewRoomControl::cmdClose_Click);
    onClick(cmdSelectAll, this, &frmNewRoomControl::cmdSelectAll_Click);
    onClick(cmdDeselectAll, this, &frmNewRoomControl::cmdDeselectAll_Click);
}

bool frmNewRoomControl::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtGrid && e->type() == QEvent::FocusIn) {
        // Coming back from another window or the combo's list is no new
        // arrival in the editor.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            txtGrid_GotFocus();
    }
    // The event is passed on in any case, so the editor still handles its own focus change after
    // the rule has run.
    return Form::eventFilter(o, e);
}

void frmNewRoomControl::Form_Load()
{
    move(0, 0);
    dtpSearchDate->setDate(G().BusinessDate);
    cboRoomStatus->addItem(allTypes());
    cboRoomStatus->addItems(viewList(db()));
    // Starts with no type chosen. cmdprint_Click relies on the negative index to tell that the
    // clerk has not picked one.
    cboRoomStatus->setCurrentIndex(-1);
    m_selectRooms = m_selectTypes = false;
    // Nothing to edit until the first fill, which enables the chart.
    fraCheckOut->setEnabled(false);
    TxtFind->setEnabled(false);
    cmdadd->setEnabled(false);
    cmdprint->setEnabled(false);
    cmdRefresh->setEnabled(true);
    cmdClose->setEnabled(true);
}

// ---------------------------------------------------------------- the grid

int frmNewRoomControl::Rows() const { return msgCheckOut->rowCount(); }
int frmNewRoomControl::Cols() const { return msgCheckOut->columnCount(); }
// Row() and Col() are -1 while no cell is current, which is why the handlers test the range before
// they use them.
int frmNewRoomControl::Row() const { return msgCheckOut->currentRow(); }
int frmNewRoomControl::Col() const { return msgCheckOut->currentColumn(); }

QString frmNewRoomControl::TextMatrix(int row, int col) const { return grid::text(msgCheckOut, row, col); }

QTableWidgetItem* frmNewRoomControl::newCell(int row, int col) const
{
    auto* it = new QTableWidgetItem;
    // Only the nights and the type are cells a clerk picks; the room
    // number can be made current by the find.
    it->setFlags(col == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (row == 0 || col == 0) {
        it->setBackground(colourOf(kHeaderBack, msgCheckOut->palette()));
        it->setForeground(Qt::black);
    }
    return it;
}

// Changes only the text of an existing cell. The read text and the colours from the fill stay as
// they were, which is how the save recognises the night as edited.
void frmNewRoomControl::setTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* it = msgCheckOut->item(row, col);
    if (!it) {
        it = newCell(row, col);
        msgCheckOut->setItem(row, col, it);
    }
    it->setText(text);
}

// Gives 0 for a missing cell and for one the fill gave no colours, such as a room number. 0 is
// also the code for black, so the result alone does not tell the two apart.
quint32 frmNewRoomControl::CellBackColor(int row, int col) const
{
    const QTableWidgetItem* it = msgCheckOut->item(row, col);
    return it ? it->data(kBackRole).toUInt() : 0;
}

quint32 frmNewRoomControl::CellForeColor(int row, int col) const
{
    const QTableWidgetItem* it = msgCheckOut->item(row, col);
    return it ? it->data(kForeRole).toUInt() : 0;
}

bool frmNewRoomControl::isDayColumn(int col) { return col >= 1 && col <= kDays; }

void frmNewRoomControl::setCurrentCell(int row, int col)
{
    if (row == Row() && col == Col())
        return;
    msgCheckOut->setCurrentCell(row, col);
}

void frmNewRoomControl::cellChanged(int row, int col, int prevRow, int prevCol)
{
    // Setting the current cell inside one of the handlers below would come back here; m_moving
    // drops such a nested change. The Done guard clears the flag on every way out, an exception
    // included, as otherwise the cell events would stay off for good.
    if (m_filling || m_moving)
        return;
    m_moving = true;
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{m_moving};
    // Must run before EnterCell, which overwrites the editor's text. In the other order whatever
    // was typed would be lost.
    msgCheckOut_LeaveCell(prevRow, prevCol);
    // The grid reports a negative row or column when no cell is current any more. The old cell has
    // then been left, but there is none to enter.
    if (row < 0 || col < 0)
        return;
    msgCheckOut_EnterCell();
    msgCheckOut_RowColChange();
}

// The one way the program puts text into the editor. Setting the text directly would leave
// m_editorLoaded stale, and LeaveCell would take the program's own text for something typed.
void frmNewRoomControl::loadEditor(const QString& text)
{
    txtGrid->setText(text);
    m_editorLoaded = text;
}

void frmNewRoomControl::msgCheckOut_LeaveCell(int row, int col)
{
    // Only a night typed into takes the editor's text: clicking through the
    // chart, or a find passing over a reservation mark that the focus rule
    // emptied the editor for, leaves the night as it was.
    if (txtGrid->isHidden() || row < 1 || row >= Rows() || !isDayColumn(col) || txtGrid->text() == m_editorLoaded)
        return;
    // The text is trimmed but keeps its case here, while Enter also turns it to capitals: "ab "
    // becomes "ab" on a click elsewhere and "AB" on Enter.
    setTextMatrix(row, col, txtGrid->text().trimmed());
}

void frmNewRoomControl::msgCheckOut_EnterCell() { loadEditor(TextMatrix(Row(), Col())); }

void frmNewRoomControl::msgCheckOut_RowColChange() { msgCheckOut_Click(); }

void frmNewRoomControl::msgCheckOut_Click()
{
    // For the room number, the type column and the heading row the editor is neither shown nor
    // moved.
    if (!isDayColumn(Col()) || Row() < 1)
        return;
    txtGrid->show();
    txtGrid->raise();
    PlaceEditorOnCell(txtGrid, msgCheckOut);
}

void frmNewRoomControl::txtGrid_GotFocus()
{
    // Tells focusEditor that the rule ran through the focus event, so that it does not run it a
    // second time.
    m_focusRuleRan = true;
    // A reservation mark is not offered for change: the editor starts empty
    // there, as on an empty night.
    const QString cell = TextMatrix(Row(), Col());
    const QString trimmed = cell.trimmed();
    // Going through loadEditor makes the emptied text count as untouched, so moving on without
    // typing keeps the mark in the cell. The test is for a capital R at the start, after leading
    // blanks are dropped.
    loadEditor(trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('R')) ? lblBR->text() : cell);
    txtGrid->selectAll();
}

void frmNewRoomControl::focusEditor()
{
    // The grid takes the focus first, so the editor arrives afresh and its
    // focus rule runs, also where the window is not the active one and no
    // focus event comes.
    msgCheckOut->setFocus();
    txtGrid->show();
    m_focusRuleRan = false;
    txtGrid->setFocus();
    if (!m_focusRuleRan)
        txtGrid_GotFocus();
}

void frmNewRoomControl::txtGrid_KeyPress()
{
    // Taken once at the start, as the target cell is worked out from the position before the move.
    const int row = Row(), col = Col();
    if (!isDayColumn(col) || row < 1)
        return;
    const QString text = txtGrid->text().trimmed().toUpper();
    // Loading the capitalised text first makes the editor match m_editorLoaded, so the LeaveCell
    // that the move below sets off finds nothing more to write.
    loadEditor(text);
    setTextMatrix(row, col, text);
    // Enter moves on by one day and wraps at the end of the month's columns: from row 5, column 31
    // it goes to row 6, column 1. In the last row it returns to column 1 of that same row.
    if (col < kDays)
        setCurrentCell(row, col + 1);
    else
        setCurrentCell(row + 1 < Rows() ? row + 1 : row, 1);
}

// ---------------------------------------------------------------- the fill

void frmNewRoomControl::prcFillChart(const QString& view)
{
    // Replaces the whole chart with the rooms of the given view for the picker's month. Edits not
    // yet saved are overwritten, as each night gets the stored text both as shown and as read
    // text.
    BusyPointer busy;
    const QDate shown = dtpSearchDate->date();
    const QVector<ChartRoom> rooms = readMonth(db(), view, shown.month(), shown.year());
    const int n = int(rooms.size());
    {
        // Set before the grid is resized: dropping rows can change the current cell, and the cell
        // events would then write the old editor text into the new chart.
        m_filling = true;
        struct Done {
            bool& f;
            ~Done() { f = false; }
        } done{m_filling};
        // One row more than there are rooms, for the headings. Row 0 survives every resize, so the
        // headings are written only in the constructor.
        msgCheckOut->setRowCount(n + 1);
        lblRoomQuantity->setText(QStringLiteral(" Total Room = %1").arg(n));
        // The system colours as the workstation's scheme has them.
        const QPalette palette = QGuiApplication::palette();
        // Each cell is written whole (a new one before it goes into the
        // grid) and the grid is told once: a signal a cell for 16,000 cells
        // was most of a fill.
        std::optional<grid::Quiet> quiet(std::in_place, msgCheckOut);
        auto write = [&](int row, int col, const QString& text, const NightColours* c) {
            QTableWidgetItem* it = msgCheckOut->item(row, col);
            const bool fresh = !it;
            if (fresh)
                it = newCell(row, col);
            it->setText(text);
            // Only nights come with colours, and only they get a read text. Room number and type
            // cells pass null and keep the look newCell gave them.
            if (c) {
                it->setData(kReadRole, text);
                it->setData(kBackRole, c->back);
                it->setData(kForeRole, c->text);
                it->setBackground(colourOf(c->back, palette));
                it->setForeground(colourOf(c->text, palette));
            }
            if (fresh)
                msgCheckOut->setItem(row, col, it);
        };
        for (int i = 1; i <= n; ++i) {
            const ChartRoom& room = rooms[i - 1];
            write(i, 0, QString::number(room.room), nullptr);
            write(i, kTypeColumn, room.roomType, nullptr);
            for (int day = 1; day <= kDays; ++day) {
                // value() returns an empty string for a day the list does not reach, so all day
                // columns are written and no text of an earlier fill remains.
                const QString& stored = room.nights.value(day - 1);
                const NightColours c = coloursOf(stateOf(stored));
                write(i, day, stored, &c);
            }
        }
        quiet.reset();
        // The save takes its month from here and not from the picker, which may have moved on.
        // With March filled and the picker turned to April without Enter, the edits still go to
        // March.
        m_filled = QDate(shown.year(), shown.month(), 1);
        fraCheckOut->setEnabled(true);
        // With no rooms only the heading row is left, and no night is made current.
        if (n >= 1)
            msgCheckOut->setCurrentCell(1, 1);
    }
    // Within this class only Form_Load enables this button again, so it serves to start the first
    // fill.
    cmdRefresh->setEnabled(false);
    cmdadd->setEnabled(true);
    cmdprint->setEnabled(true);
    txtGrid->hide();
    // The cell events were held off during the fill, so the editor is brought into line with the
    // new current cell by hand. Otherwise it would keep text from the previous chart.
    loadEditor(n >= 1 ? TextMatrix(1, 1) : QString());
    // Has to precede setFocus, since a disabled widget does not take the focus.
    TxtFind->setEnabled(true);
    TxtFind->setFocus();
}

void frmNewRoomControl::cboRoomStatus_Click() { prcFillChart(cboRoomStatus->currentText()); }

void frmNewRoomControl::dtpSearchDate_KeyDown() { prcFillChart(allTypes()); }

void frmNewRoomControl::cmdRefresh_Click()
{
    // Index 0 is the all-types entry that Form_Load adds first. Setting the index from code does
    // not emit activated, hence the direct call that follows.
    cboRoomStatus->setCurrentIndex(0);
    cboRoomStatus_Click();
}

// ---------------------------------------------------------------- the save

void frmNewRoomControl::cmdadd_Click()
{
    txtGrid->hide();
    if (!m_filled)
        return;
    ChartSave save;
    save.month = m_filled->month();
    save.year = m_filled->year();
    for (int r = 1; r < Rows(); ++r)
        for (int day = 1; day <= kDays; ++day) {
            const QTableWidgetItem* it = msgCheckOut->item(r, day);
            // A night changed and then typed back to its read text counts as unchanged and is not
            // sent.
            if (!it || it->text() == it->data(kReadRole).toString())
                continue;
            // The read text travels with the new one so that the save can tell whether the table
            // still holds it. A night read as empty and overwritten with "X" on day 5 goes out as
            // day 5, "" and "X".
            save.nights << NightEdit{TextMatrix(r, 0).trimmed().toInt(), TextMatrix(r, kTypeColumn), day,
                                     it->data(kReadRole).toString(), it->text()};
        }
    ChartSaveResult result;
    {
        // The scope ends the busy pointer before the message boxes open.
        BusyPointer busy;
        result = saveChart(db(), save);
    }
    ui::msgBox(QStringLiteral("Record is updated for "), Icon::Information, QStringLiteral("Save/Update "));
    if (!result.changedMeanwhile.isEmpty()) {
        QStringList nights;
        for (qsizetype i = 0; i < result.changedMeanwhile.size(); ++i) {
            const NightEdit& e = result.changedMeanwhile[i];
            // storedNow runs parallel to changedMeanwhile, entry for entry. The stored text is
            // filled in last, so a percent sign in it cannot be taken for a placeholder by a later
            // arg().
            nights << QStringLiteral("Room %1, day %2: now \"%3\"").arg(e.room).arg(e.day).arg(result.storedNow[i]);
        }
        ui::msgBox(QStringLiteral("These nights were changed elsewhere after the chart was filled and were not "
                                  "saved:\n")
                       + nights.join(QLatin1Char('\n')),
                   Icon::Warning, QStringLiteral("Save/Update "));
    }
    reloadForm<frmNewRoomControl>();
}

// ---------------------------------------------------------------- find, print, close

void frmNewRoomControl::TxtFind_KeyPress()
{
    const QString wanted = TxtFind->text();
    for (int i = 1; i < Rows(); ++i)
        for (int j = 0; j < Cols(); ++j) {
            if (!findMatches(TextMatrix(i, j), wanted))
                continue;
            setCurrentCell(i, j);
            focusEditor();
            // Leaves only the column loop, so the search goes on through the remaining rows. With
            // hits in rows 2 and 5 the current cell passes through row 2 and ends in row 5, on the
            // first matching column of that row.
            break;
        }
}

void frmNewRoomControl::cmdprint_Click()
{
    // Still possible after a fill: Enter in the month picker fills the chart without choosing an
    // entry in the combo.
    if (cboRoomStatus->currentIndex() < 0) {
        ui::msgBox(QStringLiteral("Please select the room status ...!!!"), Icon::Information, QStringLiteral("Warning"));
        cboRoomStatus->setFocus();
        return;
    }
    BusyPointer busy;
    // The request is built from the combo and the picker, not from the grid, so edits that have
    // not been saved are not part of it.
    report::ReportLaunch(Cr, printRequest(cboRoomStatus->currentText(), dtpSearchDate->date()));
}

void frmNewRoomControl::cmdClose_Click() { Unload(); }

void frmNewRoomControl::cmdSelectAll_Click()
{
    if (!m_selectRooms && !m_selectTypes)
        return;
    for (int i = 0; i < LvwRoomNumber->count(); ++i)
        LvwRoomNumber->item(i)->setCheckState(Qt::Checked);
}

void frmNewRoomControl::cmdDeselectAll_Click()
{
    if (!m_selectRooms && !m_selectTypes)
        return;
    for (int i = 0; i < LvwRoomNumber->count(); ++i)
        LvwRoomNumber->item(i)->setCheckState(Qt::Unchecked);
}

}  // namespace hotel
