#pragma once
// The business-centre picker (frmoption) and the day-long picker
// (frmDaylong): one window, a list of choices none of which is selected when
// it opens; its close writes "<head>(<choice>)" of the first selected choice,
// or the empty text, into the service entry form's narration. The code of the
// charge stays.

#include "desktop/forms.h"

#include <QStringList>
#include <QVector>
#include <functional>

class QPushButton;
class QRadioButton;

namespace hotel {

class ChoicePicker : public Form {
    Q_OBJECT
public:
    struct Description {
        QStringList choices;
        std::function<QString(int index)> narration;  // index -1: nothing chosen
    };
    explicit ChoicePicker(Description d);
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;
    void cmdClose_Click();

    QVector<QRadioButton*> Option1;  // the control array, by index
    QPushButton* cmdClose;

private:
    Description m_d;
};

class frmoption : public ChoicePicker {
    Q_OBJECT
public:
    frmoption();
};

class frmDaylong : public ChoicePicker {
    Q_OBJECT
public:
    frmDaylong();
};

}  // namespace hotel
