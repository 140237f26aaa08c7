#pragma once
// What a statement window shows while a run works: the hourglass, its
// progress bar and its "Processing" label. All three go away however the run
// ends, so a failure shown afterwards leaves nothing spinning.

#include "common/formkit.h"

#include <QLabel>
#include <QProgressBar>

namespace hotel::reports {

class RunDisplay {
public:
    RunDisplay(QProgressBar* bar, QLabel* label) : m_bar(bar), m_label(label)
    {
        m_bar->setMaximum(0);  // a run is one set of statements: the bar only says "working"
        m_bar->setVisible(true);
        m_label->setVisible(true);
    }
    ~RunDisplay()
    {
        m_bar->setVisible(false);
        m_label->setVisible(false);
    }
    RunDisplay(const RunDisplay&) = delete;
    RunDisplay& operator=(const RunDisplay&) = delete;

private:
    BusyPointer m_busy;
    QProgressBar* m_bar;
    QLabel* m_label;
};

}  // namespace hotel::reports
