#pragma once
// The splash window: the hotel's artwork for four seconds (or until a click or
// a key), then the login window. It shows the date formats the program writes.

#include "desktop/forms.h"

class QComboBox;
class QTimer;

namespace hotel {

class frmStartup : public Form {
    Q_OBJECT
public:
    frmStartup();
    void Form_Load() override;
    bool isTopLevelForm() const override { return true; }
    void Timer1_Timer();
    void Form_Click() { Timer1_Timer(); }
    void Form_KeyPress() { Timer1_Timer(); }

    QComboBox* cboShort;
    QComboBox* cboLong;
    QTimer* Timer1;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool m_done = false;
};

}  // namespace hotel
