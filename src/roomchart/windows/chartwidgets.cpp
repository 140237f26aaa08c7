#include "chartwidgets.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace hotel {

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    emit released(e->button());
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLabel::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

namespace grid {

static const QColor kFixed(212, 208, 200);

static QTableWidgetItem* item(QTableWidget* g, int row, int col)
{
    QTableWidgetItem* it = g->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (row == 0 || col == 0)
            it->setBackground(kFixed);
        const QVariant align = g->property("hotelCentred");
        if (align.toList().value(col).toBool())
            it->setTextAlignment(Qt::AlignCenter);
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
    QVariantList centred;
    for (const Column& c : columns)
        centred << c.centred;
    g->setProperty("hotelCentred", centred);
    g->setColumnCount(int(columns.size()));
    g->setRowCount(rows);
    const int charWidth = g->fontMetrics().averageCharWidth();
    for (int c = 0; c < columns.size(); ++c) {
        QTableWidgetItem* h = item(g, 0, c);
        h->setText(columns[c].heading);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        g->setColumnWidth(c, columns[c].width == 0 ? 2 : (columns[c].width + 1) * charWidth);
    }
    clear(g, rows, int(columns.size()));
}

Quiet::Quiet(QTableWidget* g) : m_g(g), m_was(g->model()->blockSignals(true)) {}

Quiet::~Quiet()
{
    QAbstractItemModel* m = m_g->model();
    m->blockSignals(m_was);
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
    g->setRowCount(rows);
    g->setColumnCount(columns);
    setText(g, 1, 0, QStringLiteral("1"));
}

void setText(QTableWidget* g, int row, int col, const QString& text) { item(g, row, col)->setText(text); }

QString text(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void setRowColour(QTableWidget* g, int row, const QColor& c)
{
    for (int col = 1; col < g->columnCount(); ++col)
        item(g, row, col)->setBackground(c);
}

QColor colour(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->background().color() : QColor();
}

}  // namespace grid

}  // namespace hotel
