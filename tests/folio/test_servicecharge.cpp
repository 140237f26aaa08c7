// Service charge and VAT of a posting, the amount segregation and the number
// rules of the entry boxes, on plain values.

#include "folio/servicecharge.h"

#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::folio;

TEST(ServiceAndVat, AreKeptExactlyAsComputed)
{
    struct Case {
        const char* amount;
        const char* servicePct;
        const char* vatPct;
        const char* service;
        const char* vat;
        const char* total;
    } cases[] = {
        {"1000", "10", "15", "100", "165", "1265"},
        {"333.33", "10", "15", "33.333", "54.99945", "421.66"},
        {"", "10", "15", "0", "0", "0"},
        {"1,000", "10", "15", "100", "165", "1265"},    // read whole: 1000, never 1
        {"1000", "10%", "15", "0", "150", "1150"},      // no number reads 0 (the save refuses the box)
        {"1000", "abc", "15", "0", "150", "1150"},
        {"2501.25", "12.5", "15", "312.65625", "422.085938", "3235.99"},  // VAT to the millionth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const Money a = boxMoney(c.amount);
        const Money s = serviceCharge(a, boxMoney(c.servicePct));
        const Money v = vatOn(a, s, boxMoney(c.vatPct));
        EXPECT_EQ(plainAmount(s), c.service);
        EXPECT_EQ(plainAmount(v), c.vat);
        EXPECT_EQ(plainAmount(displayTotal(a, s, v)), c.total);
    }
}

TEST(ServiceAndVat, VatIsOnTheServiceChargeStandingInItsBox)
{
    const Money a = boxMoney("1000");
    EXPECT_EQ(plainAmount(vatOn(a, Money(), boxMoney("15"))), "150");             // "Don't Add", then "VAT"
    EXPECT_EQ(plainAmount(vatOn(a, boxMoney("100"), boxMoney("15"))), "165");  // "Service", then "VAT"
}

TEST(AmountSegregation, DividesByOnePointTwoSixFive)
{
    EXPECT_EQ(plainAmount(segregate(boxMoney("1265"))), "1000");
    EXPECT_EQ(plainAmount(segregate(boxMoney("500"))), "395.26");
    EXPECT_EQ(plainAmount(segregate(boxMoney(""))), "0");
}

TEST(EntryBoxes, ReadWholeAndFormatTheAmount)
{
    struct Case {
        const char* text;
        const char* read;
        const char* left;  // the amount box once left
    } cases[] = {
        {"5", "5", "05.00"},
        {"1234.567", "1234.567", "1234.57"},
        {" 12.5x", "0", " 12.5x"},  // no number: read 0, left as typed for the save to refuse
        {"4,500", "4500", "4500.00"},
        {"12.5 ", "12.5", "12.50"},
        {".5", "0.5", "00.50"},
        {"7.", "7", "07.00"},
        // The pattern takes a half away from zero, of either sign.
        {"0.125", "0.125", "00.13"},
        {"-2.665", "-2.665", "-02.67"},
        {"", "0", ""},
        {"abc", "0", "abc"},
        // Past the range of an amount: read as 0, left as typed so that the
        // save refuses it by name instead of posting 00.00.
        {"99999999999999999999", "0", "99999999999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainAmount(boxMoney(c.text)), c.read);
        if (c.left) {
            EXPECT_EQ(amountBoxText(c.text), c.left);
        }
    }
}
