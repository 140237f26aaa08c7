#pragma once
// The room-rent picker ("Room Rent"), shown modally by the "Room Rent"
// charge: the variant of the rent (manual, half day, day use, over stay,
// advance with its date, cancellation, early check-in, late check-out) and
// its amount from the stay's rent. Its close writes the narration, the
// amount, the room as bill number and the advance mark into the service
// entry form.

#include <QDialog>
#include <QString>
#include <QVector>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmRoomrent : public QDialog {
    Q_OBJECT
public:
    frmRoomrent();
    static void showModal();

    void Form_Load();
    // The choice of Option1..Option8 (index 0..7), as its Click does.
    void choose(int index);
    void cmdClose_Click();

    // Option1 "Room Rent Manually" .. Option8 "Late Checkout".
    QVector<QRadioButton*> Option;
    QRadioButton* option(const QString& control) const;
    QDateEdit* DTPdate;
    QPushButton* cmdClose;
    QString PickedText;

private:
    int m_chosen = 0;
};

}  // namespace hotel
