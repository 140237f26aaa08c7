#pragma once
// What the guest windows hand to the registration form (frmhotel2) and the
// booking form (frmhotel1). A hand-over is a map opened through the window
// registry with the target's name, so the target may live in any library
// (or not be installed yet, when the registry's "not installed yet" message
// shows and nothing is copied). Its keys:
//
//   "cmdNew_Click"    true: the target prepares a new record first
//   "ENADSA", "Clear" true: the booking form enables its entry controls,
//                     then empties them (the past-guest search's way)
//   <control name>    the text (or, for a date picker, the date) the control
//                     receives: "txt1(0)", "cboTitle", "txtLName", ...;
//                     "<control name>.tag" the control's tag
//   "ProfileId"       the guest profile the registration is for: its save
//                     links the new stay to it
//   "strCardReg"      the booking form's public value of that name
//   "enabled"         a map of button name to its enabled state
//   "unLockAllTxtBox" true: the registration form enables its entry controls
//                     after the fill
//   "focus"           the control that takes the focus at the end
//
// The target applies the steps in the order listed here.

#include <QString>

namespace hotel::frontoffice::handover {

inline const QString kNew = QStringLiteral("cmdNew_Click");
inline const QString kEnable = QStringLiteral("ENADSA");
inline const QString kClear = QStringLiteral("Clear");
inline const QString kProfileId = QStringLiteral("ProfileId");
inline const QString kCardReg = QStringLiteral("strCardReg");
inline const QString kEnabled = QStringLiteral("enabled");
inline const QString kUnlock = QStringLiteral("unLockAllTxtBox");
inline const QString kFocus = QStringLiteral("focus");

// The registration form's text-box array item: "txt1(7)".
inline QString txt1(int i) { return QStringLiteral("txt1(%1)").arg(i); }

}  // namespace hotel::frontoffice::handover
