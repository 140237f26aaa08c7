#pragma once
// The sharing-guest form's small world: a stay of two persons in room 305,
// its first guest SMITH, shown on the registration form, and "Sharing"
// pressed on it.

#include "arrivals/windows/frmhotel3.h"
#include "frontoffice/regformfixture.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace hotel {

class SharingGuestForm : public RegistrationFormTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        FrontOfficeTest::TearDown();
    }
    // A stay of two persons in room 305, its first guest SMITH, shown on the
    // registration form; "Sharing" opens the sharing-guest form on it.
    frmhotel3& openOnStayOfTwo()
    {
        addRoom(305);
        frmhotel2& reg = walkIn(305);
        reg.txtadreg->clear();
        reg.cmdSave_Click();
        EXPECT_TRUE(prompts.texts().contains("Record has been saved successfully"));
        prompts.clear();
        reg.txt1[15]->setText("305");
        reg.cboPerson->setCurrentText("2");
        reg.cmdGuestInfo_Click();
        return form<frmhotel3>();
    }
    // The same, the sharing-guest form shown in front and active, the first
    // guest's card (the preview the registration printed) closed.
    frmhotel3& openOnStayOfTwoInFront()
    {
        frmhotel3& f = openOnStayOfTwo();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QString::fromLatin1(w->metaObject()->className()).contains(QLatin1String("Preview")))
                w->close();
        f.show();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        test::settle();
        return f;
    }
    void enterGuest(frmhotel3& f, const QString& first)
    {
        f.txt1[0]->setText("RAHMAN");
        f.txt1[1]->setText(first);
        f.Combo1->setCurrentText("BANGLADESH");
        f.Combo2->setCurrentText("WALK-IN");
        f.dtpBirthDate->setDate(QDate(1990, 12, 25));
    }
};

}  // namespace hotel
