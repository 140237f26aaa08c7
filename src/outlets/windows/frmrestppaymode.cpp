#include "frmrestppaymode.h"
#include "desktop/formkit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

frmRestpPaymode::frmRestpPaymode(const outlets::Outlet& outlet, const QString& question, std::function<void()> staffSales,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(outlet.bills.payModeWindow);
    setWindowTitle(outlet.bills.payModeCaption);
    msgBox = new QLabel(question, this);
    msgBox->setObjectName(QStringLiteral("msgBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgBox);
    const QString captions[] = {QStringLiteral("Complementary"), QStringLiteral("House Use"),
                                QStringLiteral("Entertainment"), QStringLiteral("Guest Bill"),
                                QStringLiteral("Staff Sales")};
    QRadioButton** options[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
    for (int i = 0; i < 5; ++i) {
        *options[i] = new QRadioButton(captions[i], this);
        (*options[i])->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    }
    // The ordinary bill stands first and is the choice the dialog opens on.
    for (QRadioButton* o : {Option4, Option1, Option2, Option3, Option5})
        layout->addWidget(o);
    // The keys meet the choices in the order they stand (the arrows step
    // through them in the focus order): made in the order of their names,
    // Down from the ordinary bill chose the staff's half price, shown last.
    QWidget::setTabOrder(Option4, Option1);
    QWidget::setTabOrder(Option1, Option2);
    QWidget::setTabOrder(Option2, Option3);
    QWidget::setTabOrder(Option3, Option5);
    Option4->setChecked(true);
    // The keyboard starts on the choice shown: on another, the arrow keys
    // would walk the options without choosing any while the mark stood on
    // the choice the clerk walked to.
    Option4->setFocus();
    // Each choice hands back its own caption, "Complementary" the outlet's
    // word for it; the ordinary bill none.
    onSignal(Option1, &QRadioButton::clicked, this,
             [this, answer = outlet.bills.complimentaryAnswer] { m_mode = answer; });
    for (QRadioButton* o : {Option2, Option3})
        onSignal(o, &QRadioButton::clicked, this, [this, o] { m_mode = o->text(); });
    onSignal(Option4, &QRadioButton::clicked, this, [this] { m_mode.clear(); });
    // The staff's half price is written into the bill's food discount at
    // the click: another choice, or Close, leaves it there for the clerk.
    onSignal(Option5, &QRadioButton::clicked, this, [this, staffSales] {
        m_mode = QStringLiteral("Staff Sales");
        if (staffSales)
            staffSales();
    });
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(cmdOk);
    layout->addWidget(cmdClose);
    onSignal(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    onSignal(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Its place on the screen: 3500 twips from the left, 2500 from the top.
    move(3500 / 15, 2500 / 15);
}

}  // namespace hotel
