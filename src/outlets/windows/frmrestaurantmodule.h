#pragma once
// The meal-period chooser ("Options "): the order type in lblName, one of
// four meals, and "&New", which makes the order-type text. Shown by the
// order window when its order-type box is left, modally or, where the
// outlet's description says so, beside it without blocking (mealChosen tells
// the window each click); the F&B service code of the order follows the
// choice (outlets/billstate.h, the one code table).

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace hotel {
namespace outlets {
struct Outlet;
}

class frmRestaurantModule : public QDialog {
    Q_OBJECT
public:
    // `name`: the outlet's meal chooser (its mealWindow), which tests find it by.
    frmRestaurantModule(const QString& name, const QString& orderType, QWidget* parent = nullptr);
    // An outlet's own chooser: its name, caption and table of order types.
    frmRestaurantModule(const outlets::Outlet& outlet, const QString& orderType, QWidget* parent = nullptr);

    QLabel* lblName;
    QRadioButton *Option1, *Option2, *Option3, *Option4;  // BREAKFAST, LUNCH, DINNER, SNACKS
    QPushButton* cmdClose;                                // "&New"

    void optionClicked(const QString& meal);
    void cmdClose_Click();

    // After "&New": "RESTAURANT(LUNCH)"; the code of the last meal chosen
    // (empty when the order type has none).
    QString orderTypeText() const { return m_text; }
    QString serviceCode() const { return m_code; }
    QString meal() const { return m_meal; }

signals:
    // A meal clicked: the code it gives the order type shown, empty when the
    // order type has none.
    void mealChosen(const QString& code);

private:
    QString m_meal, m_code, m_text;
    const outlets::Outlet* m_outlet = nullptr;
};

}  // namespace hotel
