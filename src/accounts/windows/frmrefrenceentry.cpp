/*
 * Enters and changes business sources in one set of boxes that serves both jobs. New opens empty
 * boxes under a previewed number and Save creates the record; the edit button first opens only the
 * ID box, Enter there loads the record through setdata, and the next press of the same button
 * writes it back. blnEditMode tells these two presses apart, so it must change together with the
 * button's caption and the locking of the boxes. Enter in a box checks its text, puts it in
 * capitals and leads on to the next box.
 */
#include "frmrefrenceentry.h"

#include "ledgerpieces.h"
#include "accounts/companydetails.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace hotel {

using namespace formkit;
using namespace accounts::pieces;

frmRefrenceEntry::frmRefrenceEntry(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmRefrenceEntry"));
    setWindowTitle(QStringLiteral("Reference Information Entry"));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Business Source Entry"), this), 0, 0, 1, 2);
    int row = 1;
    // Adds one captioned line and moves row on. The heading holds row 0 and the seven boxes take
    // rows 1 to 7, so row is 8 when the buttons are placed; a further box moves them down by
    // itself. The order of the calls is the order on screen.
    auto box = [&](const char* name, const char* caption) {
        auto* e = make<QLineEdit>(this, name);
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(e, row++, 1);
        return e;
    };
    txt1 = box("txt1", "Reference ID: ");
    txt2 = box("txt2", "Reference Name: ");
    txt7 = box("txt7", "Designation: ");
    txtAddress = box("txtAddress", "Address: ");
    txt4 = box("txt4", "Contact No: ");
    txt5 = box("txt5", "Contact Person: ");
    txt6 = box("txt6", "Remarks: ");
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("&Modify"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    cmdComList = make<QPushButton>(this, "cmdComList", QStringLiteral("Com &List"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdCancel, cmdClose, cmdComList})
        buttons->addWidget(b);
    g->addLayout(buttons, row, 0, 1, 2);
    // The box is captured by value, since the loop variable is gone by the time Enter is pressed.
    // This list is written out again in loctxt and clrtxt, so a new box must be added to all
    // three.
    for (QLineEdit* e : {txt1, txt2, txt7, txtAddress, txt4, txt5, txt6})
        onEnter(e, [this, e] { ui::guarded([this, e] { txtEnter(e); }); });
    onClick(cmdNew, this, &frmRefrenceEntry::cmdNew_Click);
    onClick(cmdSave, this, &frmRefrenceEntry::cmdSave_Click, QStringLiteral("The business source could not be saved"));
    onClick(cmdEdit, this, &frmRefrenceEntry::cmdEdit_Click, QStringLiteral("The business source could not be saved"));
    onClick(cmdCancel, this, &frmRefrenceEntry::cmdCancel_Click);
    onClick(cmdClose, this, &frmRefrenceEntry::cmdClose_Click);
    onClick(cmdComList, this, &frmRefrenceEntry::cmdComList_Click);
}

void frmRefrenceEntry::Form_Load()
{
    // A pixel is 15 twips at 96 dots per inch: 1305 / 15 = 87.
    move(87, 0);   // 1305 twips from the left
    loctxt();
    cmdSave->setEnabled(false);
}

void frmRefrenceEntry::loctxt()
{
    for (QLineEdit* e : {txt1, txt2, txt7, txtAddress, txt4, txt5, txt6})
        e->setEnabled(false);
}

// Leaves txt1 out: the ID identifies the record and is not edited with it. Only cmdEdit_Click
// opens txt1, to ask which record to load.
void frmRefrenceEntry::unloctxt()
{
    for (QLineEdit* e : {txt2, txt7, txtAddress, txt4, txt5, txt6})
        e->setEnabled(true);
}

void frmRefrenceEntry::clrtxt()
{
    for (QLineEdit* e : {txt1, txt2, txt7, txtAddress, txt4, txt5, txt6})
        e->clear();
}

void frmRefrenceEntry::cmdNew_Click()
{
    // A new source starts from empty boxes.
    blnEditMode = false;
    clrtxt();
    // Only a preview of the number; cmdSave_Click replaces it with the one the save returns.
    txt1->setText(accounts::previewSourceNo(db()));
    unloctxt();
    txt2->setFocus();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

void frmRefrenceEntry::cmdSave_Click()
{
    // Checked here as well as in txtEnter, because Save can be clicked without pressing Enter in
    // the boxes. Only truly empty text is refused; blanks count as text.
    if (txt2->text().isEmpty() || txtAddress->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter at least Refrence name and address"), ui::Icon::None,
                   QStringLiteral("Incomplete Date"));
        txt2->setFocus();
        return;
    }
    // The values go by position: name, designation, address, contact number, contact person,
    // remarks. cmdEdit_Click passes them in the same order. If the save throws, the lines below
    // are skipped, so the boxes stay open with what was typed and Save can be pressed again.
    const accounts::DetailsSaveResult r = accounts::createBusinessSource(
        db(), {txt2->text(), txt7->text(), txtAddress->text(), txt4->text(), txt5->text(), txt6->text()});
    txt1->setText(r.number);
    loctxt();
    ui::msgBox(QStringLiteral("The record have been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    blnEditMode = false;
}

// Loads the record whose ID is in txt1 and turns edit mode on. An unknown ID changes neither the
// mode nor the other boxes; txt1 is emptied and keeps the focus for another try.
void frmRefrenceEntry::setdata()
{
    const std::optional<accounts::BusinessSource> s = accounts::businessSource(db(), txt1->text().toUpper());
    if (!s) {
        ui::msgBox(QStringLiteral("No Refrence found with this ID"), ui::Icon::None, QStringLiteral("Try again"));
        txt1->clear();
        txt1->setFocus();
        return;
    }
    unloctxt();
    txt2->setText(s->name);
    txt7->setText(s->designation);
    txtAddress->setText(s->address);
    txt4->setText(s->contactNo);
    txt5->setText(s->contactPerson);
    txt6->setText(s->remarks);
    txt2->setFocus();
    // The ID is shown in the form it was looked up in, because the update sends the text of txt1
    // as the key; the box is then locked so that the key cannot change during the edit.
    txt1->setText(txt1->text().toUpper());
    txt1->setEnabled(false);
    cmdEdit->setText(QStringLiteral("Update"));
    blnEditMode = true;
}

void frmRefrenceEntry::cmdEdit_Click()
{
    // The first press only asks for the ID. Edit mode comes on in setdata, once a record was
    // found, so pressing again before that starts over with empty boxes.
    if (!blnEditMode) {
        clrtxt();
        txt1->setEnabled(true);
        txt1->setFocus();
        return;
    }
    const accounts::DetailsSaveResult r = accounts::updateBusinessSource(
        db(), txt1->text(), {txt2->text(), txt7->text(), txtAddress->text(), txt4->text(), txt5->text(), txt6->text()});
    // The record was there when setdata read it but was gone at the update. Either way the boxes
    // are locked and edit mode ends, so the next press asks for an ID again.
    if (r.kind == accounts::DetailsSaveResult::Vanished)
        ui::msgBox(QStringLiteral("No Refrence found with this ID"), ui::Icon::None, QStringLiteral("Try again"));
    else
        ui::msgBox(QStringLiteral("Refrence information updated successfully"), ui::Icon::None, QStringLiteral("Updated"));
    loctxt();
    cmdEdit->setText(QStringLiteral("Edit"));
    blnEditMode = false;
}

// Drops what was typed without writing anything and brings the form back to where only New or the
// edit button leads on.
void frmRefrenceEntry::cmdCancel_Click()
{
    clrtxt();
    loctxt();
    cmdEdit->setText(QStringLiteral("Edit"));
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    blnEditMode = false;
}

void frmRefrenceEntry::cmdClose_Click() { Unload(); }

void frmRefrenceEntry::cmdComList_Click()
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("reprefrence.rpt");
    r.selection = QStringLiteral("SELECT * FROM re_list ORDER BY Local");
    r.windowTitle = QStringLiteral("Reference List");
    launch(r);
}

// The path runs txt2, txt7, txtAddress, txt4, txt5, txt6, then the button that finishes the job.
// These are the boxes in screen order, not in the order of their numbers.
void frmRefrenceEntry::txtEnter(QLineEdit* box)
{
    const QString t = box->text();
    auto nameMessage = [] {
        ui::msgBox(QStringLiteral("A Refrence must have a name"), ui::Icon::None, QStringLiteral("Refrence Name"));
    };
    if (box == txt1) {
        if (!t.isEmpty())
            setdata();
    } else if (box == txt2) {
        if (t.isEmpty())
            return nameMessage();
        txt2->setText(t.toUpper());
        txt7->setFocus();
    } else if (box == txt7) {
        if (t.isEmpty()) {
            nameMessage();
            txt2->setFocus();
            return;
        }
        txt7->setText(t.trimmed().toUpper());
        txtAddress->setFocus();
    } else if (box == txtAddress) {
        if (t.isEmpty()) {
            ui::msgBox(QStringLiteral("A Refrence must have an address"), ui::Icon::None,
                       QStringLiteral("Refrence address"));
            return;
        }
        txtAddress->setText(t.toUpper());
        txt4->setFocus();
    } else {
        // The contact and remarks boxes are optional: left empty, Enter fills in "NIL", and "abc"
        // becomes "ABC". A box passed without Enter keeps its text as it is.
        if (t.isEmpty())
            box->setText(QStringLiteral("NIL"));
        box->setText(box->text().toUpper());
        if (box == txt4)
            txt5->setFocus();
        else if (box == txt5)
            txt6->setFocus();
        else
            (blnEditMode ? cmdEdit : cmdSave)->setFocus();
    }
}

}  // namespace hotel
