/*
 * Enters and changes set menus: a hall and a menu number together give the set menu's name, its
 * dishes are collected line by line in a grid, and the whole is stored with a total price. Which
 * of Save and Update is enabled decides the mode. With Save on, prcCheckSetMenuName refuses a name
 * that exists and locks the lists behind a new one; with Update on, it loads the stored lines and
 * the code in m_code that the update is given. cmdManuEdit_Click switches to the second mode,
 * cmdRefresh_Click back to the first.
 */
#include "frmnewfunmanu.h"

#include "funwin.h"

#include "banquets/masters.h"
#include "desktop/formkit.h"
#include "desktop/listlock.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using namespace banquets;
using formkit::make;

namespace {

// The lines are edited in their cells, the editor opened on the cell the
// clerk moves to: never on the serial, which the form numbers; a text kept
// with its blanks trimmed; Enter on to the next cell of the line, from the
// type back to the hall.
class SetMenuLineEditor : public QStyledItemDelegate {
public:
    // The grid is passed as the parent because setItemDelegate takes no ownership; as the parent
    // it deletes its delegate.
    explicit SetMenuLineEditor(QTableWidget* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& at) const override
    {
        if (at.column() == 0)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, at);
    }
    // A cell holding only spaces is stored empty, and so counts as free when prcAddMenuLine looks
    // at the first line's hall.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& at) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(at, line->text().trimmed());
        else
            QStyledItemDelegate::setModelData(editor, model, at);
    }

protected:
    // The text is committed before the editor closes, as closing alone does not store it. NoHint
    // keeps the view from choosing a cell itself; the next one is worked out here, from column 2
    // to 3 or from 4 back to 1, in the same row. Returning true keeps the base class from handling
    // the same Enter again.
    bool eventFilter(QObject* object, QEvent* e) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && e->type() == QEvent::KeyPress && formkit::isEnter(static_cast<QKeyEvent*>(e))) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            const QModelIndex at = m_grid->currentIndex();
            const int next = at.column() >= 4 ? 1 : at.column() + 1;
            m_grid->setCurrentIndex(m_grid->model()->index(at.row(), next));
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, e);
    }

private:
    QTableWidget* m_grid;
};

}  // namespace

frmNewFunManu::frmNewFunManu(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmNewFunManu"));
    setWindowTitle(QStringLiteral("Set Menu"));
    // At the top of the main window's area, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Set Menu Entry"), this), 0, 0, 1, 4);
    cboHallName = make<QComboBox>(this, "cboHallName");
    cboManuName = make<QComboBox>(this, "cboManuName");
    cboItemName = make<QComboBox>(this, "cboItemName");
    cboType = make<QComboBox>(this, "cboType");
    cboHallManuName = make<QComboBox>(this, "cboHallManuName");
    for (QComboBox* c : {cboHallName, cboManuName, cboItemName, cboType, cboHallManuName})
        c->setEditable(true);
    msfGridMultiBooking = formkit::grid(this, "msfGridMultiBooking",
                                       {QStringLiteral("Sl No."), QStringLiteral("Hall Name"),
                                        QStringLiteral("Menu Number"), QStringLiteral("Item Name"), QStringLiteral("Type")});
    msfGridMultiBooking->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With every trigger on, moving to a cell is enough to open its editor, so the delegate's
    // Enter can go from cell to cell without a click.
    msfGridMultiBooking->setEditTriggers(QAbstractItemView::AllEditTriggers);
    msfGridMultiBooking->setItemDelegate(new SetMenuLineEditor(msfGridMultiBooking));
    txtTotalPrice = make<QLineEdit>(this, "txtTotalPrice");
    lblUser = make<QLabel>(this, "lblUser");
    const std::pair<const char*, QWidget*> fields[] = {{"Hall Name", cboHallName}, {"Manu Number", cboManuName},
                                                       {"Item Name", cboItemName}, {"Item Type", cboType}};
    int c = 0;
    for (const auto& [caption, w] : fields) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), 1, c);
        g->addWidget(w, 2, c++);
    }
    FrameLines = make<QGroupBox>(this, "FrameLines");
    FrameLines->setTitle(QStringLiteral("Set Manu Information"));
    (new QVBoxLayout(FrameLines))->addWidget(msfGridMultiBooking);
    g->addWidget(FrameLines, 3, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Select Manu"), this), 4, 0);
    g->addWidget(cboHallManuName, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Total Price"), this), 4, 2);
    g->addWidget(txtTotalPrice, 4, 3);
    cmdadd = make<QPushButton>(this, "cmdadd", QStringLiteral("&Save"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    cmdManuEdit = make<QPushButton>(this, "cmdManuEdit", QStringLiteral("&Manu Edit"));
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdRefresh = make<QPushButton>(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    c = 0;
    for (QPushButton* b : {cmdadd, cmdUpdate, cmdManuEdit, cmdpreview, cmdRefresh, cmdClose})
        g->addWidget(b, 5 + c / 4, c % 4), ++c;
    g->addWidget(lblUser, 6, 3);
    formkit::onEnter(cboHallName, [this] { cboManuName->setFocus(); });
    formkit::onEnter(cboManuName, [this] { prcCheckSetMenuName(); });
    formkit::onLeave(cboManuName, [this] { prcCheckSetMenuName(); });
    formkit::onEnter(cboItemName, [this] { cboType->setFocus(); });
    formkit::onEnter(cboType, [this] { prcAddMenuLine(); });
    onClick(cmdadd, this, &frmNewFunManu::cmdadd_Click, QStringLiteral("The set menu could not be saved"));
    onClick(cmdUpdate, this, &frmNewFunManu::cmdUpdate_Click, QStringLiteral("The set menu could not be updated"));
    onClick(cmdManuEdit, this, &frmNewFunManu::cmdManuEdit_Click);
    onClick(cmdpreview, this, &frmNewFunManu::cmdpreview_Click);
    onClick(cmdRefresh, this, &frmNewFunManu::cmdRefresh_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmNewFunManu::Form_Load()
{
    cmdUpdate->setEnabled(false);
    lblUser->setText(G().UserId.toString());
    Database& d = db();
    cboItemName->clear();
    cboItemName->addItems(setMenuDishes(d));
    const std::pair<QComboBox*, const char*> lists[] = {
        {cboHallName, "SELECT fldHallName FROM tblHallName ORDER BY fldHallName"},
        {cboManuName, "SELECT fldMenuName FROM tblHallMenuName ORDER BY fldMenuName"},
        {cboType, "SELECT fldTypeName FROM tblHallMenuType ORDER BY fldTypeName"}};
    for (const auto& [box, sql] : lists) {
        box->clear();
        RecordSet rs = d.query(QString::fromLatin1(sql));
        for (; !rs.eof(); rs.moveNext())
            box->addItem(variantText(rs.row(rs.position()).field(0)));  // the read's one column
    }
    // The reset empties the price along with the rest, so the opening 0 has to be written after
    // it.
    prcClearSetMenu();
    // The form opens with the price 0; each reset after it empties the box.
    txtTotalPrice->setText(QStringLiteral("0"));
}

// The name and the two lists it is made of are locked together, since a change after the check
// would leave a name that was not checked.
void frmNewFunManu::lock(bool locked)
{
    // Locked, not disabled: the three stay in the Tab order and their leave
    // runs as ever; only their texts and entries take no change.
    for (QComboBox* c : {cboHallManuName, cboHallName, cboManuName})
        formkit::lockList(c, locked);
}

void frmNewFunManu::prcClearSetMenu()
{
    for (QComboBox* c : {cboHallName, cboManuName, cboItemName, cboHallManuName, cboType})
        formkit::emptyList(c);
    // The code belongs to the set menu last loaded; kept after a reset, it would point a later
    // update at a menu no longer shown.
    m_code.clear();
    // Emptied, not "0": a price the clerk forgot is refused at Save, never
    // stored as a set menu that costs nothing.
    txtTotalPrice->clear();
    // Going through 0 rows drops the old cells; setRowCount(1) alone would keep the first line's
    // texts. The blank line that remains is the one prcAddMenuLine fills first.
    msfGridMultiBooking->setRowCount(0);
    msfGridMultiBooking->setRowCount(1);
}

// The enabled button tells what the check is for. While Save is on, an existing name clears the
// form, and a new one is locked and the entry moves on to the dishes. While Update is on, the
// stored set menu is loaded instead. Save is tested first, so cmdManuEdit_Click must disable it as
// well as enable Update. With both off, only the name is rebuilt.
void frmNewFunManu::prcCheckSetMenuName()
{
    const QString name = setMenuName(cboHallName->currentText(), cboManuName->currentText());
    cboHallManuName->setEditText(name);
    const bool exists = itemNameExists(db(), name);
    if (cmdadd->isEnabled() && exists) {
        ui::msgBox(name + QStringLiteral(" already added..."), ui::Icon::Information, QStringLiteral("Warning"));
        prcClearSetMenu();
        cboHallName->setFocus();
    } else if (cmdadd->isEnabled()) {
        lock(true);
        cboItemName->setFocus();
    } else if (cmdUpdate->isEnabled()) {
        prcLoadSetMenu();
        cmdUpdate->setFocus();
    }
}

void frmNewFunManu::prcAddMenuLine()
{
    const QString texts[] = {cboHallName->currentText(), cboManuName->currentText(), cboItemName->currentText(),
                             cboType->currentText()};
    for (const QString& t : texts)
        if (t.isEmpty()) {
            ui::msgBox(QStringLiteral("Blank Field.."), ui::Icon::Information, QStringLiteral("Warning"));
            return;
        }
    QTableWidget* grid = msfGridMultiBooking;
    int row = grid->rowCount() - 1;
    // On a cleared grid the one blank row has an empty hall and is filled as row 0. For the second
    // dish row 0 is taken, so row becomes 1 and is inserted at the end. The test for row < 0 comes
    // first, so a grid without rows is not read.
    if (row < 0 || !formkit::cell(grid, 0, 1).isEmpty()) {
        row = grid->rowCount();
        grid->insertRow(row);
    } else {
        row = 0;
    }
    for (int c = 0; c < 4; ++c)
        grid->setItem(row, c + 1, new QTableWidgetItem(texts[c].trimmed()));
    // All lines are numbered again, not just the new one: loaded serials 1, 2 and 4 plus a new
    // line become 1 to 4.
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    // Only the dish is reset; hall, menu and type stay for the next line.
    formkit::emptyList(cboItemName);
    cboItemName->setFocus();
}

// Fetches the set menu by the name prcCheckSetMenuName has just put in cboHallManuName. If it is
// not found or has no lines, the form is reset. Otherwise m_code keeps its code for
// cmdUpdate_Click, and the grid gets exactly one row for each line, without a blank one.
void frmNewFunManu::prcLoadSetMenu()
{
    const std::optional<StoredSetMenu> s = loadSetMenu(db(), cboHallManuName->currentText());
    if (!s || s->lines.isEmpty()) {
        prcClearSetMenu();
        cboHallName->setFocus();
        return;
    }
    m_code = s->code;
    txtTotalPrice->setText(s->total.toString());
    msfGridMultiBooking->setRowCount(int(s->lines.size()));
    for (int r = 0; r < s->lines.size(); ++r) {
        const SetMenuLine& l = s->lines.at(r);
        const QString cells[] = {QString::number(l.serial), l.hall, l.menu, l.dish, l.type};
        for (int c = 0; c < 5; ++c)
            msfGridMultiBooking->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

namespace {

// The braces fill SetMenuLine by position: hall, menu, dish, type, then the serial, though the
// serial is column 0 of the grid. A serial that is no number becomes 0. Rows are not filtered, so
// the blank row of a cleared grid comes out as a line of empty texts.
QVector<SetMenuLine> gridLines(const QTableWidget* g)
{
    QVector<SetMenuLine> lines;
    for (int r = 0; r < g->rowCount(); ++r)
        lines.push_back({formkit::cell(g, r, 1), formkit::cell(g, r, 2), formkit::cell(g, r, 3), formkit::cell(g, r, 4),
                         formkit::cell(g, r, 0).trimmed().toInt()});
    return lines;
}

// The messages of a save or an update; true when it was written.
bool reported(const MasterResult& r)
{
    // A kind without its own case falls to the default: it is reported with its row count and
    // returns true, on which cmdUpdate_Click resets the form.
    switch (r.kind) {
    case MasterResult::NoData:
        ui::msgBox(QStringLiteral("No Data to save..."), ui::Icon::Information, QStringLiteral("Warning"));
        return false;
    case MasterResult::BadNumber:
        ui::msgBox(QStringLiteral("Total price should be numeric"), ui::Icon::Information, QStringLiteral("Warning"));
        return false;
    case MasterResult::NotLoaded:
        ui::msgBox(QStringLiteral("Select hall name and manu name..."), ui::Icon::None, QStringLiteral("Warning"));
        return false;
    default:
        ui::msgBox(QStringLiteral("Total %1 rows are effected...").arg(r.rows), ui::Icon::Information,
                   QStringLiteral("Save/Update"));
        return true;
    }
}

}  // namespace

void frmNewFunManu::cmdadd_Click()
{
    BusyPointer busy;
    reported(saveSetMenu(db(), cboHallManuName->currentText(), gridLines(msfGridMultiBooking),
                         txtTotalPrice->text()));
    prcClearSetMenu();
    cmdadd->setEnabled(false);
}

// Goes over to changing a stored set menu. The hall and menu lists are unlocked because a check
// made while Save was on may have locked them; once both are chosen, Enter in the menu list or
// leaving it loads the lines.
void frmNewFunManu::cmdManuEdit_Click()
{
    cmdUpdate->setEnabled(true);
    cmdadd->setEnabled(false);
    cmdManuEdit->setVisible(false);
    formkit::lockList(cboHallName, false);
    formkit::lockList(cboManuName, false);
    cboHallName->setFocus();
}

void frmNewFunManu::cmdUpdate_Click()
{
    if (cboHallManuName->currentText().isEmpty()) {
        ui::msgBox(QStringLiteral("Select hall name and manu name..."), ui::Icon::None, QStringLiteral("Warning"));
        cboHallName->setFocus();
        return;
    }
    BusyPointer busy;
    // The form is reset only when the update is reported as written. After a refusal the lines,
    // the price and m_code stay, so the clerk can correct them and press Update again.
    if (reported(updateSetMenu(db(), m_code, cboHallManuName->currentText(), gridLines(msfGridMultiBooking),
                               txtTotalPrice->text())))
        cmdRefresh_Click();
}

void frmNewFunManu::cmdRefresh_Click()
{
    cmdadd->setEnabled(true);
    // Update is offered only for a set menu loaded by Manu Edit.
    cmdUpdate->setEnabled(false);
    cmdManuEdit->setVisible(true);
    lblUser->clear();
    lock(false);
    cboHallName->setFocus();
    prcClearSetMenu();
}

void frmNewFunManu::cmdpreview_Click()
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptFunSetMenu.rpt");
    // A name of blanks counts as none, and the report then takes in all set menus. Otherwise the
    // name is bound to the ? of the query, so a quote in it does not end the SQL text early.
    const QString name = cboHallManuName->currentText().trimmed();
    if (name.isEmpty()) {
        r.selection = QStringLiteral("SELECT * FROM vwFunSetMenu ORDER BY fldSin");
    } else {
        r.selection = QStringLiteral("SELECT * FROM vwFunSetMenu WHERE itemname = ? ORDER BY fldSin");
        r.params = {name};
    }
    report::ReportLaunch(r);
}

}  // namespace hotel
