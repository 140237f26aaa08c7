/*
 * Gives the room chart's windows a clickable label and a set of helpers that make a QTableWidget
 * behave as a grid with a fixed heading row and serial column. A grid is set up once, which marks
 * its centred columns in the headings, and is then cleared or filled as data changes. Cells are
 * made on demand, so readers must allow for missing ones. Bulk writes run with the model's signals
 * blocked and end in one notification.
 */
#include "chartwidgets.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace hotel {

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    emit released(e->button());
}

// Qt delivers a release before and after this event, so one double click emits released(),
// doubleClicked() and released() again.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLabel::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

namespace grid {

static const QColor kFixed(212, 208, 200);

// The heading's mark of a centred column, which the column's cells take.
constexpr int kCentredRole = Qt::UserRole + 0x4843;

static bool centred(const QTableWidget* g, int col)
{
    // A column whose heading has not been made yet counts as not centred.
    const QTableWidgetItem* heading = g->item(0, col);
    return heading && heading->data(kCentredRole).toBool();
}

// A new cell, made whole before it goes into the grid (so that the grid is
// told of it once).
static QTableWidgetItem* newItem(const QTableWidget* g, int row, int col, const QString& text = {})
{
    auto* it = new QTableWidgetItem(text);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (row == 0 || col == 0)
        it->setBackground(kFixed);
    // Alignment is taken from the heading only when a cell is made, so setup() must mark the
    // heading before the column gets its cells.
    if (row > 0 && centred(g, col))
        it->setTextAlignment(Qt::AlignCenter);
    return it;
}

// Returns the existing cell or makes one, which the grid then owns. The row and column must lie
// within the grid's counts.
static QTableWidgetItem* item(QTableWidget* g, int row, int col)
{
    QTableWidgetItem* it = g->item(row, col);
    if (!it) {
        it = newItem(g, row, col);
        g->setItem(row, col, it);
    }
    return it;
}

void setup(QTableWidget* g, const QVector<Column>& columns, int rows)
{
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // The counts come first, since an item can only be placed in a cell that exists.
    g->setColumnCount(int(columns.size()));
    g->setRowCount(rows);
    const int charWidth = g->fontMetrics().averageCharWidth();
    for (int c = 0; c < columns.size(); ++c) {
        QTableWidgetItem* h = item(g, 0, c);
        h->setText(columns[c].heading);
        if (columns[c].centred) {
            h->setTextAlignment(Qt::AlignCenter);
            h->setData(kCentredRole, true);
        }
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        // One character is added as margin: a width of 10 at 7 pixels a character gives 77 pixels.
        // Width 0 leaves a 2 pixel strip.
        g->setColumnWidth(c, columns[c].width == 0 ? 2 : (columns[c].width + 1) * charWidth);
    }
    clear(g, rows, int(columns.size()));
}

// Keeps the previous blocking state, so that one Quiet may live inside another.
Quiet::Quiet(QTableWidget* g) : m_g(g), m_was(g->model()->blockSignals(true)) {}

Quiet::~Quiet()
{
    QAbstractItemModel* m = m_g->model();
    m->blockSignals(m_was);
    // Signals are unblocked first, or this one would be lost. An inner Quiet stays silent and
    // leaves the notice to the outer one; an empty grid has no valid corner cells to name.
    if (!m_was && m->rowCount() > 0 && m->columnCount() > 0)
        emit m->dataChanged(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1));
}

void clear(QTableWidget* g, int rows, int columns)
{
    {
        Quiet quiet(g);
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (QTableWidgetItem* it = g->item(r, c)) {
                    it->setText(QString());
                    it->setBackground(c == 0 ? kFixed : QBrush());
                }
    }
    // Set after the Quiet has ended, because the view must hear of added or removed rows.
    g->setRowCount(rows);
    g->setColumnCount(columns);
    setText(g, 1, 0, QStringLiteral("1"));
}

void setText(QTableWidget* g, int row, int col, const QString& text) { item(g, row, col)->setText(text); }

void fill(QTableWidget* g, int designRows, int columns, const QVector<QStringList>& rows, const QVector<QColor>& colours)
{
    const int count = int(rows.size());
    // With 10 design rows, 3 or 9 texts give 10 grid rows and 10 texts give 11, the extra one
    // being the heading.
    g->setRowCount(count >= designRows ? count + 1 : designRows);
    g->setColumnCount(columns);
    Quiet quiet(g);
    const QBrush none;
    for (int r = 1; r < g->rowCount(); ++r) {
        const QStringList* texts = r <= count ? &rows[r - 1] : nullptr;
        const QColor* colour = r <= count && r - 1 < colours.size() && colours[r - 1].isValid() ? &colours[r - 1] : nullptr;
        for (int c = 0; c < columns; ++c) {
            // A text list shorter than the column count leaves the remaining cells of its row
            // empty.
            const bool written = texts && c < texts->size();
            // The serial cell of an empty grid's first row reads "1".
            const QString text = written ? texts->at(c) : r == 1 && c == 0 ? QStringLiteral("1") : QString();
            const QBrush back = c == 0 ? QBrush(kFixed) : colour ? QBrush(*colour) : none;
            QTableWidgetItem* it = g->item(r, c);
            if (!it) {
                // A cell no fill wrote before is made only to be written.
                if (!written && !(colour && c > 0) && !(r == 1 && c == 0))
                    continue;
                it = newItem(g, r, c, text);
                // newItem() has already coloured the serial cell, so only a row colour is still to
                // be set.
                if (c > 0 && colour)
                    it->setBackground(back);
                g->setItem(r, c, it);
                continue;
            }
            it->setText(text);
            if (it->background() != back)
                it->setBackground(back);
        }
    }
}

QString text(const QTableWidget* g, int row, int col)
{
    // fill() leaves cells unmade where there is nothing to show, and those read as empty.
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void setRowColour(QTableWidget* g, int row, const QColor& c)
{
    // Starts at column 1 so the serial cell keeps its fixed colour; missing cells are made to
    // carry the colour.
    for (int col = 1; col < g->columnCount(); ++col)
        item(g, row, col)->setBackground(c);
}

QColor colour(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    // The invalid colour marks a cell that was never made.
    return it ? it->background().color() : QColor();
}

}  // namespace grid

}  // namespace hotel
