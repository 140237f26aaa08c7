/*
 * Creates and edits membership types, each with a code, a type and six discounts. New puts a
 * proposed code in the read-only box and turns Save on; Modify asks for a code, loads that row and
 * turns Update on. Both writes gather the controls through entryOf() and pass the outcome to
 * answer(), which shows a refusal and places the focus. The code box carries the row's identity
 * from loading to writing, so nothing else needs to remember which row is being edited.
 */
#include "frmmembership.h"

#include "frontoffice/membership.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using namespace frontoffice;

// Save and Update are still enabled when this returns; Form_Load turns them off, so it has to run
// before the window is used.
frmMembership::frmMembership()
{
    setObjectName(QStringLiteral("frmMembership"));
    setWindowTitle(QStringLiteral("Membership Information"));
    txtAutoCode = new QLineEdit(this);
    txtAutoCode->setObjectName(QStringLiteral("txtAutoCode"));
    txtAutoCode->setReadOnly(true);
    cboMemberShip = new QComboBox(this);
    cboMemberShip->setObjectName(QStringLiteral("cboMemberShip"));
    cboMemberShip->addItems(membershipTypes());
    // A combo box selects its first item when items are added to an empty one. Index -1 undoes
    // that, so an untouched box yields an empty type instead of the first in the list.
    cboMemberShip->setCurrentIndex(-1);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Auto Code "), this), 0, 0);
    grid->addWidget(txtAutoCode, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Membership Type "), this), 1, 0);
    grid->addWidget(cboMemberShip, 1, 1);
    // Two columns of three: 1, 3, 5 on the left, 2, 4, 6 on the right.
    for (int i = 0; i < 6; ++i) {
        txtDis[i] = new QLineEdit(this);
        txtDis[i]->setObjectName(QStringLiteral("txtDis%1").arg(i + 1));
        lblDis[i] = new QLabel(discountColumns()[i].label, this);
        // Rows 0 and 1 hold the code and the type, so the discounts start at row 2. For i = 3 this
        // gives row 3 and column 2: the label goes in column 2 and txtDis4 in column 3.
        const int row = 2 + i / 2;
        const int col = (i % 2) * 2;
        grid->addWidget(lblDis[i], row, col);
        grid->addWidget(txtDis[i], row, col + 1);
    }
    cmdNew = formkit::button(this, "cmdNew", "&New");
    cmdSave = formkit::button(this, "cmdSave", "&Save");
    cmdcancle = formkit::button(this, "cmdcancle", "&Refresh");
    cmdEdit = formkit::button(this, "cmdEdit", "&Modify");
    cmdUpdate = formkit::button(this, "cmdUpdate", "&Update");
    cmdClose = formkit::button(this, "cmdClose", "&Close");
    cmdComList = formkit::button(this, "cmdComList", "Com &List");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdcancle, cmdEdit, cmdUpdate, cmdClose, cmdComList})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(QStringLiteral("Membership Information"), this));
    outer->addLayout(grid);
    outer->addLayout(buttons);

    onClick(cmdNew, this, &frmMembership::cmdNew_Click);
    onClick(cmdSave, this, &frmMembership::cmdSave_Click);
    onClick(cmdcancle, this, &frmMembership::cmdcancle_Click);
    onClick(cmdEdit, this, &frmMembership::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmMembership::cmdUpdate_Click);
    onClick(cmdClose, this, &frmMembership::cmdClose_Click);
    onClick(cmdComList, this, &frmMembership::cmdComList_Click);
}

// Keeps the target in m_focus as well as asking for the focus, so focusTarget() can report it even
// while the window is inactive. A null target only clears the record.
void frmMembership::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus();
}

// Neither write is offered until New or Modify has put a code in the box.
void frmMembership::Form_Load()
{
    move(0, 0);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
}

// Discounts go back to "0" instead of empty, so one left untouched is still a number within 0 to
// 100. The code box is left alone because cmdNew_Click has just filled it.
void frmMembership::ClearMembershipEntry()
{
    cboMemberShip->setCurrentIndex(-1);
    for (QLineEdit* e : txtDis)
        e->setText(QStringLiteral("0"));
}

void frmMembership::cmdNew_Click()
{
    txtAutoCode->setText(proposedMembershipCode(db()));
    ClearMembershipEntry();
    focusTo(cboMemberShip);
    // Stays off until a save succeeds or Refresh reopens the window, so a second press cannot wipe
    // a half-typed entry.
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

// Discounts travel as typed text, unparsed. Their index is the same as in txtDis and lblDis, which
// lets the index in a refusal lead straight back to the box at fault.
static MembershipEntry entryOf(const frmMembership& f)
{
    MembershipEntry e;
    e.code = f.txtAutoCode->text();
    e.type = f.cboMemberShip->currentText();
    for (int i = 0; i < 6; ++i)
        e.discounts[i] = f.txtDis[i]->text();
    return e;
}

// Returns true only for Saved and Updated, and the callers change their buttons only then. The
// kind arrives as an int and is cast back here; discount is read only for BadDiscount and must
// then be 0 to 5.
bool frmMembership::answer(int kind, int discount)
{
    switch (MembershipResult::Kind(kind)) {
    case MembershipResult::Saved:
    case MembershipResult::Updated: return true;
    case MembershipResult::NoType:
        if (ui::msgBox(QStringLiteral("Please select a membership type...!!"), ui::Icon::Information,
                       QStringLiteral("Message"), ui::Buttons::OkCancel, ui::Answer::Ok)
            == ui::Answer::Ok)
            focusTo(cboMemberShip);
        else
            focusTo(cmdClose);
        // Both answers refuse the write: Ok returns to the type list, while Cancel only moves the
        // focus to Close and leaves the entry as it is.
        return false;
    case MembershipResult::Duplicate:
        ui::msgBox(QStringLiteral("This membership type already exist, please check the membership list...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        focusTo(cboMemberShip);
        return false;
    case MembershipResult::BadDiscount:
        // The index counts from zero: discount 2 names the text of lblDis[2] and puts the focus in
        // the box called txtDis3.
        ui::msgBox(lblDis[discount]->text().trimmed() + QStringLiteral(" must be a number from 0 to 100 ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        focusTo(txtDis[discount]);
        return false;
    case MembershipResult::Vanished:
        // A row gone since Modify: nothing written, nothing said, Update
        // still offered.
        return false;
    }
    // Reached only by a value outside the listed kinds, which counts as a refusal.
    return false;
}

// A refusal returns with Save still on and the entry untouched, so it can be corrected and saved
// again.
void frmMembership::cmdSave_Click()
{
    const MembershipResult r = saveMembershipType(db(), entryOf(*this));
    if (!answer(r.kind, r.discount))
        return;
    // Another workstation may have stored the code shown meanwhile.
    txtAutoCode->setText(r.code);
    ui::msgBox(QStringLiteral("One record is saved...!!!"), ui::Icon::Information, QStringLiteral("Message"));
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
}

// Asks again until a code is found, the input is empty or the user answers No. The controls change
// only once a row has been found, so giving up leaves the window as it was.
void frmMembership::cmdEdit_Click()
{
    for (;;) {
        const QString code = ui::inputBox(QStringLiteral("Please Enter The Membership Auto Code"), QStringLiteral("Message"));
        if (code.isEmpty())
            return;
        const std::optional<MembershipEntry> e = findMembershipType(db(), code);
        if (!e) {
            if (ui::msgBox(QStringLiteral("Sorry Record Not Found, Continue ?"), ui::Icon::Information,
                           QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
                == ui::Answer::Yes)
                continue;
            return;
        }
        txtAutoCode->setText(e->code);
        // findText() gives -1 for a stored type that is not in the list, and the box then shows no
        // type.
        cboMemberShip->setCurrentIndex(cboMemberShip->findText(e->type));
        for (int i = 0; i < 6; ++i)
            txtDis[i]->setText(e->discounts[i]);
        cmdEdit->setEnabled(false);
        cmdUpdate->setEnabled(true);
        return;
    }
}

void frmMembership::cmdUpdate_Click()
{
    const MembershipResult r = updateMembershipType(db(), entryOf(*this));
    if (!answer(r.kind, r.discount))
        return;
    cmdUpdate->setEnabled(false);
    cmdEdit->setEnabled(true);
    ui::msgBox(QStringLiteral("One record is updated...!!!"), ui::Icon::Information, QStringLiteral("Information"));
}

// The window is opened again by name, and nothing after Unload() reads a member of this one.
void frmMembership::cmdcancle_Click()
{
    // A fresh window, through its own opening.
    Unload();
    windows::open(QStringLiteral("frmMembership"));
}

void frmMembership::cmdClose_Click() { Unload(); }

void frmMembership::cmdComList_Click()
{
    // Lives until the method returns, so it spans the launch of the report.
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptMembership.rpt");
    r.selection = QStringLiteral("SELECT * FROM tblMembershipInfo ORDER BY MemType");
    report::ReportLaunch(Cr, r);
}

}  // namespace hotel
