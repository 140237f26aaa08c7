#pragma once
// "Mode of Payments" of a check-in: for the room on the registration form, the
// dialog routes each listed service group to the company bill or the guest
// bill (Cto1.cto), and confirms the registration form's "Mode of Payments".

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmhService : public QDialog {
    Q_OBJECT
public:
    frmhService();

    // The registration form's two ways of opening it: modally from its option
    // "Mode of Payments", without blocking from the check before the save.
    static void showModal();
    static void showModeless();
    // The open instance, if any.
    static frmhService* instance();

    // The 23 service groups, in list order; "ROOM" first.
    static const QStringList& serviceGroups();

    void Form_Load();
    void Option1_Click();  // "Company Bill"
    void Option2_Click();  // "Guest Bill"
    void Command1_Click(); // "&Ok"
    void cmdcancle_Click();
    void Reset() {}

    QLineEdit* txtRoomNo;
    QRadioButton *Option1, *Option2;
    QListWidget* List1;
    QPushButton *Command1, *cmdcancle;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Closed by its title bar: as Cancel.
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace hotel
