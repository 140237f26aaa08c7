#pragma once
// The six boxes of the hotel's header lines, named, sized and captioned as
// the first start (frmFirstStart) and the administrator's editor
// (frmHotelHeader) both show them. Header only.

#include "desktop/formkit.h"
#include "reportengine/reportschema.h"

#include <QFormLayout>
#include <QLineEdit>

namespace hotel {

struct HotelHeaderBoxes {
    QLineEdit* txtHotelName = nullptr;  // forHotelName
    QLineEdit* txtAddress1 = nullptr;   // forHotelAddress
    QLineEdit* txtAddress2 = nullptr;   // forHotelAddress2
    QLineEdit* txtPhone = nullptr;      // forHotelPhone
    QLineEdit* txtEmail = nullptr;      // forHotelEmail
    QLineEdit* txtWeb = nullptr;        // forHotelWeb

    // Makes the boxes on `parent` and adds them to `form`, one row each.
    void addTo(QWidget* parent, QFormLayout* form)
    {
        // The widths the header lines always had.
        auto line = [&](QLineEdit*& box, const char* name, const char* caption, int length) {
            box = formkit::line(parent, name, length);
            form->addRow(QString::fromUtf8(caption), box);
        };
        line(txtHotelName, "txtHotelName", "Hotel name", 100);
        line(txtAddress1, "txtAddress1", "Address", 150);
        line(txtAddress2, "txtAddress2", "Address (second line)", 150);
        line(txtPhone, "txtPhone", "Phone", 80);
        line(txtEmail, "txtEmail", "E-mail", 80);
        line(txtWeb, "txtWeb", "Web", 80);
    }

    report::HotelHeader values() const
    {
        return {txtHotelName->text(), txtAddress1->text(), txtAddress2->text(),
                txtPhone->text(),     txtEmail->text(),    txtWeb->text()};
    }

    void show(const report::HotelHeader& h)
    {
        txtHotelName->setText(h.name);
        txtAddress1->setText(h.address);
        txtAddress2->setText(h.address2);
        txtPhone->setText(h.phone);
        txtEmail->setText(h.email);
        txtWeb->setText(h.web);
    }
};

}  // namespace hotel
