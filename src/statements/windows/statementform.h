#pragma once
// What the statement windows share: the report date picker (Enter moves on
// to the show button), the show button, the progress bar and the
// "Processing" label hidden while idle, and the load that presets the date
// to the business date and reads the Taka per US$ once.

#include "desktop/forms.h"
#include "core/money.h"

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace hotel::reports {

class StatementForm : public Form {
    Q_OBJECT
public:
    // `showCaption` is the show button's ("&Show", "&Preview").
    StatementForm(const char* showCaption, QWidget* parent = nullptr);
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QDateEdit* DTPdate;          // the report date
    QPushButton* cmdShow;        // computes and prints
    QProgressBar* ProgressBar1;  // shown while a run lasts
    QLabel* Label3;              // "Processing  Data  Please  Wait.............."

    void DTPdate_KeyDown(int keyCode);

    Money dollarRate() const { return m_dollarRate; }

protected:
    // The date picker behind its caption, as a row of `lay`.
    void addDateRow(QVBoxLayout* lay, QLabel* caption);
    // The label and bar of a run, then the show button beside `close`.
    void addRunRows(QVBoxLayout* lay, QPushButton* close);

private:
    Money m_dollarRate;  // read once per load
};

}  // namespace hotel::reports
