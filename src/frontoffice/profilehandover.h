#pragma once
// A profile on the profile window's page handed to a new registration ("Add
// To Regs") or a new booking ("Add To Rese"), and the company pick that fills
// the page's company address from the company master. The maps follow
// handover.h; nothing is written.
//
// Logic only: no window, no prompt.

#include "guestprofile.h"
#include "core/db.h"

#include <QVariantMap>
#include <optional>

namespace hotel::frontoffice {

// The company as the registration and booking forms take it: the name when
// the company master has a company of that full name, otherwise "N/A".
QString knownCompany(Database& db, const QString& name);

// "Add To Regs": a new registration with the guest's data (the home mobile
// and e-mail), for profile `profileId`, the focus on the last name.
QVariantMap registrationFromProfile(Database& db, const GuestProfile& page, int profileId);

// "Add To Rese": a new booking with the guest's data (the company mobile and
// e-mail), the focus on the billing list.
QVariantMap reservationFromProfile(Database& db, const GuestProfile& page);

// The company pick: the company master's row of the chosen name (blanks at
// both ends ignored) as the page's company address; nothing when no company
// has the name. A null column gives "N/A"; the address is the first address
// line, ", " and the second; the state box takes the postal code and the
// mobile box the telephone, as the company master holds no state or mobile.
std::optional<ProfileAddress> companyAddress(Database& db, const QString& name);

}  // namespace hotel::frontoffice
