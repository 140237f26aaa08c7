#pragma once
// The room-type master: room types with a short name and single and double
// rack rates in US$, pushed with their Taka values to every room of the type.

#include "desktop/forms.h"
#include "rooms/roommaster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmroomtype : public Form {
    Q_OBJECT
public:
    frmroomtype(QWidget* parent = nullptr);
    void Form_Load() override;
    bool isTopLevelForm() const override { return true; }

    QLabel* lblHeading;
    QComboBox* Combo1;   // type name
    QLineEdit* Text2;    // short name
    QLineEdit* Text1;    // single rate, US$
    QLineEdit* Text3;    // double rate, US$

    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmedit;
    QPushButton* cmdUpdate;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;

    // Taka per US$, read when the window opens and used until it is closed.
    // Update and Refresh write nothing unless it is more than 0: every room's
    // Taka rents would become 0.
    Money dollarRate;

    void cmdNew_Click();
    void cmdSave_Click();
    bool ratesAccepted();  // the rate boxes' amount test; false once refused
    void cmedit_Click();
    void cmdUpdate_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();
    void Combo1_Click();   // a name chosen in the list: its row is shown

    // Enter in a field, and leaving a field.
    void Combo1_Enter();
    void Combo1_LostFocus();
    void Text2_Enter();
    void Text2_LostFocus();
    void Text1_Enter();
    void Text3_Enter();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fillTypeList();
    bool dollarRateUsable();  // or says why not
    void entryMessage(const QString& text);
    rooms::RoomTypeEntry typeEntry() const;
};

}  // namespace hotel
