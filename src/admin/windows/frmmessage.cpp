/*
 * Takes down one message with its addressee, date and time and hands it to admin::saveMessage. The
 * buttons lead through a fixed cycle: Form_Load locks the boxes and Save, cmdNew_Click unlocks
 * them and locks New, and cmdSave_Click stores the message and makes New available again.
 */
#include "frmmessage.h"


#include "admin/waiters.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using formkit::make;

frmMessage::frmMessage(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("MESSAGE ROOM"));
    cboMessanger = make<QComboBox>(this, "cboMessanger");
    cboMessanger->setEditable(true);
    txtMessage = make<QLineEdit>(this, "txtMessage");
    DTPicker1 = make<QDateEdit>(this, "DTPicker1");
    DTPicker1->setCalendarPopup(true);
    cboHour = make<QComboBox>(this, "cboHour");
    cboMinute = make<QComboBox>(this, "cboMinute");
    // The clock's own hours and minutes.
    for (int h = 0; h < 24; ++h)
        cboHour->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
    // Padded to two digits with a leading zero, so 7 is listed as "07"; the save passes on this
    // text, not a number.
    for (int m = 0; m < 60; ++m)
        cboMinute->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    // Qt selects the first item by itself when a list gets one, which would read as "00". With -1
    // both lists start blank and give an empty text until something is picked.
    cboHour->setCurrentIndex(-1);
    cboMinute->setCurrentIndex(-1);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("E&xit"));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("MESSAGE ROOM"), this), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Message For"), this), 1, 0);
    g->addWidget(cboMessanger, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Message"), this), 2, 0);
    g->addWidget(txtMessage, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Date"), this), 3, 0);
    g->addWidget(DTPicker1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Time  hh:"), this), 4, 0);
    g->addWidget(cboHour, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("mm:"), this), 4, 2);
    g->addWidget(cboMinute, 4, 3);
    int c = 0;
    for (QPushButton* b : {cmdNew, cmdSave, cmdCancel, cmdExit})
        g->addWidget(b, 5, c++);
    onClick(cmdNew, this, &frmMessage::cmdNew_Click);
    onClick(cmdSave, this, &frmMessage::cmdSave_Click, QStringLiteral("The message could not be saved"));
    onClick(cmdExit, this, &frmMessage::cmdExit_Click);
    formkit::onKey(cboMessanger, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        txtMessage->setFocus();
        return true;
    });
}

void frmMessage::Form_Load()
{
    // The pixel figures are twips divided by 15 and rounded: 2500 / 15 gives 167, 50 / 15 gives 3,
    // 6825 / 15 gives 455.
    move(167, 3);          // 2500 x 50 twips
    resize(455, 391);      // 6825 x 5865 twips
    // The list type is spelled out because the boxes are of different classes and no common type
    // could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cboMessanger, txtMessage, DTPicker1, cboHour, cboMinute, cmdSave})
        w->setEnabled(false);
    DTPicker1->setDate(QDate::currentDate());
}

void frmMessage::cmdNew_Click()
{
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cboMessanger, txtMessage, DTPicker1, cboHour, cboMinute})
        w->setEnabled(true);
    // Only after the enabling above, as a disabled widget cannot take the focus.
    cboMessanger->setFocus();
}

void frmMessage::cmdSave_Click()
{
    admin::saveMessage(db(), {cboMessanger->currentText(), txtMessage->text(), DTPicker1->date(), cboHour->currentText(),
                              cboMinute->currentText()});
    // Reached only when the save did not throw; after a failure Save stays enabled and the text is
    // still there for another try.
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void frmMessage::cmdExit_Click() { Unload(); }

}  // namespace hotel
