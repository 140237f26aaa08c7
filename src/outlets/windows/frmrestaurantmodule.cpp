/*
 * Asks for the meal of an order and derives from it and the order type a service code and the
 * order-type text. Each option click goes through optionClicked, which looks the code up and emits
 * mealChosen; the New button builds the text and accepts the dialog, so the text is empty until
 * then. Both constructors end by running optionClicked for the first meal.
 */
#include "frmrestaurantmodule.h"
#include "desktop/formkit.h"

#include "outlets/billstate.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

frmRestaurantModule::frmRestaurantModule(const QString& name, const QString& orderType, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Options "));
    lblName = new QLabel(orderType, this);
    lblName->setObjectName(QStringLiteral("lblName"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblName);
    QRadioButton** options[] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        const QString meal = outlets::mealPeriods().at(i);
        *options[i] = new QRadioButton(meal, this);
        (*options[i])->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        layout->addWidget(*options[i]);
        // The meal is captured by value, since the loop's variable is gone when a click comes.
        onSignal(*options[i], &QRadioButton::clicked, this, [this, meal] { optionClicked(meal); });
    }
    cmdClose = new QPushButton(QStringLiteral("&New"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(cmdClose);
    onSignal(cmdClose, &QPushButton::clicked, this, &frmRestaurantModule::cmdClose_Click);
    // Its place on the screen: 3500 twips from the left, 2500 from the top
    // (an opener that keeps it beside its own window moves it there).
    move(3500 / 15, 2500 / 15);
    // An order confirmed at once is a breakfast order.
    Option1->setChecked(true);
    // setChecked does not emit clicked, so the first meal is passed on by hand.
    optionClicked(outlets::mealPeriods().first());
}

frmRestaurantModule::frmRestaurantModule(const outlets::Outlet& outlet, const QString& orderType, QWidget* parent)
    : frmRestaurantModule(outlet.mealWindow, orderType, parent)
{
    m_outlet = &outlet;
    setWindowTitle(outlet.mealCaption);
    lblName->setVisible(outlet.mealTypeShown);
    // The delegated constructor ran while m_outlet was still null and used the general lookup; it
    // is repeated now with the outlet's own.
    optionClicked(outlets::mealPeriods().first());
}

void frmRestaurantModule::optionClicked(const QString& meal)
{
    const std::optional<QString> code = m_outlet ? outlets::serviceCode(*m_outlet, lblName->text(), meal)
                                                 : outlets::serviceCode(lblName->text(), meal);
    if (code)
        m_code = *code;
    m_meal = meal;
    emit mealChosen(code.value_or(QString()));
}

void frmRestaurantModule::cmdClose_Click()
{
    m_text = outlets::orderTypeText(lblName->text(), m_meal);
    accept();
}

}  // namespace hotel
