// A number a clerk types is read whole, through the entry checks; a reading by
// leading digits ("1,500 Tk" is 1) is only ever of text the program wrote
// itself: a label, a read-only box, a list it filled, a stored value. Two
// things hold it: entry::shownMoney / shownWhole, the one leading reader of a
// window's controls, refuse a box a clerk can type into (a logic error naming
// it), and the scan below fails on any new leading read in src/ until it is
// looked at and listed here with what it reads.

#include "desktop/entry.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace hotel;

TEST(ShownNumbers, OnlyWhatAClerkCannotTypeIsReadByItsLeadingDigits)
{
    QLabel label(QStringLiteral("1,500 Tk"));
    EXPECT_EQ(entry::shownMoney(&label), Money::fromTaka(1));
    QLineEdit shown(QStringLiteral("1234"));
    shown.setReadOnly(true);
    EXPECT_EQ(entry::shownWhole(&shown), 1234);
    shown.setText(QStringLiteral("12.9"));
    EXPECT_EQ(entry::shownWhole(&shown), 12);
    shown.setText(QStringLiteral("N/A"));
    EXPECT_EQ(entry::shownWhole(&shown), 0);
    QComboBox list;
    list.addItems({QStringLiteral("204"), QStringLiteral("305")});
    list.setCurrentIndex(1);
    EXPECT_EQ(entry::shownWhole(&list), 305);

    // A box a clerk can type into, and a list he can type into: never read
    // so, whatever they hold; the error names the box.
    QLineEdit typed(QStringLiteral("4,500"));
    typed.setObjectName(QStringLiteral("txtBanglaTaka"));
    try {
        (void)entry::shownMoney(&typed);
        ADD_FAILURE() << "a typable box was read by its leading digits";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("txtBanglaTaka"), std::string::npos) << e.what();
    }
    QComboBox typedList;
    typedList.setEditable(true);
    typedList.setEditText(QStringLiteral("204abc"));
    EXPECT_THROW((void)entry::shownWhole(&typedList), std::logic_error);
    // A box the program writes is typable again once made so.
    shown.setReadOnly(false);
    EXPECT_THROW((void)entry::shownWhole(&shown), std::logic_error);
}

namespace {

// Every file of src/ that reads a text by its leading digits, with the number
// of such reads and what they read. A change of a count fails the scan: the
// read added is either of text the program wrote (list it) or of a box a clerk
// types into (read it whole instead, or through entry::shownMoney).
const QMap<QString, int>& knownLeadingReads()
{
    static const QMap<QString, int> known = {
        // The readers themselves.
        {"core/helpers.h", 1},
        {"core/money.h", 1},
        {"core/money.cpp", 3},  // LeadingNumber on Money's scanner; enteredAmount's fallback
        {"desktop/entry.cpp", 1},  // shownMoney: labels, read-only boxes, lists a clerk cannot type into
        // Stored values: rights and menu columns of the user table, report
        // settings, the site's guest-list right.
        {"admin/hub.cpp", 1},
        {"admin/rights.cpp", 1},
        {"admin/windows/frmreports.cpp", 3},
        {"shell/windows/frmmdihotel.cpp", 10},
        {"shell/windows/frmlogin.cpp", 1},
        {"reportlauncher/windows/frmguestlist.cpp", 1},
        {"roomchart/chartrights.cpp", 4},
        {"sales/companies.cpp", 1},
        {"sales/callreports.cpp", 1},
        // Stored rows and numbers: registration cards, booking numbers,
        // nights, a bill's stored rates, a room's stored rents.
        {"frontoffice/registration.cpp", 1},
        {"frontoffice/profilestore.cpp", 1},
        {"frontoffice/checkin.cpp", 3},     // a list line's room, the stored booking number and discount
        {"frontoffice/ratecalc.cpp", 1},    // the stored reservation's discount text
        {"folio/checkout.cpp", 1},          // the stay's stored card number
        {"folio/groupbills.cpp", 1},        // the group bill header's room, as the list wrote it
        {"reservations/booking.cpp", 2},    // stored booking numbers and nights
        {"reservations/bookinglists.cpp", 2},
        {"reservations/letters.cpp", 2},    // the booking's number as the form shows it
        {"reservations/windows/frmhotel1_fields.cpp", 1},  // a box's stored tag
        {"outlets/billtab.cpp", 2},         // a bill's stored service and VAT
        {"roomchart/handover.cpp", 3},      // the handed-over stay's stored nights and rents
        {"roomchart/roompanel.cpp", 2},     // a room's stored rents
        {"roomchart/chartstate.cpp", 1},
        {"exchange/occupiedrooms.cpp", 1},  // the first room of a list line
        {"spa/spa.cpp", 6},                 // the SPA's own time and quantity texts, its list's sort
        // List rows and a window's own texts.
        {"folio/windows/frmholdbillreceive.cpp", 1},  // a grid row's room
        {"frontoffice/windows/frmreglist.cpp", 1},    // a list row's room
        {"frontoffice/windows/frmrlist.cpp", 1},      // a list row's room
        {"frontoffice/windows/frmhotel2.cpp", 4},     // the room the form keeps in its variables
        {"arrivals/windows/frmhotel3.cpp", 1},        // the labels the registration form handed over
        {"arrivals/windows/frmhotel3_commands.cpp", 1},  // the reservation number handed over
        {"roomchart/windows/frmRoomChange.cpp", 1},   // a list row's registration
        {"pos/windows/deskorderwindow.cpp", 1},       // a grid row's line number
        // The laundry's duplicate bill prints the pay mode of the bill its
        // typed text begins with: a look-up that writes nothing.
        {"pos/deskreport.cpp", 2},
        {"outlets/restreport.cpp", 1},
        // The banquets: a list line's booking number, grid rows' numbers and
        // amounts the windows filled.
        {"banquets/search.cpp", 1},
        {"banquets/windows/frmfunbillprint.cpp", 2},    // a grid row's function and price
        {"banquets/windows/frmfunbillreceive.cpp", 5},  // a grid row's function, price, net, discount
        {"banquets/windows/frmfunction.cpp", 1},        // a list row's booking
        {"banquets/windows/frmfundetail.cpp", 2},       // a grid row's owner and line
        {"banquets/windows/frmfunlist.cpp", 1},         // a list row's function
    };
    return known;
}

}  // namespace

TEST(ShownNumbers, EveryLeadingReadInTheSourceIsOfTextTheProgramWrote)
{
    static const QRegularExpression leading(QStringLiteral("\\b(?:LeadingNumber|LeadingMoney|leadingMoney|leadingNumber|leadingDigits)\\s*\\("));
    // A control's text handed straight to a leading reader: always a fault,
    // whatever the file (entry::shownMoney reads a control that cannot be
    // typed into). A list item's text is the program's.
    static const QRegularExpression control(
        QStringLiteral("\\b(?:LeadingNumber|LeadingMoney|leadingMoney|leadingNumber|leadingDigits)\\s*\\([^;]*?(?<!Item\\(\\))(?<!item\\(\\w\\))"
                       "(?:->|\\.)(?:text|currentText|displayText)\\(\\)"));
    const QString src = QStringLiteral(HOTEL_SOURCE_DIR "/src");
    QMap<QString, int> found;
    QStringList controls;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
        ++files;
        const QString name = path.mid(src.size() + 1);
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
            const int n = int(code.count(leading));
            if (n == 0)
                continue;
            found[name] += n;
            if (control.match(code).hasMatch())
                controls << name + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") + lines[i].trimmed();
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(controls.join(QLatin1Char('\n')).toStdString(), "") << "a control's text read by its leading digits";
    QStringList changed;
    const QMap<QString, int>& known = knownLeadingReads();
    for (auto i = found.cbegin(); i != found.cend(); ++i)
        if (known.value(i.key(), 0) != i.value())
            changed << QStringLiteral("%1: %2 leading reads, %3 known").arg(i.key()).arg(i.value()).arg(known.value(i.key(), 0));
    for (auto i = known.cbegin(); i != known.cend(); ++i)
        if (i.value() != 0 && !found.contains(i.key()))
            changed << QStringLiteral("%1: no leading reads, %2 known").arg(i.key()).arg(i.value());
    EXPECT_EQ(changed.join(QLatin1Char('\n')).toStdString(), "") << "look at each read: text the program wrote goes on the list, a typed box is "
                                         "read whole (entry.h)";
}
