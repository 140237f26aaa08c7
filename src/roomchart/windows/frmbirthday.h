#pragma once
// "Birth Date": greets an in-house guest whose birthday is today (by the
// workstation's calendar) with a heading whose letters change colour in turn
// and a line that scrolls from right to left. Nothing in the program opens it.

#include "desktop/forms.h"

#include <array>

class QLabel;
class QTimer;

namespace hotel {

class frmbirthday : public Form {
    Q_OBJECT
public:
    frmbirthday();
    void Form_Load() override;

    std::array<QLabel*, 13> Label1{};  // "H", "a", "p", "p", "y ", "B", "i", "r", "t", "h", "D", "a", "y"
    QLabel *Label2, *Label3, *Label4, *Label5;  // guest name, company, nationality, room
    QLabel* Image1;
    QTimer *Timer1, *Timer2;

    void Timer1_Timer();
    void Timer2_Timer();

    // The day to greet; tests set it, the window takes the workstation's date.
    static QDate& today();

    int scrollPosition() const { return m_position; }
    int nextLetter() const { return m_letter; }
    int nextColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_position = 0;  // twips
    int m_letter = 0, m_colour = 0, m_ticks = 0;
};

}  // namespace hotel
