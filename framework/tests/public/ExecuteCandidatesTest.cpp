#include <gtest/gtest.h>

#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/testsupport/Columns.h"

namespace {

// An execution list of three products, on the second.
void openList(kv::DataSet& list)
{
    kv::RecordSet rs({kvtest::text("zt"), kvtest::text("ProductID")});
    for (const char* product : {"A01", "B02", "C03"}) {
        const int r = rs.appendRow();
        rs.setText(r, 0, QStringLiteral("0"));
        rs.setText(r, 1, QString::fromLatin1(product));
    }
    list.open(std::move(rs));
    list.setRecNo(1);
}

} // namespace

TEST(ExecuteCandidatesLocate, FindsTheTrimmedCodeAndStaysPutOnABlankOrUnknownOne)
{
    struct Case {
        const char* typed;
        int recNo;
    } const cases[] = {{"C03", 2}, {"  A01 ", 0}, {"   ", 1}, {"", 1}, {"Z99", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        kv::DataSet list("dx_main");
        openList(list);
        QLineEdit edit;
        edit.setText(QString::fromLatin1(c.typed));
        ExecuteCandidates::locateProduct(list, edit);
        EXPECT_EQ(list.recNo(), c.recNo);
    }
}

TEST(ExecuteCandidatesLocate, AClosedListIsLeftAlone)
{
    kv::DataSet list("dx_main");
    QLineEdit edit;
    edit.setText(QStringLiteral("A01"));
    EXPECT_NO_THROW(ExecuteCandidates::locateProduct(list, edit));
    EXPECT_FALSE(list.isActive());
}
