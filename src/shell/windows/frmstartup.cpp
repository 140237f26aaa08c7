#include "frmstartup.h"
#include "desktop/formkit.h"

#include "core/helpers.h"
#include "desktop/widgethelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QTimer>


namespace hotel {

frmStartup::frmStartup()
{
    setObjectName(QStringLiteral("frmStartup"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(604, 320);
    cboShort = new QComboBox(this);
    cboShort->setEditable(true);
    cboShort->setEditText(shortDateFormat());
    cboShort->hide();
    cboLong = new QComboBox(this);
    cboLong->setEditable(true);
    cboLong->setEditText(longDateFormat());
    cboLong->hide();
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    onSignal(Timer1, &QTimer::timeout, this, &frmStartup::Timer1_Timer);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{cboShort, "cboShort"}, {cboLong, "cboLong"}});
}

void frmStartup::Form_Load()
{
    Timer1->setInterval(4000);
    CenterForm(this, 200);
    // The program writes every date in these two forms (see helpers.h); the
    // lists show what this workstation's own locale offers.
    const QLocale sys = QLocale::system();
    cboShort->addItem(sys.dateFormat(QLocale::ShortFormat));
    cboLong->addItem(sys.dateFormat(QLocale::LongFormat));
    cboShort->setEditText(shortDateFormat());
    cboLong->setEditText(longDateFormat());
    Timer1->start();
}

void frmStartup::Timer1_Timer()
{
    if (m_done)
        return;
    m_done = true;
    Timer1->stop();
    Unload();
    // No other window is open: a login that cannot be shown (its failure has
    // been said) ends the program instead of leaving it running unseen.
    if (!windows::open(QStringLiteral("frmLoginServiceIP")))
        QCoreApplication::quit();
}

void frmStartup::mousePressEvent(QMouseEvent*) { Form_Click(); }
void frmStartup::keyPressEvent(QKeyEvent*) { Form_KeyPress(); }

void frmStartup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(18, 52, 86));
    g.setColorAt(1, QColor(70, 120, 160));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont f = font();
    f.setPointSize(26);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, QStringLiteral("Hotel Operations"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 120, 0, 0), Qt::AlignCenter,
               QStringLiteral("Front office, outlets, banquets and accounts"));
}

}  // namespace hotel
