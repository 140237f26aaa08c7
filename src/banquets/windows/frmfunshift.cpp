#include "frmfunshift.h"

#include "frmfunction.h"
#include "frmfunmaster.h"
#include "funwin.h"

#include "desktop/formkit.h"
#include "desktop/widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

FunctionShiftPicker::FunctionShiftPicker(int shifts, QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Function Shift"));
    // Near the top, centred across the width (its load sets the top).
    setPlacement(Placement::TopCentre);
    auto* v = new QVBoxLayout(this);
    const char* captions[] = {"Morning", "Lunch", "Dinner", "Evening"};
    for (int i = 0; i < shifts; ++i) {
        chk << make<QCheckBox>(this, QByteArray("chk").append(QByteArray::number(i + 1)).constData(),
                               QString::fromLatin1(captions[i]));
        v->addWidget(chk.last());
    }
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("C&lose"));
    v->addWidget(cmdClose);
    onClick(cmdClose, this, &FunctionShiftPicker::cmdClose_Click);
}

void FunctionShiftPicker::Form_Load()
{
    // 500 twips below the top, centred across the width.
    CenterForm(this, 33);
}

void FunctionShiftPicker::cmdClose_Click()
{
    QList<bool> ticked;
    int count = 0;
    for (QCheckBox* c : chk) {
        ticked << c->isChecked();
        count += c->isChecked() ? 1 : 0;
    }
    if (count == 0)
        return;
    deliver(banquets::shiftText(ticked), count);
    Unload();
}

// A form closed while its picker stayed open is not loaded again: the
// shifts would wait in a hidden window and show in its boxes at its next
// opening, a shift and a count nobody chose there.
void frmfunshift::deliver(const QString& shifts, int count)
{
    frmfunction* f = loadedForm<frmfunction>();
    if (!f)
        return;
    f->cboshift->setEditText(shifts);
    f->cboshift->setFocus();
    f->Label3->setText(QString::number(count));
}

void frmfunregsshift::deliver(const QString& shifts, int count)
{
    frmfunmaster* f = loadedForm<frmfunmaster>();
    if (!f)
        return;
    f->txtfunctionshift->setText(shifts);
    f->txtperson->setFocus();
    f->txtshiftcount->setText(QString::number(count));
}

}  // namespace hotel
