#pragma once
// Small pieces the room chart's windows share: a label that reports mouse
// releases and double clicks (the room labels and the chart's links), the
// flexible grid with its fixed heading row and serial column, and the reload
// of a window (unload, then show afresh).

#include "desktop/forms.h"

#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

namespace hotel {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void released(Qt::MouseButton button);
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Twips of the design (1/1440 inch) in pixels at 96 dots per inch.
constexpr int px(int twips) { return twips / 15; }

// A grid whose row 0 holds the headings and whose column 0 the serial
// numbers, both in the fixed-cell colour: row r of the grid is row r here.
namespace grid {

struct Column {
    QString heading;
    int width;     // characters; 0: practically hidden
    bool centred;
};

void setup(QTableWidget* g, const QVector<Column>& columns, int rows);
// Empties rows 1 onward, puts "1" into the first serial cell and sets the
// row and column counts.
void clear(QTableWidget* g, int rows, int columns);
void setText(QTableWidget* g, int row, int col, const QString& text);

// What clear(g, designRows, columns) and then the rows written from row 1
// on leave, with each cell written once and the grid's rows set once
// (designRows, or one more than the rows when they are as many or more):
// row i's texts from column 0, and its colour from column 1 on where
// `colours` gives one (setRowColour); the other cells empty. A refresh
// that shows what the grid holds changes nothing.
void fill(QTableWidget* g, int designRows, int columns, const QVector<QStringList>& rows,
          const QVector<QColor>& colours = {});
QString text(const QTableWidget* g, int row, int col);
void setRowColour(QTableWidget* g, int row, const QColor& c);
QColor colour(const QTableWidget* g, int row, int col);

// While it lives, the grid's cells change without a signal each; the grid is
// told once, at the end, that all of them may have changed. Rows are added
// or removed outside it.
class Quiet {
public:
    explicit Quiet(QTableWidget* g);
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    QTableWidget* m_g;
    bool m_was;
};

}  // namespace grid

}  // namespace hotel
