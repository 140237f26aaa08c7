#pragma once
// The booking lists ("List Of Advance Booking....."): the pending rooms, or
// those matching one search parameter; a double-click or Enter on a line hands
// that room to the reservation form and closes the list. Opened modally by the
// form's "&Edit".

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmhotel1;

class frmadvancelist : public QDialog {
    Q_OBJECT
public:
    explicit frmadvancelist(frmhotel1& booking, QWidget* parent = nullptr);
    void Form_Load();

    QComboBox *cboParameter, *cboCompany;
    QLineEdit* txtArea;
    QDateEdit* dtpArvDep;
    QListWidget* List1;
    QPushButton *cmdSearch, *cmdClose;

    void cboParameter_Click();
    void cboCompany_Click();     // a value picked: the whole-value search
    void cmdSearch_Click();      // "..."
    void txtArea_KeyPress();     // Enter: the text search
    void dtpArvDep_KeyPress();   // Enter: the date search
    void txtArea_GotFocus();
    void List1_DblClick();       // also Enter in the list
    void cmdClose_Click();
    QWidget* focusTarget() const { return m_focus; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void defaultList();
    void show(const QStringList& lines);
    void wholeValueSearch();
    void textOrDateSearch();
    void notFound(QWidget* yesFocus, const std::function<void()>& yes);
    void focusTo(QWidget* w);
    frmhotel1& m_booking;
    QWidget* m_focus = nullptr;
};

}  // namespace hotel
