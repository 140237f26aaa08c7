/*
 * Picks the first in-house guest born on the greeted day and month, then keeps two animations
 * running from timers. Form_Load fills the labels, sets the start of the moving line and starts
 * both timers, so nothing moves before it runs. One timer recolours the heading letter by letter;
 * the other shifts m_position and asks for a repaint, and paintEvent draws the line there with the
 * name it reads from Label2.
 */
#include "frmbirthday.h"
#include "desktop/formkit.h"

#include "chartwidgets.h"
#include "core/globals.h"
#include "core/rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace hotel {

namespace {

// The sixteen colours of the standard palette: black, blue, green, cyan, red,
// magenta, yellow, white, grey, then the light forms.
QColor paletteColour(int n)
{
    static const QColor c[16] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
                                 {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
                                 {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
                                 {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    // The mask keeps the index inside the table: 16 gives entry 0 again.
    return c[n & 15];
}

}  // namespace

QDate& frmbirthday::today()
{
    // Starts as an invalid date, which makes Form_Load take the current date instead.
    static QDate d;
    return d;
}

frmbirthday::frmbirthday()
{
    setWindowTitle(QStringLiteral("Birth Date"));
    auto* v = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    static const char* letters[13] = {"H", "a", "p", "p", "y ", "B", "i", "r", "t", "h", "D", "a", "y"};
    QFont f(QStringLiteral("Arial Narrow"), 24);
    for (int i = 0; i < 13; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(letters[i]), this);
        Label1[i]->setFont(f);
        heading->addWidget(Label1[i]);
    }
    heading->addStretch();
    v->addLayout(heading);
    Label2 = new QLabel(QStringLiteral("Label2"), this);
    Label3 = new QLabel(QStringLiteral("Label3"), this);
    Label4 = new QLabel(QStringLiteral("Label4"), this);
    Label5 = new QLabel(QStringLiteral("Label5"), this);
    Image1 = new QLabel(this);
    for (QLabel* l : {Label2, Label3, Label4, Label5})
        v->addWidget(l);
    v->addWidget(Image1);
    v->addSpacing(px(1200));
    Timer1 = new QTimer(this);
    Timer1->setInterval(50);
    Timer2 = new QTimer(this);
    Timer2->setInterval(2);
    onSignal(Timer1, &QTimer::timeout, this, &frmbirthday::Timer1_Timer);
    onSignal(Timer2, &QTimer::timeout, this, &frmbirthday::Timer2_Timer);
}

void frmbirthday::Form_Load()
{
    const QDate day = today().isValid() ? today() : QDate::currentDate();
    // The guests born on this day and month who are in house; the first is greeted.
    static const Columns kGuest(QStringLiteral("Master"), {"lname", "fname", "nameco", "nat", "roomno", "birth"});
    RecordSet rs = db().query(
        kGuest.select(QStringLiteral("FROM Master WHERE gust = 1 AND birth IS NOT NULL ORDER BY roomno, rcard")));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QDate birth = rs.date("birth");
        // The year is left out of the comparison, so a birth date of 29 February matches only on a
        // 29 February.
        if (birth.isValid() && birth.day() == day.day() && birth.month() == day.month()) {
            Label2->setText(rs.text("lname") + QLatin1Char(' ') + rs.text("fname"));
            Label3->setText(rs.text("nameco"));
            Label4->setText(rs.text("nat"));
            Label5->setText(rs.text("roomno"));
            break;
        }
    }
    // Fifteen twips a pixel puts the start at the right edge. A window 600 pixels wide gives 9000,
    // which the first tick turns into 7380 because 8990 is past 8500.
    m_position = width() * 15;
    move(px(2000), px(2000));
    Timer1->start();
    Timer2->start();
}

void frmbirthday::Timer1_Timer()
{
    // A letter is coloured on every third tick, 150 ms apart. Letters wrap after 13 steps and
    // colours after 16, so a letter takes a different colour on its next round.
    if (m_ticks == 2) {
        QPalette p = Label1[m_letter]->palette();
        p.setColor(QPalette::WindowText, paletteColour(m_colour));
        Label1[m_letter]->setPalette(p);
        m_letter = m_letter == 12 ? 0 : m_letter + 1;
        m_colour = m_colour == 15 ? 0 : m_colour + 1;
        m_ticks = 0;
    } else {
        ++m_ticks;
    }
}

void frmbirthday::Timer2_Timer()
{
    m_position -= 10;
    // The line runs left as far as -8500; the next step, -8510, puts it back at 7380.
    if (qAbs(m_position) > 8500)
        m_position = 7380;
    update();
}

void frmbirthday::paintEvent(QPaintEvent* e)
{
    Form::paintEvent(e);
    QPainter p(this);
    p.setFont(QFont(QStringLiteral("Arial Narrow"), 16));
    const QString line = QStringLiteral("Happy Birth Day To ") + Label2->text();
    // The light copy where the red line stood on the previous tick.
    p.setPen(QColor(162, 200, 196));
    // Drawn before the red copy, so that the red stays on top where the two overlap.
    p.drawText(px(m_position + 10), px(3600), line);
    p.setPen(paletteColour(4));
    p.drawText(px(m_position), px(3600), line);
}

}  // namespace hotel
