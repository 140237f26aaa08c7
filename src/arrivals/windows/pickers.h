#pragma once
// The date and time pickers of the arrivals' windows: dates shown
// "dd-MMM-yyyy" from 01/01/1900 (the date the forms store for none given,
// shown blank), times "HH:mm:ss".

class QDateEdit;
class QTimeEdit;
class QWidget;

namespace hotel::arrivals {

QDateEdit* datePicker(QWidget* parent);
QTimeEdit* timePicker(QWidget* parent);

}  // namespace hotel::arrivals
