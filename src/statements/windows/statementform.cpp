/*
 * Builds the controls the statement windows share and fills them at load. The constructor creates
 * them but places none: a derived window sets its own layout and calls addDateRow and addRunRows
 * to put them in it.
 */
#include "statementform.h"

#include "desktop/formkit.h"
#include "core/dollarrate.h"
#include "core/globals.h"
#include "desktop/widgethelpers.h"
#include "statements/revenuestatement.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel::reports {

using formkit::named;

StatementForm::StatementForm(const char* showCaption, QWidget* parent) : Form(parent)
{
    DTPdate = named(new QDateEdit(this), "DTPdate");
    DTPdate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPdate->setCalendarPopup(true);
    // Enter is caught here, through eventFilter, before the date editor handles the key itself.
    DTPdate->installEventFilter(this);
    cmdShow = named(new QPushButton(QString::fromUtf8(showCaption), this), "cmdShow");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setVisible(false);
    Label3 = named(new QLabel(QStringLiteral("Processing  Data  Please  Wait.............."), this), "Label3");
    // The label and the bar start hidden; a run shows them for as long as it lasts.
    Label3->setVisible(false);
}

void StatementForm::Form_Load()
{
    CenterForm(this, 0);
    ProgressBar1->setMinimum(0);
    // Each load puts the business date back, replacing a date picked before.
    DTPdate->setDate(businessDate(db()));
    m_dollarRate = hotel::dollarRate(db());
}

bool StatementForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DTPdate && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (formkit::isEnter(k)) {
            DTPdate_KeyDown(13);
            // Returning true ends the key press here, so the picker never sees Enter; other events
            // go on to the base class.
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void StatementForm::addDateRow(QVBoxLayout* lay, QLabel* caption)
{
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(DTPdate);
    lay->addLayout(row);
}

void StatementForm::addRunRows(QVBoxLayout* lay, QPushButton* close)
{
    lay->addWidget(Label3);
    lay->addWidget(ProgressBar1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdShow);
    buttons->addWidget(close);
    lay->addLayout(buttons);
}

void StatementForm::DTPdate_KeyDown(int keyCode)
{
    if (keyCode == 13)
        cmdShow->setFocus();
}

}  // namespace hotel::reports
