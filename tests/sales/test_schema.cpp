/*
 * Fails when a column of four sales tables is added, dropped, renamed or moved, by comparing the
 * joined column names.
 */
#include "salesfixture.h"

using namespace hotel;

class SalesSchema : public SalesTest {};

TEST_F(SalesSchema, StoredColumnOrderOfTheSalesTables)
{
    // Letter case is ignored; arg() inserts the table name because an SQL placeholder cannot stand
    // for one.
    auto cols = [&](const char* t) { return database().query(QString("SELECT * FROM %1").arg(t)).columns().join(',').toLower(); };
    EXPECT_EQ(cols("MKTVendorsContactPerson"), "id,name,desig,mobile,hphone,email,dob,vid");
    EXPECT_EQ(cols("tblMAct"), "fldid,com_id,comidname,com_name,contactperson,vdate,pvisit,vreport,nvdate,nvreport,"
                               "remarks,cname,userid");
    EXPECT_EQ(cols("tblContactPerson"), "vid,contactperson,fldworkstation");
    EXPECT_EQ(cols("tblContactDis"), "vid,discount,fldworkstation");
}
