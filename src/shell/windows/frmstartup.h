#pragma once
// The splash window: the hotel's artwork for four seconds (or until a click or
// a key), then the login window. It also fixes the program's date formats.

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
    // The four seconds count from the start's first step: what the start
    // already waited (the connection, the check of an embedded file's
    // pages) is taken off them, so a check that fits in them adds no wait.
    void countWaited(qint64 ms) { m_waited = ms; }

    QComboBox* cboShort;
    QComboBox* cboLong;
    QTimer* Timer1;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool m_done = false;
    qint64 m_waited = 0;
};

}  // namespace hotel
