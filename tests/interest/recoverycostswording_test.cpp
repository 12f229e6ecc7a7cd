// The refusal of the recovery costs for a child's maintenance says to whom
// they belong: § 1972 with § 1963 of the Civil Code and § 3 of NV 351/2013
// give them between businesses and to a business supplying goods or a
// service to a public contracting authority, not only between businesses.
#include "interest/statutoryrules.h"
#include "testsupport.h"

namespace {

TEST(RecoveryCostsWording, NamesTheBusinessSupplyingAPublicContractingAuthority)
{
    const QString text = interest::recoveryCostsNotForMaintenanceMessage();
    EXPECT_TRUE(text.contains(QString::fromUtf8("mezi podnikateli"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("veřejnému zadavateli"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("§ 3 nařízení vlády č. 351/2013 Sb."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8("jen mezi podnikateli,"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("u výživného pro dítě je uplatnit nelze.")));
}

} // namespace
