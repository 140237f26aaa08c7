#pragma once
// The shift pickers: frmfunshift for the function sheet (four shifts) and
// frmfunregsshift for the registration (three). One picker; each names its
// boxes and where the ticked shifts go. A confirmation without a tick does
// nothing and the picker stays open.

#include "desktop/forms.h"

#include <QList>

class QCheckBox;
class QPushButton;

namespace hotel {

class FunctionShiftPicker : public Form {
    Q_OBJECT
public:
    FunctionShiftPicker(int shifts, QWidget* parent = nullptr);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;

    QList<QCheckBox*> chk;  // chk1 .. chk3 or chk4
    QPushButton* cmdClose;

    void cmdClose_Click();

protected:
    virtual void deliver(const QString& shifts, int count) = 0;
};

class frmfunshift : public FunctionShiftPicker {
    Q_OBJECT
public:
    frmfunshift() : FunctionShiftPicker(4) {}

protected:
    void deliver(const QString& shifts, int count) override;
};

class frmfunregsshift : public FunctionShiftPicker {
    Q_OBJECT
public:
    frmfunregsshift() : FunctionShiftPicker(3) {}

protected:
    void deliver(const QString& shifts, int count) override;
};

}  // namespace hotel
