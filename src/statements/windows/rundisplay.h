#pragma once
// What a statement window shows while a run lasts: the progress bar (as a
// "working" bar: a run is one set of statements), the "Processing" label and
// the hourglass. All three go away however the run ends, so that a failure,
// shown by the guarded click, leaves nothing spinning.

#include "desktop/formkit.h"

#include <QLabel>
#include <QProgressBar>

namespace hotel::reports {

class RunDisplay {
public:
    RunDisplay(QProgressBar* bar, QLabel* label) : m_bar(bar), m_label(label)
    {
        m_bar->setMaximum(0);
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
